#include "program/family_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "program/calculator_items.h"
#include "program/duct_menu.h"
#include "program/piping_menu.h"

namespace vantrosk {
namespace {

// A row's line carries its own item number and names its own code: a row
// copied without its line edited shows here.
TEST(FamilyMenus, EveryRowsLineNamesItsItemAndCode) {
    for (const FamilyMenu* menu : {&pipingMenu(), &ductworkMenu()}) {
        for (int32_t item = 1; item <= kMenuItems; ++item) {
            const MenuRow& row = menuItem(*menu, item);
            const std::string line(row.line);
            char number[8];
            std::snprintf(number, sizeof number, "(%2d)", item);
            EXPECT_EQ(line.substr(2, 4), number) << line;
            const std::string code(row.code);
            EXPECT_EQ(code.size(), 6u);
            EXPECT_NE(line.find(" " + code + " "), std::string::npos) << menu->panelName << " item " << item;
            EXPECT_NE(row.run, nullptr);
        }
    }
}

TEST(FamilyMenus, TheCalculatorsAreTheSameSubprogramsInBothFamilies) {
    for (int32_t item = kFamilyItems + 1; item <= kMenuItems; ++item) {
        EXPECT_EQ(menuItem(pipingMenu(), item).run, menuItem(ductworkMenu(), item).run) << item;
    }
}

}  // namespace
}  // namespace vantrosk

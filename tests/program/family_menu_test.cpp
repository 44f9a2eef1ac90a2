#include "program/family_menu.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program/calculator_items.h"
#include "program/duct_menu.h"
#include "program/main_program.h"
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

// Choosing an item runs the unit its line names: its title shows that
// code. The answers: no colours, the family, the panel's and the notes'
// pauses, the item; then the input ends.
TEST(FamilyMenus, EveryItemRunsTheUnitItsLineNames) {
    const struct {
        const FamilyMenu* menu;
        const char* answer;
    } families[] = {{&pipingMenu(), "1"}, {&ductworkMenu(), "2"}};
    for (const auto& family : families) {
        for (int32_t item = 1; item <= kMenuItems; ++item) {
            std::istringstream in(std::string("1\n") + family.answer + "\n\n\n" + std::to_string(item) + "\n");
            std::ostringstream out, err;
            ASSERT_EQ(VANTROSK(in, out, err), 0);
            const std::string code(menuItem(*family.menu, item).code);
            EXPECT_NE(out.str().find("Program " + code), std::string::npos)
                << family.menu->panelName << " item " << item << " does not run " << code;
        }
    }
}

}  // namespace
}  // namespace vantrosk

/*
 * Holds the printed menus and the item tables of the piping and ductwork families together. Every
 * item from 1 to kMenuItems is found both as a text line and through menuItem, and its number and
 * unit must agree. Items above kFamilyItems are calculators, whose run entries must be equal in
 * both families.
 */
#include "shell/family_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calculators.h"
#include "duct/vntmen.h"
#include "piping/tubmen.h"

namespace vantrosk {
namespace {

// The menu line of an item, "  (nn) ...", from either page.
std::string menuLine(const FamilyMenu& menu, int32_t item) {
    if (item <= 19) return std::string(menu.page1[static_cast<size_t>(item)]);  // page 1 starts with item 0
    if (item <= kFamilyItems) return std::string(menu.page2[static_cast<size_t>(item - 20)]);
    // The first calculator, item kFamilyItems + 1, takes index 0.
    return std::string(kCalculatorMenuLines[static_cast<size_t>(item - kFamilyItems - 1)]);
}

TEST(FamilyMenus, EveryItemRunsTheUnitItsMenuLineNames) {
    for (const FamilyMenu* menu : {&pipingMenu(), &ductworkMenu()}) {
        for (int32_t item = 1; item <= kMenuItems; ++item) {
            const std::string line = menuLine(*menu, item);
            char number[8];
            // Width 2 gives "( 7)" as well as "(12)", so four characters from column 2 fit either.
            std::snprintf(number, sizeof number, "(%2d)", item);
            EXPECT_EQ(line.substr(2, 4), number) << line;
            const std::string unit(menuItem(*menu, item).unit);
            EXPECT_EQ(unit.size(), 6u);
            // The blanks on both sides keep a unit from matching inside a longer word.
            EXPECT_NE(line.find(" " + unit + " "), std::string::npos) << menu->panelName << " item " << item;
            EXPECT_NE(menuItem(*menu, item).run, nullptr);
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

// The menu cycle of a family (piping or ductwork): panel, title, notes and
// pause, a 26-item menu in two pages and a quit prompt; then the chosen
// subprogram, stepping to the next or previous item as the subprogram's
// navigation answer says, until the user quits at the quit prompt.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "program/session.h"

namespace vantrosk {

inline constexpr int32_t kMenuItems = 26;
// Items 1 to 21 belong to the family; 22 to 26 are the calculators.
inline constexpr int32_t kFamilyItems = 21;

// Items 1 to 19 are on the first page, the rest on the second.
inline constexpr int32_t kFirstPageItems = 19;

// One item of a menu: the unit's program name, its line in the menu and the
// subprogram that runs it.
struct MenuRow {
    std::string_view code;
    std::string_view line;
    Subprogram run;
};

// A family's texts and its items; the cycle is the same for both.
struct FamilyMenu {
    std::string_view panelName;  // 8 characters, for the panel's top border
    std::string_view title;
    std::span<const std::string_view> notes;
    std::span<const std::string_view> outputNotes;
    std::string_view page1Heading;
    std::string_view returnLine;  // item 0, heading the first page
    char page2FirstControl;       // control of the first record of page 2
    std::array<MenuRow, kFamilyItems> rows;
};

void runFamilyMenu(Session& session, const FamilyMenu& menu);

// The row of an item, 1 to 26.
const MenuRow& menuItem(const FamilyMenu& menu, int32_t item);

// The item after (answer 1) or before (answer 3) a given one, with 26 and 1
// adjacent; nothing for any other answer.
int32_t neighbourItem(int32_t item, int32_t nav);

}  // namespace vantrosk

// The menu cycle of a family (piping or ductwork): panel, title, notes and
// pause, a 26-item menu in two pages and a quit prompt; then the chosen
// subprogram, stepping to the next or previous item as the subprogram's
// navigation answer says, until the user quits at the quit prompt.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "shell/session.h"

namespace vantrosk {

inline constexpr int32_t kMenuItems = 26;
// Items 1 to 21 belong to the family; 22 to 26 are the calculators.
inline constexpr int32_t kFamilyItems = 21;

struct MenuItem {
    std::string_view unit;  // the unit's program name
    Subprogram run;
};

// A family's texts and its dispatch table; the cycle is the same for both.
struct FamilyMenu {
    std::string_view panelName;  // 8 characters, for the panel's top border
    std::string_view title;
    std::span<const std::string_view> notes;
    std::span<const std::string_view> outputNotes;
    std::string_view page1Heading;
    std::span<const std::string_view> page1;
    char page2FirstControl;  // control of the first record of page 2
    std::span<const std::string_view> page2;  // the family's own items there
    std::array<MenuItem, kFamilyItems> items;
};

void runFamilyMenu(Session& session, const FamilyMenu& menu);

// The subprogram of an item, 1 to 26.
const MenuItem& menuItem(const FamilyMenu& menu, int32_t item);

// The item after (answer 1) or before (answer 3) a given one, with 26 and 1
// adjacent; nothing for any other answer.
int32_t neighbourItem(int32_t item, int32_t nav);

}  // namespace vantrosk

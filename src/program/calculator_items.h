// Items 22 to 26 of both family menus: the calculators, shared by the piping
// and the ductwork family.
#pragma once

#include <array>

#include "program/family_menu.h"

namespace vantrosk {

inline constexpr int32_t kCalculators = kMenuItems - kFamilyItems;

extern const std::array<MenuRow, kCalculators> kCalculatorRows;

}  // namespace vantrosk

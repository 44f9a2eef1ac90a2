// Items 22 to 26 of both family menus: the calculators, shared by the piping
// and the ductwork family, with their menu lines.
#pragma once

#include <array>
#include <string_view>

#include "shell/family_menu.h"

namespace vantrosk {

inline constexpr int32_t kCalculators = kMenuItems - kFamilyItems;

extern const std::array<std::string_view, kCalculators> kCalculatorMenuLines;
extern const std::array<MenuItem, kCalculators> kCalculatorItems;

}  // namespace vantrosk

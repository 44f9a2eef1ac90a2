// The maker's lines shown in the title box and on the promotional panel.
// Each fills exactly the 77 columns between the frame's two vertical bars.
#pragma once

#include <string_view>

namespace vantrosk::maker {

inline constexpr std::string_view kCopyright =
    " Copyright (C) 1994 Quarrybrook Flow Software. All rights reserved.          ";
inline constexpr std::string_view kAddress =
    " Quarrybrook Flow Software, 27 Weirgate Road, Fenholt.  Tel. (555) 014-3327  ";

// The companion network program, its capabilities and its price.
inline constexpr std::string_view kCompanionLines[] = {
    " TRAVENOPLEX finds the steady flows and pressures in networks of pipes and   ",
    " ducts, for liquids and gases, with loops, branches, fans, pumps and valves. ",
    " It iterates by Hardy Cross or Newton-Raphson and reports fan and pump power,",
    " node pressures and branch flows, in English or SI units, for up to 500      ",
    " branches and 400 nodes. Printed manual with worked examples; one year of    ",
    " telephone support. Price: $295.00, shipping included.                       ",
};

// The maker's other program, offered on the same diskette.
inline constexpr std::string_view kOtherProgram =
    " CALDOVAR- transient heat conduction in slabs, cylinders and spheres: $95.00 ";

inline constexpr std::size_t kFramedWidth = 77;
static_assert(kCopyright.size() == kFramedWidth);
static_assert(kAddress.size() == kFramedWidth);
static_assert(kOtherProgram.size() == kFramedWidth);
static_assert([] {
    for (std::string_view line : kCompanionLines)
        if (line.size() != kFramedWidth) return false;
    return true;
}());

}  // namespace vantrosk::maker

// The metric flow coefficient Kv beside the US one, Cv.
//
// Units: Cv in US gallons per minute of water through the fitting at a
// pressure drop of 1 psi; Kv in cubic metres per hour at a drop of 1 bar.
#pragma once

namespace vantrosk {

// Kv = 0.865 Cv.
inline constexpr double kKvPerCv = 0.865;

}  // namespace vantrosk

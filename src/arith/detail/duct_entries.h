// What the catalogue entries of the ductwork fittings share beside what
// every entry shares (the roughness, the coefficient by name, a choice's
// value refused before it becomes an enum): the cross-section choice and
// two passages.
#pragma once

#include <cmath>

#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/detail/inputs.h"

namespace vantrosk::detail {

inline constexpr Choice kSectionChoices[] = {
    {"circular", 1, "circular cross-section: diameters, no widths"},
    {"rectangular", 2, "rectangular (or mixed circular) cross-section: each width of 0.000001 or less a circle"},
};

// The cross-section choice, circular unless told otherwise.
inline constexpr InputSpec kSectionInput{"section", "cross-section", Quantity::Choice, Domain::Choice, 1.0f, 2.0f,
                                         1.0f,      kSectionChoices};

// Passage 1, the smaller, and passage 2, the larger, each a diameter or a
// depth and width; a width of 0 (or up to 0.000001) makes it circular.
inline constexpr InputSpec kPassageInputs[] = {
    {"d1", "smaller passage: depth, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"w1", "smaller passage: width (0 if circular)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
    {"d2", "larger passage: depth, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"w2", "larger passage: width (0 if circular)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
};

}  // namespace vantrosk::detail

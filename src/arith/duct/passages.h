// The two passages of a ductwork fitting that joins a smaller passage (1) to
// a larger one (2), such as an orifice in a duct or a screen between two
// ducts, and what such a fitting gives: a coefficient referred to each.
//
// Units: depths, widths and diameters in inches, areas in square inches.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

// Circular: each passage a diameter, its width not read. Rectangular (or
// mixed): each passage a depth and a width, and circular of that diameter
// when its width is 0.000001 or less.
enum class CrossSection : int32_t { Circular = 1, Rectangular = 2 };

struct PassageDimensions {
    CrossSection section = CrossSection::Circular;
    float d1 = 0;  // in, smaller passage: diameter or depth, above 0
    float w1 = 0;  // in, smaller passage width, 0 or more (0.000001 or less: circular)
    float d2 = 0;  // in, larger passage: diameter or depth, above 0
    float w2 = 0;  // in, larger passage width, 0 or more (0.000001 or less: circular)
};

struct TwoPassages {
    DuctSection smaller;  // a1, Hyd1
    DuctSection larger;   // a2, Hyd2
    AreaRatios ratios;    // a1/a2 and the ratios of it
};

struct TwoPassageResult {
    TwoPassages passages;
    float Co1 = 0;  // referred to a1
    float Co2 = 0;  // referred to a2
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

}  // namespace vantrosk

// The cross-section choice of the ductwork units that ask for it, and the
// two passages of a fitting that joins a smaller passage (1) to a larger
// one (2): an orifice in a duct, or a screen between two ducts.
#pragma once

#include <cstdint>

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class CrossSection : int32_t { Circular = 1, Rectangular = 2 };

// The choice as it is kept after an answer: 1 or 2; anything else is 1.
int32_t crossSectionChoice(int32_t answer);

inline CrossSection crossSectionOf(int32_t choice) {
    return choice == 2 ? CrossSection::Rectangular : CrossSection::Circular;
}

struct PassageDimensions {
    CrossSection section = CrossSection::Circular;
    float d1 = 0;  // in, smaller passage: diameter, or depth
    float w1 = 0;  // in, smaller passage width; 0.000001 or less: circular
    float d2 = 0;  // in, larger passage: diameter, or depth
    float w2 = 0;  // in, larger passage width; 0.000001 or less: circular
};

struct TwoPassages {
    DuctSection smaller;  // a1, Hyd1
    DuctSection larger;   // a2, Hyd2
    AreaRatios ratios;    // a1/a2 held to at least 0.01
};

// The two sections: both circular for a circular choice (the widths are not
// read), each by its own width for a rectangular one.
TwoPassages passageSections(const PassageDimensions& p);

// The sections and their ratios from BETA; an area ratio below 0.01, beyond
// the charts that take it, is raised to 0.01 (d1/d2 0.1, beta4 0.0001).
TwoPassages twoPassages(Reports& reports, const PassageDimensions& p);

// Whether a value of the sections or ratios overflowed.
bool overflowed(const TwoPassages& p);

// What a fitting between the two passages gives: a coefficient referred to
// each area, with the friction and equivalent lengths at its hydraulic
// diameter.
struct TwoPassageResult {
    TwoPassages passages;
    float Co1 = 0;  // referred to a1
    float Co2 = 0;  // referred to a2
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;
};

// From Co1 and Co2: the friction at Hyd1 and then at Hyd2, and the
// equivalent lengths at each.
void referToPassages(TwoPassageResult& r, float e);

}  // namespace vantrosk

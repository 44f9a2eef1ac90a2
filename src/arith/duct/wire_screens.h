// SCREEN and PRFPLT: a duct obstructed by a round-wire screen or by a
// sharp-edged perforated plate (1989 ASHRAE Handbook, Fundamentals,
// pg. 47, 48). Both coefficients come from one chart of logarithms against
// the open-area ratio n. A screen sits in the smaller or the larger of two
// passages and is referred to both areas; a plate sits in one passage and
// also depends on its thickness over its hole diameter, t/d.
//
// Units: dimensions in inches, roughness in feet; n and t/d are ratios.
#pragma once

#include <cstdint>

#include "vantrosk/duct/passages.h"

namespace vantrosk {

enum class ScreenPassage : int32_t { Small = 1, Large = 2 };

struct WireScreenInputs {
    PassageDimensions passages;
    ScreenPassage passage = ScreenPassage::Small;  // where the screen sits
    float n = 0;  // open-area ratio, above 0 (the chart covers 0.1 to 1.0; one outside is worked out at its end)
    float e = 0;  // ft, absolute roughness (0 is worked out as 0.000001)
};

struct WireScreenResult : TwoPassageResult {
    // The inputs as worked out: n held to 0.1 ... 1.0, the widths of a
    // circular choice as 0, a roughness of exactly 0 as 0.000001. An area
    // ratio below 0.01 is worked out at 0.01 (passages.ratios).
    WireScreenInputs worked;
    float passageRatio = 0;  // a1/a2 in the small passage, a2/a1 in the large
    float openArea = 0;      // %, 100 n
};

// An invalid input is reported by name and nothing is computed.
WireScreenResult wireScreen(const WireScreenInputs& in);

struct PlateInputs {
    CrossSection section = CrossSection::Circular;
    float d = 0;   // in, diameter, or depth, above 0
    float w = 0;   // in, width of a rectangular passage, 0 or more (0.000001 or less: circular)
    float td = 0;  // plate thickness / hole diameter, above 0 (the method covers 0.015 to 0.600)
    float n = 0;   // open-area ratio, above 0 (the chart covers 0.1 to 1.0)
    float e = 0;   // ft, absolute roughness (0 is worked out as 0.000001)
};

struct PlateResult {
    // The inputs as worked out: t/d held to 0.015 ... 0.600, n to 0.1 ...
    // 1.0, the width of a circular choice as 0, a roughness of exactly 0 as
    // 0.000001.
    PlateInputs worked;
    DuctSection passage;  // a, Hyd
    float openArea = 0;   // %, 100 n
    float Co = 0;
    Friction at;
    EquivalentLength length;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed.
PlateResult perforatedPlate(const PlateInputs& in);

}  // namespace vantrosk

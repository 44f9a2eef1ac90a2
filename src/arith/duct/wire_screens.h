// SCREEN and PRFPLT: a duct obstructed by a round-wire screen or by a
// sharp-edged perforated plate (1989 ASHRAE Handbook, Fundamentals,
// pg. 47, 48). Both coefficients come from one chart of logarithms against
// the open-area ratio n. A screen sits in the smaller or the larger of two
// passages and is referred to both areas; a plate sits in one passage and
// also depends on its thickness over its hole diameter, t/d.
#pragma once

#include <cstdint>

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/duct/passages.h"

namespace vantrosk {

// The open-area ratio n as the chart covers it, 0.1 to 1.0: an answer below
// 0.1 (the initial 0, a negative one) is raised to 0.1, one above 1 is 1.
float limitOpenArea(float n);

// t/d held to the chart's range, 0.015 to 0.600.
float limitThickness(float td);

enum class ScreenPassage { Small, Large };

// The position as it is kept after an answer: 0 to 2, anything else 1.
int32_t screenPositionChoice(int32_t answer);

// The passage a kept position names: 2 the large one, any other the small.
inline ScreenPassage screenPassageOf(int32_t position) {
    return position == 2 ? ScreenPassage::Large : ScreenPassage::Small;
}

struct WireScreenInputs {
    PassageDimensions passages;
    ScreenPassage passage = ScreenPassage::Small;  // where the screen sits
    float n = 0;                                   // open-area ratio, within limitOpenArea
    float e = 0;                                   // ft, absolute roughness
};

struct WireScreenResult : TwoPassageResult {
    float passageRatio = 0;  // a1/a2 in the small passage, a2/a1 in the large
    float openArea = 0;      // %, 100 n
};

WireScreenResult wireScreen(const WireScreenInputs& in);

struct PlateInputs {
    CrossSection section = CrossSection::Circular;
    float d = 0;   // in, diameter, or depth
    float w = 0;   // in, width of a rectangular passage; 0.000001 or less: circular
    float td = 0;  // plate thickness / hole diameter, within limitThickness
    float n = 0;   // open-area ratio, within limitOpenArea
    float e = 0;   // ft, absolute roughness
};

struct PlateResult {
    DuctSection passage;  // a, Hyd
    float openArea = 0;   // %, 100 n
    float Co = 0;
    Friction at;
    EquivalentLength length;
    Reports reports;
};

PlateResult perforatedPlate(const PlateInputs& in);

}  // namespace vantrosk

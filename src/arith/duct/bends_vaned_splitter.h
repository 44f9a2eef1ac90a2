// VANBND and SPLBND: rectangular bends with turning vanes or with splitters.
// The inlet has depth d1 and width w1, the outlet depth d2 and the same
// width. The coefficient of a 90-degree bend, Co', times the angle factor KTh
// of the rectangular radius bends gives Co1, referred to the inlet area a1;
// Co2 is the same loss referred to the outlet area a2.
// - VANBND: a 60- to 120-degree mitre with thin or thick vanes, a fixed Co'
//   and corner radius per vane type (SAE Aero-space Applied Thermodynamics
//   Manual, 1962).
// - SPLBND: a radius bend with 1, 2 or 3 splitters, Co' read in two stages
//   against w/d1 and r/d1 with the splitters' curve ratio CR and radius
//   ratio Rs/d1 (1989 ASHRAE Handbook of Fundamentals, pg. 32.32, fitting
//   3-7, with the 1990 corrections); below r/d1 = 0.5 a mitre with Co' = 0.25.
//
// Units: dimensions and the radius in inches, the angle in degrees,
// roughness in feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"
#include "vantrosk/duct/bends_common.h"

namespace vantrosk {

enum class VaneType : int32_t { CurvedSheet = 1, SharpNosed = 2, BluntNosed = 3 };

// What the result heading names: the vanes, or the splitters (every splitter
// mitre is named as one splitter).
enum class BendType : int32_t {
    CurvedSheet = 1,
    SharpNosed = 2,
    BluntNosed = 3,
    OneSplitter = 4,
    TwoSplitters = 5,
    ThreeSplitters = 6,
};

struct VanedSplitterInputs {
    VaneType vanes = VaneType::CurvedSheet;  // VANBND: the vane type
    int32_t splitters = 1;                   // SPLBND: 1 to 3
    float d1 = 0;                            // in, inlet depth, above 0
    float w1 = 0;                            // in, width of inlet and outlet, above 0
    float d2 = 0;                            // in, outlet depth, above 0
    float r = 0;                             // in, centre-line radius, 0 or more (SPLBND; the vane type sets VANBND's)
    float theta = 0;                         // deg, bend angle, 0 or more (held to 180)
    float e = 0;                             // ft, absolute roughness (0 is worked out as 0.000001)
};

struct VanedSplitterResult {
    // The inputs as worked out: r as d1 × r/d1 for vanes and raised to
    // 0.000001 for splitters, Theta held to 0.000001 ... 180, a roughness of
    // exactly 0 as 0.000001. What is held carries a Held warning.
    VanedSplitterInputs worked;
    BendType type = BendType::CurvedSheet;
    BendKind kind = BendKind::Mitre;  // a splitter bend's radius or mitre
    float wd = 0;                     // w1/d1, held to 0.125 ... 16
    float rd = 0;                     // r/d1 as worked out
    float CR = 0, RsD = 0;            // splitters' curve ratio and Rs/d1
    ChartRow row;                     // splitter radius bends: Co' (logarithms) at the r/d1 grid
    float CoBase = 0;                 // Co'
    float KTh = 1;
    float Co1 = 0, Co2 = 0;  // referred to a1 and to a2
    float a1 = 0, a2 = 0;    // in2
    float Hyd1 = 0, Hyd2 = 0;
    AreaRatios ratios;  // a1 to a2
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;
    int32_t reportsBeforeRow = 0;  // how many of the reports arose before the row was complete

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed, except for
// a vane type of none of its cases: with no Co' (nor r/d1) of its own the
// bend is still worked through, its coefficients 0 and its areas, ratios
// and friction filled.
VanedSplitterResult vanedBend(const VanedSplitterInputs& in);

// An invalid input, a splitter count outside 1 to 3 among them, is reported
// by name and nothing is computed.
VanedSplitterResult splitterBend(const VanedSplitterInputs& in);

}  // namespace vantrosk

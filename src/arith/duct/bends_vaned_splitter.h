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
#pragma once

#include <cstdint>

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/duct/bends_common.h"

namespace vantrosk {

// What the result heading names; the number is the code the vane-type prompt
// shows, shared by both entries.
enum class BendType : int32_t {
    CurvedSheet = 1,
    SharpNosed = 2,
    BluntNosed = 3,
    OneSplitter = 4,  // also every splitter mitre
    TwoSplitters = 5,
    ThreeSplitters = 6,
    Undefined = 7,  // a vane type other than 1 to 3: no coefficient
};

// A vane-type answer as the program takes it: 1 to 3, anything else
// undefined.
BendType vaneType(int32_t code);

// A splitter count as the program takes it: 1 to 3, anything else 1.
int32_t splitterCount(int32_t count);

struct VanedSplitterInputs {
    BendType vanes = BendType::Undefined;  // VANBND: the vane type
    int32_t splitters = 1;                 // SPLBND: 1 to 3
    float d1 = 0;                          // in, inlet depth
    float w1 = 0;                          // in, width of inlet and outlet
    float d2 = 0;                          // in, outlet depth
    float r = 0;                           // in, centre-line radius (SPLBND)
    float theta = 0;                       // deg, bend angle
    float e = 0;                           // ft, absolute roughness
};

struct VanedSplitterResult {
    BendType type = BendType::Undefined;
    BendKind kind = BendKind::Mitre;  // a splitter bend's radius or mitre
    float wd = 0;                     // w1/d1, held to 0.125 ... 16
    float rd = 0;                     // r/d1 as worked out
    float r = 0;                      // in: d1 × r/d1 for vanes, as entered for splitters
    float CR = 0, RsD = 0;            // splitters' curve ratio and Rs/d1
    ChartRow row;                     // splitter radius bends: Co' (logarithms) at the r/d1 grid
    float CoBase = 0;                 // Co'
    float KTh = 1;
    float Co1 = 0, Co2 = 0;  // referred to a1 and to a2
    float a1 = 0, a2 = 0;    // in2
    float Hyd1 = 0, Hyd2 = 0;
    AreaRatios ratios;  // a1 to a2
    Friction at1, at2;
    EquivalentLength length1, length2;  // not limited
    Reports rowReports;                 // arose before the row was complete: shown before it
    Reports reports;                    // the rest
};

VanedSplitterResult vanedBend(const VanedSplitterInputs& in);
VanedSplitterResult splitterBend(const VanedSplitterInputs& in);

}  // namespace vantrosk

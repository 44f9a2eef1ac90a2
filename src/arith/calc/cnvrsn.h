// CNVRSN: converts a fully-turbulent loss coefficient Kt into the flow
// coefficient Cv of a fitting of given inside diameter, or a Cv into Kt
// (Crane Co., TP 410, 1988, pp. A-30,31), with the friction factor and
// equivalent lengths that go with it. It keeps its own diameter and
// roughness, apart from the dimensions the fittings share.
#pragma once

#include <cstdint>

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

struct Conversion {
    float Kt = 0;
    float Cv = 0;
    Friction friction;
    EquivalentLength length;
    Reports reports;
};

// d in inches; entry is Kt, or minus a Cv; e in feet. A value that overflows
// adds the overflow report of CNVRSN.
Conversion convert(float d, float entry, float e);

}  // namespace vantrosk

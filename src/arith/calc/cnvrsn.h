// CNVRSN: converts a fully-turbulent loss coefficient Kt into the flow
// coefficient Cv of a fitting of given inside diameter, or a Cv into Kt
// (Crane Co., TP 410, 1988, pp. A-30,31), with the friction factor and
// equivalent lengths that go with it.
//
// Units: the diameter in inches, roughness in feet; Kt is a pure number, Cv
// in US gallons per minute at a pressure drop of 1 psi.
#pragma once

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

struct ConversionInputs {
    float d = 0;   // in, reference inside diameter, above 0 (below 0.000001 worked out as 0.000001)
    float kt = 0;  // the Kt to convert, 0 or more (below 0.000001 worked out as 0.000001); 0 when cv is given
    float cv = 0;  // a Cv to convert instead, 0 or more; 0 for none
    float e = 0;   // ft, absolute roughness (0 is worked out as 0.000001)
};

struct ConversionResult {
    // The inputs as worked out: d at least 0.000001, Kt at least 0.000001
    // when no Cv is given, a roughness of exactly 0 as 0.000001.
    ConversionInputs worked;
    float a = 0;  // in2, the area of d, which Kt is referred to
    float Kt = 0, Cv = 0;
    Friction friction;
    EquivalentLength length;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input, or both kt and cv, is reported by name and nothing is
// computed; powers of a huge diameter or coefficient overflow and add the
// overflow report of CNVRSN.
ConversionResult convert(const ConversionInputs& in);

}  // namespace vantrosk

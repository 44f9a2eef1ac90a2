// DCTENT and DCTXIT: the open end of a duct, projecting (no end wall) or
// flush (with end wall), after the 1989 ASHRAE Handbook, Fundamentals,
// pg. 32.27. An entrance may have a lip rounded to a corner radius r, its
// coefficient read from a chart against r/d; an exit takes a fixed
// coefficient. The duct is one passage, circular or rectangular.
#pragma once

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class DuctEnd { Entrance, Exit };
enum class EndType { Projecting, Flush, Undefined };  // an undefined end is worked as flush
enum class Lip { Rounded, SharpEdged, Undefined };    // an exit has no lip of its own

struct DuctEndInputs {
    DuctEnd end = DuctEnd::Entrance;
    EndType type = EndType::Undefined;
    float depth = 0;  // in, depth, or the diameter of a circular duct
    float width = 0;  // in, width; 0.000001 or less for a circular duct
    float r = 0;      // in, corner radius of an entrance's lip (not read for an exit)
    float e = 0;      // ft, absolute roughness
};

struct DuctEndResult {
    DuctSection section;
    float r = 0;   // in, the corner radius as the fitting leaves it: 0 after an exit
    float rd = 0;  // r over Hyd; 0 for an exit
    Lip lip = Lip::Undefined;
    float Co = 0;
    Friction friction;  // at Hyd
    EquivalentLength length;
    Reports reports;
};

DuctEndResult ductEnd(const DuctEndInputs& in);

}  // namespace vantrosk

// DCTENT and DCTXIT: the open end of a duct, projecting (no end wall) or
// flush (with end wall), after the 1989 ASHRAE Handbook, Fundamentals,
// pg. 32.27. An entrance may have a lip rounded to a corner radius r, its
// coefficient read from a chart against r/d; an exit takes a fixed
// coefficient. The duct is one passage, circular or rectangular.
//
// Units: dimensions and the radius in inches, roughness in feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"

namespace vantrosk {

enum class DuctEnd { Entrance, Exit };
enum class EndType : int32_t { Projecting = 1, Flush = 2 };
enum class Lip { Rounded, SharpEdged, None };  // an exit has no lip

struct DuctEndInputs {
    DuctEnd end = DuctEnd::Entrance;
    EndType type = EndType::Flush;
    float depth = 0;  // in, depth, or the diameter of a circular duct, above 0
    float width = 0;  // in, width, 0 or more; 0.000001 or less for a circular duct
    float r = 0;      // in, corner radius of an entrance's lip, 0 or more (not read for an exit)
    float e = 0;      // ft, absolute roughness (0 is worked out as 0.000001)
};

struct DuctEndResult {
    // The inputs as worked out: an entrance's radius below 0.000001 as
    // 0.000001, an exit's radius as 0 (it has none), a roughness of exactly
    // 0 as 0.000001.
    DuctEndInputs worked;
    DuctSection section;
    float rd = 0;  // r over Hyd; 0 for an exit
    Lip lip = Lip::None;
    float Co = 0;
    Friction friction;  // at Hyd
    EquivalentLength length;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed.
DuctEndResult ductEnd(const DuctEndInputs& in);

}  // namespace vantrosk

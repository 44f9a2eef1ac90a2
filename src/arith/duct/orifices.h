// ORFENT, ORFRUN and ORFXIT: a sharp-edged orifice of area a1 at the
// entrance of, in the run of, or at the exit of a duct of area a2. The
// coefficient is read against a1/a2 from one chart with a column for each
// place (1989 ASHRAE Handbook, Fundamentals, pg. 32.28, for the entrance, at
// Re of 10,000 and more; 1967 ASHRAE Guide and Data Book, pg. 32, Table 4,
// for the run and the exit), and referred to both areas.
#pragma once

#include <cstdint>

#include "vantrosk/duct/passages.h"

namespace vantrosk {

enum class OrificePlace { Entrance, Run, Exit };

struct OrificeInputs {
    OrificePlace place = OrificePlace::Entrance;
    PassageDimensions passages;  // 1 the orifice, 2 the duct
    float e = 0;                 // ft, absolute roughness
};

using OrificeResult = TwoPassageResult;

// The Reynolds number the entrance data hold for, which every orifice run
// leaves in the shared record.
inline constexpr float kOrificeReynolds = 10000.0f;

OrificeResult orifice(const OrificeInputs& in);

}  // namespace vantrosk

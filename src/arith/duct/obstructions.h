// BARDCT, CYLDCT and STRDCT: a rectangular bar, a cylinder or a streamlined
// strut of width b spanning a duct of dimension (or diameter) d2. The
// coefficient referred to the duct area is read against the blockage ratio
// from one chart with a column for each shape (1967 ASHRAE Guide and Data
// Book, pg. 32, Table 4, conservative with respect to the 1989 data), and
// also referred to the free area a1 that the obstruction leaves.
//
// Units: dimensions in inches, roughness in feet.
#pragma once

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"
#include "vantrosk/duct/passages.h"

namespace vantrosk {

enum class ObstructionShape { Bar, Cylinder, Strut };

struct ObstructionInputs {
    ObstructionShape shape = ObstructionShape::Bar;
    // In a circular duct the obstruction is diametric; a rectangular duct is
    // worked per unit of its width.
    CrossSection section = CrossSection::Circular;
    float d2 = 0;  // in, duct dimension across the obstruction, or diameter, above 0
    float b = 0;   // in, obstruction width across the flow, above 0
    float e = 0;   // ft, absolute roughness (0 is worked out as 0.000001)
};

struct ObstructionResult {
    ObstructionInputs worked;  // the inputs as worked out: a roughness of exactly 0 as 0.000001
    float a2 = 0;              // in2, duct area (in2 per in of width in a rectangular duct)
    float a1 = 0;              // free area a2 - b d2 (or a2 - b), not below 0
    float ratio = 0;           // a1/a2
    float blockage = 0;        // obstruction area / a2, shown as b/d2
    float d1 = 0;              // in, diameter of a circle of area a1, at least 0.000001
    float Co1 = 0;             // referred to a1
    float Co2 = 0;             // referred to a2
    Friction at1, at2;
    EquivalentLength length1, length2;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input is reported by name and nothing is computed. An
// obstruction that fills the duct (no free area) is an invalid b, reported
// with the areas and ratios filled; a blockage past the chart's 0.5 is a
// failed lookup. In both no coefficient is computed.
ObstructionResult obstruction(const ObstructionInputs& in);

}  // namespace vantrosk

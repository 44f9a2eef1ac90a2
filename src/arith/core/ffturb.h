// FFTURB: the fully-turbulent Darcy friction factor fT from the relative
// roughness e/D, read from the fully-rough branch of the Moody chart in
// log-log form.
//
// Units: the relative roughness e/D is a pure number (12 × e in ft / D in in); fT too.
#pragma once

#include "vantrosk/core/reports.h"

namespace vantrosk {

// A relative roughness below 1.0E-07 (zero and negative included) is raised
// to 1.0E-07, with a report; above 1 it lies outside the chart, which is
// reported, and fT comes out as 1.0.
float FFTURB(Reports& reports, float relativeRoughness);

}  // namespace vantrosk

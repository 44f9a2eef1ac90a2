// A chart lookup whose failure is reported: where it stands in its unit
// (the unit's code, the chart's argument, the value read and the statement
// number that tells a unit's lookups apart), and LGRNG at x.
#pragma once

#include <cstdint>
#include <string_view>

#include "vantrosk/core/reports.h"
#include "vantrosk/detail/lgrng.h"

namespace vantrosk::detail {

struct LookupSite {
    std::string_view unit;      // "RCTBND"
    std::string_view argument;  // "log(theta)"
    std::string_view value;     // "log(Co')"
    int32_t label;              // 1411
};

// The values as LGRNG left them, and whether it found them.
struct ReportedLookup {
    Lookup y;
    bool found = true;
};

// LGRNG at x; a failure adds its report at site, with the value of column
// `shown` as the value it left.
ReportedLookup lookupReported(Reports& reports, const Chart& chart, float x, const LookupSite& site, int32_t shown);

// One column's value at x, the others not worked out; a failure adds its
// report at site with that value.
float lookupValue(Reports& reports, const Chart& chart, float x, const LookupSite& site, int32_t column);

}  // namespace vantrosk::detail

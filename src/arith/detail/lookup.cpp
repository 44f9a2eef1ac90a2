#include "vantrosk/detail/lookup.h"

namespace vantrosk::detail {

ReportedLookup lookupReported(Reports& reports, const Chart& chart, float x, const LookupSite& site, int32_t shown) {
    ReportedLookup l;
    const Subsw subsw = LGRNG(chart, x, l.y);
    l.found = subsw == Subsw::Ok;
    if (!l.found) {
        reports.add({.kind = Report::Kind::LookupFailure,
                     .unit = site.unit,
                     .input = site.argument,
                     .what = site.value,
                     .site = site.label,
                     .status = static_cast<int32_t>(subsw),
                     .x = x,
                     .value = l.y.value[shown]});
    }
    return l;
}

}  // namespace vantrosk::detail

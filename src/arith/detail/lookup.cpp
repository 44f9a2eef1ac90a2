/*
 * Runs LGRNG on a chart and turns any status but Ok into a LookupFailure report at the caller's
 * site. Values are handed back even then, so a caller has to look at found, or at the reports, to
 * tell.
 */
#include "vantrosk/detail/lookup.h"

namespace vantrosk::detail {

namespace {

void reportFailure(Reports& reports, const LookupSite& site, Subsw subsw, float x, float value) {
    reports.add({.kind = Report::Kind::LookupFailure,
                 .unit = site.unit,
                 .input = site.argument,
                 .what = site.value,
                 .site = site.label,
                 .status = static_cast<int32_t>(subsw),
                 .x = x,
                 .value = value});
}

}  // namespace

ReportedLookup lookupReported(Reports& reports, const Chart& chart, float x, const LookupSite& site, int32_t shown) {
    ReportedLookup l;
    const Subsw subsw = LGRNG(chart, x, l.y);
    l.found = subsw == Subsw::Ok;
    if (!l.found) reportFailure(reports, site, subsw, x, l.y.value[shown]);
    return l;
}

float lookupValue(Reports& reports, const Chart& chart, float x, const LookupSite& site, int32_t column) {
    // LGRNG writes nothing for a chart of fewer than 3 points: this 0 is then both reported and
    // returned.
    float value = 0.0f;
    const Subsw subsw = LGRNG(chart, x, column, value);
    if (subsw != Subsw::Ok) reportFailure(reports, site, subsw, x, value);
    return value;
}

}  // namespace vantrosk::detail

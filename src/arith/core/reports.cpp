#include "arith/core/reports.h"

#include <algorithm>
#include <cassert>

namespace vantrosk {

void Reports::add(const Report& report) {
    assert(count_ < kCapacity);
    if (count_ < kCapacity) items_[count_++] = report;
}

bool Reports::overflowed() const {
    return std::any_of(begin(), end(), [](const Report& r) { return r.kind == Report::Kind::Overflow; });
}

ReportedLookup lookupReported(Reports& reports, const Chart& chart, float x, const LookupSite& site, int32_t shown) {
    ReportedLookup l;
    const Subsw subsw = LGRNG(chart, x, l.y);
    l.found = subsw == Subsw::Ok;
    if (!l.found) {
        reports.add(
            {.kind = Report::Kind::LookupFailure, .site = &site, .x = x, .result = l.y.value[shown], .subsw = subsw});
    }
    return l;
}

}  // namespace vantrosk

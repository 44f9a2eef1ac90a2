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

}  // namespace vantrosk

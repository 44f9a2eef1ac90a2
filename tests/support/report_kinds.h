// The kinds of a computation's reports in the order they arose, for tests
// that check which reports a fitting leaves and in what order.
#pragma once

#include <vector>

#include "vantrosk/core/reports.h"

namespace vantrosk {

inline std::vector<Report::Kind> reportKinds(const Reports& reports) {
    std::vector<Report::Kind> kinds;
    for (const Report& report : reports) kinds.push_back(report.kind);
    return kinds;
}

}  // namespace vantrosk

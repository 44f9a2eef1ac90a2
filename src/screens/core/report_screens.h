// The screens of the arithmetic's reports: each report in red with its pause,
// in the order they arose.
#pragma once

#include "vantrosk/core/reports.h"
#include "console/console.h"

namespace vantrosk {

// Writes each report with its pause, in order.
void showReports(Console& con, const Reports& reports);

}  // namespace vantrosk

// The warnings of a result: its reports that are no errors, which travel
// with numbers that stand, each as describe()'s sentence.
#pragma once

#include <string>
#include <vector>

#include "vantrosk/core/reports.h"

namespace vantrosk::cli {

std::vector<std::string> warningsOf(const vantrosk::Reports& reports);

// All of them in one field, one sentence after the other; "" for none.
std::string joinedWarnings(const vantrosk::Reports& reports);

}  // namespace vantrosk::cli

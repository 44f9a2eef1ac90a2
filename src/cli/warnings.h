// The warnings of a result: its reports that are no errors, which travel
// with numbers that stand, each as describe()'s sentence.
#pragma once

#include <string>
#include <vector>

#include "vantrosk/core/reports.h"

namespace vantrosk::cli {

std::vector<std::string> warningsOf(const vantrosk::Reports& reports);

// Sentences in one field, one after the other; "" for none.
std::string joined(const std::vector<std::string>& sentences);

}  // namespace vantrosk::cli

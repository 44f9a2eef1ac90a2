#include "cli/warnings.h"

namespace vantrosk::cli {

std::vector<std::string> warningsOf(const Reports& reports) {
    std::vector<std::string> sentences;
    for (const Report& report : reports) {
        if (!isError(report)) sentences.push_back(describe(report));
    }
    return sentences;
}

std::string joinedWarnings(const Reports& reports) {
    std::string joined;
    for (const std::string& sentence : warningsOf(reports)) {
        if (!joined.empty()) joined += ' ';
        joined += sentence;
    }
    return joined;
}

}  // namespace vantrosk::cli

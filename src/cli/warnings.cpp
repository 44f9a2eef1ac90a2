/*
 * Picks the reports that are no errors, in their order, as sentences, and strings sentences
 * together with single blanks.
 */
#include "cli/warnings.h"

namespace vantrosk::cli {

std::vector<std::string> warningsOf(const Reports& reports) {
    std::vector<std::string> sentences;
    for (const Report& report : reports) {
        if (!isError(report)) sentences.push_back(describe(report));
    }
    return sentences;
}

std::string joined(const std::vector<std::string>& sentences) {
    std::string all;
    for (const std::string& sentence : sentences) {
        // The separator goes in front, so the text ends without one.
        if (!all.empty()) all += ' ';
        all += sentence;
    }
    return all;
}

}  // namespace vantrosk::cli

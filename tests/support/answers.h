// The answer files of transcript tests: one answer a line, and after an
// answer an optional comment that says which prompt it answers. A comment
// starts at a '#' that opens the line or follows a blank; it and the blanks
// before it are not part of the answer ("0.5   # d1, in" answers "0.5",
// "   # keeps d2" answers with an empty line). Lines without a comment are
// fed exactly as they stand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrosk::testing_support {

inline std::string answerOf(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ')) {
            size_t end = i;
            while (end > 0 && line[end - 1] == ' ') --end;
            return std::string(line.substr(0, end));
        }
    }
    return std::string(line);
}

// The answers of a whole file's text, in order.
inline std::vector<std::string> answersOf(std::string_view text) {
    std::vector<std::string> answers;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        answers.push_back(answerOf(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return answers;
}

// The answers as the program reads them: each one ended by a line end.
inline std::string inputOf(std::string_view text) {
    std::string input;
    for (const std::string& answer : answersOf(text)) input += answer + "\n";
    return input;
}

}  // namespace vantrosk::testing_support

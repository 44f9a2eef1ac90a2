// What is wrong, said on the error stream one line at a time, each line
// written at once; the output gathered so far goes first, so that at a
// terminal each error stands after the results before it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/output.h"
#include "vantrosk/core/reports.h"

namespace vantrosk::cli {

class ErrorLines {
public:
    // `prefix` starts every line ("vantrosk calc: ").
    ErrorLines(std::ostream& err, Output& out, std::string prefix)
        : err_(*err.rdbuf()), out_(out), prefix_(std::move(prefix)) {}

    // What the next lines are about: a line of a file ("pipes.csv:5: "),
    // or the file itself for a line number of 0.
    void at(std::string_view file, long line) {
        file_ = file;
        line_ = line;
    }

    void say(std::string_view what);
    // "FIELD: WHAT", or WHAT alone when no field is named.
    void say(std::string_view field, std::string_view what);

    // Each error among `reports`, by describe()'s sentence, naming the input
    // an invalid input report names.
    void sayErrors(const vantrosk::Reports& reports);

    int count() const { return count_; }

private:
    std::streambuf& err_;
    Output& out_;
    std::string prefix_;
    std::string_view file_;
    long line_ = 0;
    int count_ = 0;
};

}  // namespace vantrosk::cli

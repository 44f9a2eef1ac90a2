// What is wrong, one line for each thing: "vantrosk system: pipes.csv:5: d1:
// CNTRCT: d1 = -1 must be greater than 0."
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/output.h"
#include "vantrosk/core/reports.h"

namespace vantrosk::cli {

// Makes the lines; where they go is the subclass's.
class Complaints {
public:
    // `prefix` starts every line ("vantrosk calc: ").
    explicit Complaints(std::string prefix) : prefix_(std::move(prefix)) {}
    virtual ~Complaints() = default;

    // What the next lines are about: a line of a file ("pipes.csv:5: "),
    // the file itself for a line number of 0, or nothing for no file.
    void at(std::string_view file, long line) {
        file_ = file;
        line_ = line;
    }

    void say(std::string_view what) { say({}, what); }
    // "FIELD: WHAT", or WHAT alone when no field is named.
    void say(std::string_view field, std::string_view what);
    // Each error among `reports`, by describe()'s sentence, naming the input
    // an invalid input report names.
    void sayErrors(const vantrosk::Reports& reports);

    int count() const { return count_; }

protected:
    // One whole line, with its end.
    virtual void emit(std::string line) = 0;

private:
    std::string prefix_;
    std::string_view file_;
    long line_ = 0;
    int count_ = 0;
};

// Lines on the error stream, each written at once; the output gathered so
// far goes first, so that at a terminal each stands after the results
// before it.
class ErrorLines : public Complaints {
public:
    ErrorLines(std::ostream& err, Output& out, std::string prefix)
        : Complaints(std::move(prefix)), err_(*err.rdbuf()), out_(out) {}

    // A line made elsewhere, as emit() writes one.
    void write(std::string_view line);

protected:
    void emit(std::string line) override { write(line); }

private:
    std::streambuf& err_;
    Output& out_;
};

}  // namespace vantrosk::cli

// The command line's commands, each from its options (as the command line
// gave them) to an exit status, over the streams it is given: list,
// describe, calc and system.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/unit_system.h"

namespace vantrosk::cli {

// Exit statuses: done; a value that is not good (calc), or a line of a
// system that is not (system), or an input that cannot be read; a command
// line the command does not take (an unknown option, code or input name).
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusBadValue = 1;
inline constexpr int kStatusUsage = 2;

enum class Format : unsigned char { Table, Csv, Json };

enum class Family : unsigned char { All, Piping, Ductwork };

struct ListOptions {
    Family family = Family::All;
};

struct DescribeOptions {
    std::string code;
};

struct CalcOptions {
    std::string code;
    std::vector<std::string> values;  // "name=value"
    Format format = Format::Table;
    UnitSystem units = UnitSystem::Us;
};

struct SystemOptions {
    std::string file;  // "-" for standard input
    Format format = Format::Table;
    UnitSystem units = UnitSystem::Us;
    // The fluid of every line that gives no rho: a fluid of the PROPRT
    // entry at a temperature, or a density; empty when not given.
    std::string fluid, temperature, density;
    // The threads that compute the lines; 0 for one a processor (at most
    // 16). The output is the same for any number.
    unsigned workers = 0;
};

int runList(const ListOptions& options, std::ostream& out);
int runDescribe(const DescribeOptions& options, std::ostream& out, std::ostream& err);
int runCalc(const CalcOptions& options, std::ostream& out, std::ostream& err);
int runSystem(const SystemOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vantrosk::cli

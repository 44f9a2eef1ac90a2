// Runs a command line in this process, over string streams.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace vantrosk::cli::testing {

struct Ran {
    int status = -1;
    std::string out, err;
};

inline Ran runLine(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const std::vector<std::string_view> views(args.begin(), args.end());
    Ran ran;
    ran.status = run(views, in, out, err);
    ran.out = out.str();
    ran.err = err.str();
    return ran;
}

// The lines of a text, without their ends.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace vantrosk::cli::testing

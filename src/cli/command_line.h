// The command line, for scripts: `vantrosk list`, `describe`, `calc` and
// `system`, their options read by CLI11, each run on the catalogue.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace vantrosk::cli {

// Whether `word` names one of the commands.
bool isCommand(std::string_view word);

// Runs a command line whose first argument names a command, over the given
// streams, and returns its exit status (see cli/commands.h).
int run(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err);

// The commands, one a line, for the program's --help.
std::string commandsSummary();

}  // namespace vantrosk::cli

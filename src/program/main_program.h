// VANTROSK, the main program: the ANSI question, then the title box and the
// three-way menu (piping, ductwork, exit) until the user picks exit.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace vantrosk {

// Exit statuses: a run that ended normally or at the end of its input; a read
// or write that failed (said in one line on the error stream); an argument
// the program does not take. A reader of the output that goes away (a broken
// pipe) ends the run quietly with the status a shell shows for a command
// ended by SIGPIPE.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusStreamFailed = 1;
inline constexpr int kStatusBadArgument = 2;
inline constexpr int kStatusBrokenPipe = 141;

// Runs one whole session over the given streams and returns the exit status.
// End of input at any read ends the run cleanly, with status 0.
int VANTROSK(std::istream& in, std::ostream& out, std::ostream& err);

// The program as a command: with no arguments a session; `--help` or
// `--version` alone writes its text and returns 0; anything else is refused
// in one line on the error stream, with nothing on the output, and returns 2.
int command(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vantrosk

// VANTROSK, the main program: the ANSI question, then the title box and the
// three-way menu (piping, ductwork, exit) until the user picks exit.
#pragma once

#include <iosfwd>

namespace vantrosk {

// Runs one whole session over the given streams and returns the exit status.
// End of input at any read ends the run cleanly, with status 0.
int VANTROSK(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vantrosk

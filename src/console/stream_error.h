// A read or a write on one of the console's streams that failed for a reason
// other than the end of input. The run cannot go on: the main program says
// what failed in one line on the error stream and ends with a failure status,
// except when the reader of the output has gone away (a broken pipe), which
// ends the run quietly.
#pragma once

#include <string>
#include <string_view>

namespace vantrosk {

struct StreamError {
    std::string_view stream;  // "standard input", "standard output", ...
    bool writing = false;
    int error = 0;  // the system's error number; 0 when the stream gave no reason

    bool brokenPipe() const;

    // "cannot write standard output: No space left on device"
    std::string message() const;
};

}  // namespace vantrosk

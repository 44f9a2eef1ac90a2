// VANTROSK: fluid friction loss coefficients for piping and ductwork.
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include "console/fd_streams.h"
#include "program/main_program.h"

int main(int argc, char** argv) {
    vantrosk::FdInBuf inBuf(0, "standard input");
    vantrosk::FdOutBuf outBuf(1, "standard output");
    vantrosk::FdOutBuf errBuf(2, "standard error");
    std::istream in(&inBuf);
    std::ostream out(&outBuf);
    std::ostream err(&errBuf);
    // Standard error needs no unit buffering: every message to it is flushed
    // at once, and a failure then is seen instead of lost in a stream state.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return vantrosk::command(args, in, out, err);
}

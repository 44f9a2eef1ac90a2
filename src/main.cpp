// VANTROSK: fluid friction loss coefficients for piping and ductwork.
#include <istream>
#include <ostream>

#include "console/fd_streams.h"
#include "program/main_program.h"

int main() {
    vantrosk::FdInBuf inBuf(0);
    vantrosk::FdOutBuf outBuf(1);
    vantrosk::FdOutBuf errBuf(2);
    std::istream in(&inBuf);
    std::ostream out(&outBuf);
    std::ostream err(&errBuf);
    err.setf(std::ios::unitbuf);  // standard error is unbuffered
    return vantrosk::VANTROSK(in, out, err);
}

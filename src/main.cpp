// VANTROSK: fluid friction loss coefficients for piping and ductwork. With
// no arguments the dialogue; with a command (list, describe, calc, system)
// the command line.
#include <exception>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "console/fd_streams.h"
#include "console/stream_error.h"
#include "program/main_program.h"

namespace {

// Writes one line on the error stream, as far as it can still be written.
void tell(std::ostream& err, const std::string& what) {
    try {
        std::string line = "vantrosk: ";
        line.append(what).append("\n");
        err.rdbuf()->sputn(line.data(), static_cast<std::streamsize>(line.size()));
        err.rdbuf()->pubsync();
    } catch (const vantrosk::StreamError&) {
        // The error stream has failed as well: nothing is left to say it on.
    }
}

// Runs `work` on the program's streams and returns its status; a stream that
// fails ends it as it ends the dialogue: one line on standard error, or
// quietly when the reader of the output has gone away; anything else the
// system refuses it (memory, threads) is said in one line too.
template <class Work>
int onStreams(std::ostream& err, Work&& work) {
    try {
        return work();
    } catch (const vantrosk::StreamError& failure) {
        if (failure.brokenPipe()) return vantrosk::kStatusBrokenPipe;
        tell(err, failure.message());
    } catch (const std::exception& failure) {
        tell(err, failure.what());
    }
    return vantrosk::kStatusStreamFailed;
}

}  // namespace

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
    if (!args.empty() && vantrosk::cli::isCommand(args[0])) {
        return onStreams(err, [&] { return vantrosk::cli::run(args, in, out, err); });
    }
    const int status = vantrosk::command(args, in, out, err);
    if (status != vantrosk::kStatusOk || args.size() != 1 || args[0] != "--help") return status;
    // The dialogue's usage, then the commands.
    return onStreams(err, [&] {
        const std::string summary = std::string(1, '\n').append(vantrosk::cli::commandsSummary());
        out.rdbuf()->sputn(summary.data(), static_cast<std::streamsize>(summary.size()));
        out.rdbuf()->pubsync();
        return vantrosk::kStatusOk;
    });
}

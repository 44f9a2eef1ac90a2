// The command line as the built program runs it: its commands beside the
// dialogue, their exit statuses, and failed or vanished output streams.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "cli/command_line.h"
#include "cli/drop.h"
#include "support/process.h"

namespace vantrosk::cli {
namespace {

using namespace vantrosk::testing_support;

struct Result {
    int status;
    std::string out, err;
};

// The descriptors are borrowed: the callers own them and must keep them open until start() has
// returned.
Launch program(const std::vector<std::string>& args, int in, int out, int err, bool ignoreSigpipe = false) {
    Launch launch;
    launch.program = VANTROSK_PROGRAM;
    launch.args = args;
    launch.in = in;
    launch.out = out;
    launch.err = err;
    launch.ignoreSigpipe = ignoreSigpipe;
    return launch;
}

// Runs the program with these arguments and input, its output to a file.
Result runProgram(const std::vector<std::string>& args, const std::string& input = {}) {
    const Fd in = fileWith(input);
    // With the output in a file, standard error is the only pipe to drain, so the program cannot
    // block on a long output while its errors are being read.
    const Fd out = fileWith("");
    Pipe err = makePipe();
    const pid_t pid = start(program(args, in.get(), out.get(), err.write.get()));
    // The parent's own copy of the write end must go, or readToEnd below would wait for an end
    // that never comes.
    err.write.reset();
    Result r;
    // The errors are read before the program is waited for; the other way round, a full pipe would
    // leave each waiting for the other.
    r.err = readToEnd(err.read.get());
    r.status = finish(pid);
    // Read only once the program has ended, when all its output is in the file.
    r.out = contentOf(out.get());
    return r;
}

TEST(Program, RunsACommandWhenTheFirstArgumentNamesOne) {
    struct Case {
        std::vector<std::string> args;
        // A value that is missing gives 1, as in "calc CNTRCT d1=1", while an unknown code, option
        // or word gives 2.
        int status;
        const char* out;  // how the output starts
        const char* err;  // how standard error starts
    };
    const Case cases[] = {
        {{"list"}, 0, "code    kind", ""},
        {{"describe", "CNTRCT"}, 0, "CNTRCT  Sudden and gradual contraction\n", ""},
        {{"calc", "CNTRCT", "d1=1", "d2=2", "--csv"}, 0, "d1,d2,", ""},
        {{"calc", "--help"}, 0, "Computes one fitting", ""},
        {{"system", "--help"}, 0, "Reads a system's fittings", ""},
        {{"calc", "NOSUCH"}, 2, "", "vantrosk calc: no fitting or calculator has the code 'NOSUCH'"},
        {{"calc", "CNTRCT", "d1=1"}, 1, "", "vantrosk calc: d2: CNTRCT: d2 must be given.\n"},
        {{"list", "--family"}, 2, "", "vantrosk list: --family: 1 required TEXT:{piping,ductwork} missing"},
        // Not a command: the dialogue's own refusal.
        {{"lists"}, 2, "", "vantrosk: unexpected argument 'lists' (see vantrosk --help)\n"},
    };
    for (const Case& c : cases) {
        const Result r = runProgram(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_EQ(r.out.substr(0, std::strlen(c.out)), c.out) << c.args[0];
        EXPECT_EQ(r.err.substr(0, std::strlen(c.err)), c.err) << c.args[0];
        // An empty expected text matches any start, so it is taken to mean that the stream must
        // stay empty.
        if (*c.err == '\0') {
            EXPECT_EQ(r.err, "") << c.args[0];
        }
        if (*c.out == '\0') {
            EXPECT_EQ(r.out, "") << c.args[0];
        }
    }
}

TEST(Program, HelpNamesTheCommandsAfterTheDialoguesUsage) {
    const Result r = runProgram({"--help"});
    EXPECT_EQ(r.status, 0);
    // 37 is the length of the usage line, its newline included.
    EXPECT_EQ(r.out.substr(0, 37), "Usage: vantrosk [--help | --version]\n");
    // The leading newline requires a line break of its own before the summary, and the summary
    // must be the very end of the help.
    const std::string commands = std::string(1, '\n').append(commandsSummary());
    // Keeps the subtraction below from wrapping round when the help is shorter than the summary.
    ASSERT_GT(r.out.size(), commands.size());
    EXPECT_EQ(r.out.substr(r.out.size() - commands.size()), commands);
    EXPECT_NE(commands.find("  vantrosk system FILE|-"), std::string::npos);
}

TEST(Program, AFailedOutputIsSaidAndAVanishedReaderEndsItQuietly) {
    // A full disk: said in one line, status 1.
    const Fd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    Pipe err = makePipe();
    pid_t pid = start(program({"describe", "CNTRCT"}, -1, full.get(), err.write.get()));
    err.write.reset();
    // Writes to /dev/full fail with ENOSPC. The expected words are taken from the system's own
    // message, so they follow the platform's wording.
    EXPECT_EQ(readToEnd(err.read.get()),
              "vantrosk: cannot write standard output: " + std::generic_category().message(ENOSPC) + "\n");
    EXPECT_EQ(finish(pid), 1);

    // No reader at all, SIGPIPE ignored or not: 141, nothing said.
    for (bool ignoreSigpipe : {true, false}) {
        Pipe out = makePipe();
        Pipe quiet = makePipe();
        // Closed before the program starts, so its first write already finds no reader.
        out.read.reset();
        pid = start(program({"list"}, -1, out.write.get(), quiet.write.get(), ignoreSigpipe));
        out.write.reset();
        quiet.write.reset();
        EXPECT_EQ(readToEnd(quiet.read.get()), "") << ignoreSigpipe;
        // 141 is 128 + 13, the number of SIGPIPE, as a shell reports a program ended by that
        // signal. With the signal ignored the write fails with EPIPE instead, and the status must
        // be the same.
        EXPECT_EQ(finish(pid), 141) << ignoreSigpipe;
    }
}

TEST(Program, ASystemOnAPipeGetsEachLinesResultAsTheLineComes) {
    if (!DropRelation::fromCatalogue()) GTEST_SKIP() << "the catalogue has no VPRESS entry yet";
    Pipe in = makePipe();
    Pipe out = makePipe();
    Pipe err = makePipe();
    const pid_t pid =
        start(program({"system", "-", "--density", "0.075", "--csv"}, in.read.get(), out.write.get(), err.write.get()));
    // The parent drops its copies of the child's ends. While it held out.write, the readToEnd at
    // the end of this test would never return.
    in.read.reset();
    out.write.reset();
    err.write.reset();
    const auto upTo = [](const std::string& end) {
        // `end` is captured by value because the returned function outlives the argument it was
        // made from.
        return [end](const std::string& text) { return text.find(end) != std::string::npos; };
    };
    // Each line is answered while the next is not yet written.
    writeAll(in.write.get(), "code,q,d1,d2\nCNTRCT,1,1,2\n");
    EXPECT_NE(readPipe(out.read.get(), upTo("\n2,CNTRCT,Kt1,")), "");
    writeAll(in.write.get(), "EXPANS,1,1,2\n");
    const std::string third = readPipe(out.read.get(), upTo("\n"));
    EXPECT_EQ(third.substr(0, 13), "3,EXPANS,Kt1,") << third;
    writeAll(in.write.get(), "NOSUCH,1,1,2\n");
    EXPECT_EQ(readPipe(err.read.get(), upTo("\n")),
              "vantrosk system: standard input:4: code: no fitting has the code 'NOSUCH' (vantrosk list shows them)\n");
    // Closing the input is what ends the file, and only then does the total follow.
    in.write.reset();
    EXPECT_EQ(readToEnd(out.read.get()).substr(0, 6), "total,");
    // The one unknown code is enough for status 1, though the other lines were computed.
    EXPECT_EQ(finish(pid), 1);
}

}  // namespace
}  // namespace vantrosk::cli

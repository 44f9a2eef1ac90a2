// The built program over real standard streams: a full disk, a closed
// descriptor, a file-size limit, a reader that goes away, non-blocking pipes,
// an input that cannot be read, a terminal, and a front end that waits for
// each prompt. A failed read or write ends the run at once with one line on
// standard error and status 1; a broken pipe ends it quietly with status 141;
// anything that can be waited out is waited out.
#include <gtest/gtest.h>
#include <pty.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "program/main_program.h"
#include "support/answers.h"
#include "support/process.h"

namespace vantrosk {
namespace {

using namespace testing_support;

std::string answersFrom(const std::string& name) {
    std::ifstream file(std::string(VANTROSK_TRANSCRIPTS "/") + name + ".in", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return inputOf(text.str());
}

// The output of a session run in this process, over string streams.
std::string expectedOutput(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    VANTROSK(in, out, err);
    return out.str();
}

std::string failureLine(std::string_view what, int error) {
    return "vantrosk: cannot " + std::string(what) + ": " + std::generic_category().message(error) + "\n";
}

Launch program(int in, int out, int err) {
    Launch launch;
    launch.program = VANTROSK_PROGRAM;
    launch.in = in;
    launch.out = out;
    launch.err = err;
    return launch;
}

Fd openPath(const char* path, int flags) { return Fd(::open(path, flags | O_CLOEXEC)); }

// A session long enough to fill any pipe: each empty answer in the piping
// menus shows a page or two.
const std::string kLongSession(2300, '\n');

TEST(FailedWrites, EndTheRunWithOneLineOnStandardError) {
    struct Case {
        const char* name;
        Fd out;
        Fd err;
        rlim_t fileSizeLimit;
        const char* transcript;
        std::string expected;
    };
    Case cases[] = {
        {"full disk", openPath("/dev/full", O_WRONLY), Fd(), RLIM_INFINITY, "main_family_change",
         failureLine("write standard output", ENOSPC)},
        {"closed output", Fd(), Fd(), RLIM_INFINITY, "main_family_change", failureLine("write standard output", EBADF)},
        {"file-size limit", fileWith(""), Fd(), 1000, "main_family_change",
         failureLine("write standard output", EFBIG)},
        // The reports of a contraction go to standard error; they cannot be
        // delivered, and nothing can say so.
        {"standard error on a full disk", openPath("/dev/null", O_WRONLY), openPath("/dev/full", O_WRONLY),
         RLIM_INFINITY, "piping_cntrct", ""},
    };
    for (Case& c : cases) {
        const Fd in = fileWith(answersFrom(c.transcript));
        Pipe err = makePipe();
        Launch launch = program(in.get(), c.out.get(), c.err.get() >= 0 ? c.err.get() : err.write.get());
        launch.fileSizeLimit = c.fileSizeLimit;
        const pid_t pid = start(launch);
        err.write.reset();
        EXPECT_EQ(readToEnd(err.read.get()), c.expected) << c.name;
        EXPECT_EQ(finish(pid), kStatusStreamFailed) << c.name;
        if (c.fileSizeLimit != RLIM_INFINITY) {
            // What fitted is there; the rest is reported, not dropped in silence.
            EXPECT_EQ(contentOf(c.out.get()), expectedOutput(answersFrom(c.transcript)).substr(0, c.fileSizeLimit));
        }
    }
}

TEST(FailedWrites, HelpOnAFullDiskFailsToo) {
    const Fd full = openPath("/dev/full", O_WRONLY);
    Pipe err = makePipe();
    Launch launch = program(-1, full.get(), err.write.get());
    launch.args = {"--help"};
    const pid_t pid = start(launch);
    err.write.reset();
    EXPECT_EQ(readToEnd(err.read.get()), failureLine("write standard output", ENOSPC));
    EXPECT_EQ(finish(pid), kStatusStreamFailed);
}

// Writes empty answers to `fd` until nobody reads them.
pid_t feedEmptyAnswers(int fd) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // Only the program may hold the pipes open.
    ::dup2(fd, STDOUT_FILENO);
    ::closefrom(3);
    ::signal(SIGPIPE, SIG_DFL);
    const std::string block(4096, '\n');
    while (::write(STDOUT_FILENO, block.data(), block.size()) > 0) {
    }
    ::_exit(0);
}

TEST(BrokenPipe, EndsTheRunQuietly) {
    struct Case {
        const char* name;
        bool ignoreSigpipe;
        bool endlessInput;  // else a whole session, with no reader at all
    };
    const Case cases[] = {
        {"no reader, SIGPIPE ignored", true, false},
        {"no reader, SIGPIPE as it comes", false, false},
        {"reader leaves, endless input, SIGPIPE ignored", true, true},
        {"reader leaves, endless input, SIGPIPE as it comes", false, true},
    };
    for (const Case& c : cases) {
        Pipe in = makePipe();
        Pipe out = makePipe();
        Pipe err = makePipe();
        const Fd answers = fileWith(answersFrom("main_family_change"));
        Launch launch = program(c.endlessInput ? in.read.get() : answers.get(), out.write.get(), err.write.get());
        launch.ignoreSigpipe = c.ignoreSigpipe;
        const pid_t feeder = c.endlessInput ? feedEmptyAnswers(in.write.get()) : 0;
        in.write.reset();
        if (!c.endlessInput) out.read.reset();
        const pid_t pid = start(launch);
        out.write.reset();
        err.write.reset();
        if (c.endlessInput) {
            // Like `head -c 100`: a little of the output, then the reader goes.
            readPipe(out.read.get(), [](const std::string& seen) { return seen.size() >= 100; });
            out.read.reset();
        }
        EXPECT_EQ(readToEnd(err.read.get()), "") << c.name;
        EXPECT_EQ(finish(pid), kStatusBrokenPipe) << c.name;
        if (feeder != 0) {
            in.read.reset();
            finish(feeder);
        }
    }
}

TEST(NonBlockingStreams, AreWaitedForAndNothingIsLost) {
    {
        // Standard output a non-blocking pipe whose reader is slow to start.
        const Fd in = fileWith(kLongSession);
        Pipe out = makePipe();
        setNonBlocking(out.write.get());
        const pid_t pid = start(program(in.get(), out.write.get(), -1));
        out.write.reset();
        std::this_thread::sleep_for(200ms);
        const std::string shown = readToEnd(out.read.get());
        EXPECT_EQ(finish(pid), kStatusOk);
        EXPECT_GT(shown.size(), 2000000u);
        EXPECT_TRUE(shown == expectedOutput(kLongSession)) << shown.size() << " bytes arrived";
    }
    {
        // Standard input a non-blocking pipe whose answers come late, and
        // in two parts.
        const std::string answers = answersFrom("main_family_change");
        Pipe in = makePipe();
        setNonBlocking(in.read.get());
        const Fd out = fileWith("");
        const pid_t pid = start(program(in.read.get(), out.get(), -1));
        in.read.reset();
        std::this_thread::sleep_for(200ms);
        writeAll(in.write.get(), answers.substr(0, answers.size() / 2));
        std::this_thread::sleep_for(100ms);
        writeAll(in.write.get(), answers.substr(answers.size() / 2));
        in.write.reset();
        EXPECT_EQ(finish(pid), kStatusOk);
        EXPECT_EQ(contentOf(out.get()), expectedOutput(answers));
    }
}

TEST(FailedReads, AreErrorsNotTheEndOfInput) {
    struct Case {
        const char* name;
        Fd in;
        int error;
    };
    Case cases[] = {
        {"a directory", openPath(".", O_RDONLY | O_DIRECTORY), EISDIR},
        {"closed input", Fd(), EBADF},
    };
    for (Case& c : cases) {
        Pipe out = makePipe();
        Pipe err = makePipe();
        const pid_t pid = start(program(c.in.get(), out.write.get(), err.write.get()));
        out.write.reset();
        err.write.reset();
        // The start-up question is shown before the read that fails.
        EXPECT_EQ(readToEnd(out.read.get()), "\n<Enter> if ANSI.SYS in use;\n    <1> if not:\n     ") << c.name;
        EXPECT_EQ(readToEnd(err.read.get()), failureLine("read standard input", c.error)) << c.name;
        EXPECT_EQ(finish(pid), kStatusStreamFailed) << c.name;
    }
}

TEST(Terminal, EndOfInputAfterAPartialLineEndsTheRun) {
    // "1" and Ctrl-D hand the 1 over without a line end; the next Ctrl-D is
    // the end of input. The 1 answers the start-up question, and the read at
    // the menu that follows sees the end: the run ends there.
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const Fd terminal(master), keyboard(slave);
    Pipe out = makePipe();
    const pid_t pid = start(program(keyboard.get(), out.write.get(), -1));
    out.write.reset();
    writeAll(terminal.get(), "1\x04");
    std::this_thread::sleep_for(100ms);
    writeAll(terminal.get(), "\x04");
    const std::string shown = readToEnd(out.read.get());
    EXPECT_EQ(finish(pid), kStatusOk);
    EXPECT_EQ(shown, expectedOutput("1"));
}

TEST(Prompts, AreShownWhileTheRestOfAnAnswerIsAwaited) {
    // A front end that sends the answer to the start-up question and the
    // first character of the menu answer, then waits for the menu before it
    // ends that line.
    Pipe in = makePipe();
    Pipe out = makePipe();
    const pid_t pid = start(program(in.read.get(), out.write.get(), -1));
    in.read.reset();
    out.write.reset();
    writeAll(in.write.get(), "\n3");
    const std::string menuPrompt = "> = current choice.\n     ";
    const std::string shown = readPipe(
        out.read.get(), [&](const std::string& seen) { return seen.ends_with(menuPrompt); }, Clock::now() + 5s);
    EXPECT_TRUE(shown.ends_with(menuPrompt)) << "the menu was not shown while its answer was awaited";
    writeAll(in.write.get(), "\n");
    in.write.reset();
    readToEnd(out.read.get());
    EXPECT_EQ(finish(pid), kStatusOk);
}

TEST(CommandLine, TheBuiltProgramSeesItsArguments) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
        bool errorLine;
    };
    const Case cases[] = {
        {{"--version"}, kStatusOk, "vantrosk 1.20 (04/94)\n", false},
        {{"--verbose"}, kStatusBadArgument, "", true},
    };
    for (const Case& c : cases) {
        Pipe out = makePipe();
        Pipe err = makePipe();
        Launch launch = program(-1, out.write.get(), err.write.get());
        launch.args = c.args;
        const pid_t pid = start(launch);
        out.write.reset();
        err.write.reset();
        EXPECT_EQ(readToEnd(out.read.get()), c.out) << c.args[0];
        const std::string error = readToEnd(err.read.get());
        EXPECT_EQ(!error.empty(), c.errorLine) << c.args[0];
        EXPECT_EQ(finish(pid), c.status) << c.args[0];
    }
}

}  // namespace
}  // namespace vantrosk

/*
 * Runs the program in this process over string streams and checks its exit status and exact pieces
 * of its output. Most tests go through one helper, which feeds an answer text to a session and
 * returns the status and what was shown; the result is then compared with the closing record that
 * ends a session. The command-line test passes its arguments and streams itself, because it also
 * checks the error stream and that no answer is read. Each run gets fresh streams, so the tests
 * can run in any order.
 */
#include "program/main_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program/family_menu.h"
#include "support/answers.h"

namespace vantrosk {
namespace {

// Compared with ends_with, so anything written after this record fails the test too.
constexpr const char* kClosing = "\n\x1b[37m   ";

struct Outcome {
    int status;
    std::string out;
};

// The error stream is dropped here; a test that needs it has to keep its own streams.
Outcome run(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = VANTROSK(in, out, err);
    return {status, out.str()};
}

std::vector<std::string> lines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return testing_support::answersOf(text);
}

TEST(EndOfInput, EndsTheRunCleanlyAfterEveryLineOfASession) {
    // A session through the start-up, both families, a fitting and the exit.
    const std::vector<std::string> script = lines(VANTROSK_TRANSCRIPTS "/main_family_change.in");
    // A file that cannot be opened reads as empty text, and the loop below would then pass having
    // tried almost nothing.
    ASSERT_GT(script.size(), 40u);
    std::string input;
    // Cut 0 is a run without input and the last cut has the entire script, so n lines take n + 1
    // runs.
    for (size_t cut = 0; cut <= script.size(); ++cut) {
        const Outcome r = run(input);
        EXPECT_EQ(r.status, 0) << "cut after line " << cut;
        EXPECT_TRUE(r.out.ends_with(kClosing)) << "cut after line " << cut;
        // At the last cut there is no further line, and script[cut] would read past the end.
        if (cut < script.size()) input += script[cut] + "\n";
    }
}

TEST(EndOfInput, ALastLineWithoutItsLineEndIsStillAnAnswer) {
    // "3" without a line end at the main menu exits as usual.
    const Outcome r = run("\n3");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.ends_with("\n     \n\x1b[33m   " + std::string(kClosing)));
}

TEST(EndOfInput, NoInputAtAllShowsTheQuestionAndCloses) {
    const Outcome r = run("");
    EXPECT_EQ(r.out, "\n<Enter> if ANSI.SYS in use;\n    <1> if not:\n     " + std::string(kClosing));
}

TEST(StartUp, OnlyTheAnswerOneTurnsColoursOff) {
    struct Case {
        const char* answer;
        bool colours;
    };
    // 12 turns colours off as 1 does, while 2 and 9 leave them on: the first digit decides.
    const Case cases[] = {{"", true}, {"1", false}, {"2", true}, {"9", true}, {"0", true}, {"12", false}};
    for (const Case& c : cases) {
        const Outcome r = run(std::string(c.answer) + "\n3\n");
        const bool coloured = r.out.find("\x1b[32m") != std::string::npos;
        EXPECT_EQ(coloured, c.colours) << c.answer;
        // The clear-screen and bold codes are written either way.
        EXPECT_NE(r.out.find("\x1b[2J\x1b[1m"), std::string::npos) << c.answer;
    }
}

TEST(StartUp, ALetterIsReadAgainWithoutANewPrompt) {
    const Outcome r = run("x\n1\n3\n");
    // First and last position agree when the question is shown once; a repeated prompt would set
    // them apart.
    EXPECT_EQ(r.out.find("ANSI.SYS"), r.out.rfind("ANSI.SYS"));
    EXPECT_EQ(r.out.find("\x1b[32m"), std::string::npos);
}

TEST(CommandLine, HelpAndVersionAloneAreTakenAnyOtherArgumentIsRefused) {
    struct Case {
        std::vector<std::string_view> args;
        int status;
        const char* outStart;  // the start of standard output
        const char* error;     // the whole error stream
    };
    // With two arguments the error names the second, since the first would have been accepted
    // alone. The cases -h and --helpme show that neither a short form nor a longer word with the
    // same start is taken.
    const Case cases[] = {
        {{"--help"}, kStatusOk, "Usage: vantrosk [--help | --version]\n", ""},
        {{"--version"}, kStatusOk, "vantrosk 1.20 (04/94)\n", ""},
        {{"-h"}, kStatusBadArgument, "", "vantrosk: unexpected argument '-h' (see vantrosk --help)\n"},
        {{"--helpme"}, kStatusBadArgument, "", "vantrosk: unexpected argument '--helpme' (see vantrosk --help)\n"},
        {{""}, kStatusBadArgument, "", "vantrosk: unexpected argument '' (see vantrosk --help)\n"},
        {{"answers.txt"},
         kStatusBadArgument,
         "",
         "vantrosk: unexpected argument 'answers.txt' (see vantrosk --help)\n"},
        {{"--help", "--version"},
         kStatusBadArgument,
         "",
         "vantrosk: unexpected argument '--version' (see vantrosk --help)\n"},
        {{"--version", "x"}, kStatusBadArgument, "", "vantrosk: unexpected argument 'x' (see vantrosk --help)\n"},
    };
    for (const Case& c : cases) {
        // The answers must not be read: no session runs.
        std::istringstream in("\n3\n");
        std::ostringstream out, err;
        EXPECT_EQ(command(c.args, in, out, err), c.status) << c.args[0];
        EXPECT_TRUE(out.str().starts_with(c.outStart)) << c.args[0];
        // Every text starts with "", so the check above says nothing about a refused argument;
        // this one requires an empty output.
        if (c.status != kStatusOk) {
            EXPECT_EQ(out.str(), "") << c.args[0];
        }
        EXPECT_EQ(err.str(), c.error) << c.args[0];
        // The position is still 0 only if nothing was taken from the input.
        EXPECT_EQ(in.tellg(), 0) << c.args[0];
    }
    // No arguments: a session.
    std::istringstream in("\n3\n");
    std::ostringstream out, err;
    EXPECT_EQ(command({}, in, out, err), kStatusOk);
    EXPECT_TRUE(out.str().ends_with(kClosing));
}

TEST(FamilyMenu, NextAndPreviousWrapAroundTheTwentySixItems) {
    struct Case {
        int32_t item, nav, next;
    };
    // Stepping past either end wraps: 26 goes on to 1, and 1 goes back to 26. The two choices that
    // do not step give 0, which lies outside the item numbers 1 to 26.
    const Case cases[] = {
        {1, kNext, 2},     {14, kNext, 15},     {26, kNext, 1},    {1, kPrevious, 26},
        {2, kPrevious, 1}, {26, kPrevious, 25}, {5, kMainMenu, 0}, {5, kThis, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(neighbourItem(c.item, c.nav), c.next) << c.item << " " << c.nav;
}

}  // namespace
}  // namespace vantrosk

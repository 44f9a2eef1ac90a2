// tools/record-transcript: a run of the program that fails records nothing
// and says why; a run that succeeds writes the expected output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/process.h"

namespace vantrosk {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

std::string slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A folder of its own holding a copy of one transcript's answers, and an
// expected output recorded earlier.
struct Folder {
    Folder() {
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array,
        // not a pointer to a literal.
        char name[] = "/tmp/vantrosk-record-XXXXXX";
        path = ::mkdtemp(name);
        fs::copy_file(fs::path(VANTROSK_TRANSCRIPTS) / "piping_cntrct.in", path / "piping_cntrct.in");
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the tool starts.
        std::ofstream(path / "piping_cntrct.out") << "recorded earlier";
    }
    // The recorded files go with the folder, so they have to be read while it is in scope.
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

struct Recording {
    int status;
    std::string said;  // the tool's standard error
};

// Runs the tool as a process of its own and returns its exit status with its standard error; its
// standard output is thrown away.
Recording record(const Folder& folder, rlim_t fileSizeLimit) {
    Pipe said = makePipe();
    const Fd quiet(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    Launch launch;
    launch.program = VANTROSK_RECORD_TOOL;
    launch.args = {(folder.path / "piping_cntrct.in").string()};
    launch.out = quiet.get();
    launch.err = said.write.get();
    launch.fileSizeLimit = fileSizeLimit;
    launch.environment = {std::string("VANTROSK_BIN=") + VANTROSK_PROGRAM};
    const pid_t pid = start(launch);
    // While this process holds the write end open, the read below would never see the end of the
    // pipe.
    said.write.reset();
    // Read before waiting for the exit: a tool blocked on a full pipe could not finish.
    std::string text = readToEnd(said.read.get());
    return {finish(pid), text};
}

TEST(RecordTranscript, ACutRunIsNotRecorded) {
    const Folder folder;
    // The limit of 1024 bytes is passed on to the program the tool starts, whose output is longer,
    // so its write fails partway.
    const Recording r = record(folder, 1024);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.said.find("piping_cntrct.in: not recorded: "), std::string::npos) << r.said;
    EXPECT_NE(r.said.find("ended with status 1"), std::string::npos) << r.said;
    EXPECT_NE(r.said.find("vantrosk: cannot write standard output: File too large"), std::string::npos) << r.said;
    // The earlier recording stays as it was, and no part of the failed one is left beside it.
    EXPECT_EQ(slurp(folder.path / "piping_cntrct.out"), "recorded earlier");
    EXPECT_FALSE(fs::exists(folder.path / "piping_cntrct.err"));
    EXPECT_FALSE(fs::exists(folder.path / "piping_cntrct.out.new"));
}

TEST(RecordTranscript, AWholeRunIsRecorded) {
    const Folder folder;
    const Recording r = record(folder, RLIM_INFINITY);
    EXPECT_EQ(r.status, 0) << r.said;
    // The folder's file began as "recorded earlier", so a match shows that the tool replaced it.
    EXPECT_EQ(slurp(folder.path / "piping_cntrct.out"), slurp(fs::path(VANTROSK_TRANSCRIPTS) / "piping_cntrct.out"));
    EXPECT_EQ(slurp(folder.path / "piping_cntrct.err"), slurp(fs::path(VANTROSK_TRANSCRIPTS) / "piping_cntrct.err"));
}

}  // namespace
}  // namespace vantrosk

// Times `vantrosk system` on a system file as a script would run it, the file
// on standard input and the output to a file, side by side with cat moving
// the same bytes (the file and the program's output, read from files and
// written to a file) in the same run.
//
//   run_system PROGRAM SYSTEM_FILE [PAIRS [OPTION...]]
//
// The program runs as `PROGRAM system - OPTION...` (the options by default
// --density 0.075). After one warm-up run of each, it makes PAIRS paired runs
// (default 11), the order within a pair alternating, and reports the medians
// of both times, the lines per second, the median of the pairs' ratios and
// the program's peak resident memory. Every run must end with status 0 and
// its output equal the first byte for byte. Each run's clock holds only its
// own process: the last output is removed and the files are opened before it
// starts.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Timed {
    double seconds = 0;  // wall clock
    double user = 0;     // processor time in the process itself
    double system = 0;   // processor time in the kernel for it
    long peakKiB = 0;
};

double secondsOf(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "run_system: %s\n", why.c_str());
    std::exit(1);
}

int openOrFail(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot open " + path.string());
    return fd;
}

// Runs argv with standard input and output redirected to the given files
// (standard error to /dev/null) and waits for it; posix_spawn starts the
// child without copying this process's memory, and this runner holds no file
// in memory, so the child's peak resident memory is its own.
Timed timedRun(const std::vector<std::string>& argv, const fs::path& in, const fs::path& out) {
    fs::remove(out);
    const int inFd = openOrFail(in, O_RDONLY);
    const int outFd = openOrFail(out, O_WRONLY | O_CREAT | O_EXCL);
    const int errFd = openOrFail("/dev/null", O_WRONLY);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inFd, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // Each run starts with no dirty pages left by the one before.
    ::sync();
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) fail("cannot start " + argv[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) fail("wait4 failed");
    const auto end = std::chrono::steady_clock::now();
    ::close(inFd);
    ::close(outFd);
    ::close(errFd);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail(argv[0] + " did not end with status 0");
    return {std::chrono::duration<double>(end - start).count(), secondsOf(usage.ru_utime), secondsOf(usage.ru_stime),
            usage.ru_maxrss};
}

bool sameBytes(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::vector<char> ba(1 << 16), bb(1 << 16);
    for (;;) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) return false;
        if (fa.gcount() == 0) return true;
    }
}

long lineCount(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return static_cast<long>(std::count(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(), '\n'));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: run_system PROGRAM SYSTEM_FILE [PAIRS [OPTION...]]\n", stderr);
        return 2;
    }
    const std::string program = fs::absolute(argv[1]).string();
    const fs::path input = fs::absolute(argv[2]);
    const int pairs = argc > 3 ? std::atoi(argv[3]) : 11;
    if (pairs < 1) fail("PAIRS must be at least 1");
    std::vector<std::string> command = {program, "system", "-"};
    if (argc > 4) {
        command.insert(command.end(), argv + 4, argv + argc);
    } else {
        command.insert(command.end(), {"--density", "0.075"});
    }

    char folderTemplate[] = "/tmp/vantrosk-system-bench-XXXXXX";
    if (!mkdtemp(folderTemplate)) fail("cannot make a temporary folder");
    const fs::path folder = folderTemplate;
    const fs::path out = folder / "system.out";
    const fs::path expected = folder / "expected.out";
    const fs::path catOut = folder / "cat.out";

    // Warm-up runs; the first output is the one every later run must match.
    timedRun(command, input, expected);
    const std::vector<std::string> catCommand = {"cat", input.string(), expected.string()};
    timedRun(catCommand, "/dev/null", catOut);

    std::vector<double> programTimes, catTimes, ratios, programUser, programSystem, catUser, catSystem;
    long peakKiB = 0;
    for (int i = 0; i < pairs; ++i) {
        Timed p, c;
        if (i % 2 == 0) {
            p = timedRun(command, input, out);
            c = timedRun(catCommand, "/dev/null", catOut);
        } else {
            c = timedRun(catCommand, "/dev/null", catOut);
            p = timedRun(command, input, out);
        }
        if (!sameBytes(out, expected)) fail("the output of run " + std::to_string(i + 1) + " differs");
        programTimes.push_back(p.seconds);
        catTimes.push_back(c.seconds);
        programUser.push_back(p.user);
        programSystem.push_back(p.system);
        catUser.push_back(c.user);
        catSystem.push_back(c.system);
        ratios.push_back(p.seconds / c.seconds);
        peakKiB = std::max(peakKiB, p.peakKiB);
    }
    const auto bytesIn = static_cast<size_t>(fs::file_size(input));
    const auto bytesOut = static_cast<size_t>(fs::file_size(expected));
    const long lines = lineCount(input) - 1;
    fs::remove_all(folder);

    std::string options;
    for (size_t i = 3; i < command.size(); ++i) options += " " + command[i];
    std::printf("system:    %ld lines, %zu bytes in, %zu bytes out (vantrosk system -%s)\n", lines, bytesIn, bytesOut,
                options.c_str());
    std::printf("vantrosk:  %8.2f ms  (median of %d runs; user %.2f ms, system %.2f ms); %.0f lines/s\n",
                1000 * median(programTimes), pairs, 1000 * median(programUser), 1000 * median(programSystem),
                static_cast<double>(lines) / median(programTimes));
    std::printf(
        "cat:       %8.2f ms  (median; user %.2f ms, system %.2f ms; the file and the output, %zu bytes,\n"
        "                     into a file)\n",
        1000 * median(catTimes), 1000 * median(catUser), 1000 * median(catSystem), bytesIn + bytesOut);
    std::printf("ratio:     %8.2f     (median of the paired ratios)\n", median(ratios));
    std::printf("peak RSS:  %8.2f MiB\n", peakKiB / 1024.0);
    return 0;
}

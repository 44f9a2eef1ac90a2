// Running a command as a child process over chosen descriptors: files,
// pipes, a terminal, or none at all, with SIGPIPE ignored or not and a limit
// on the size of the files it writes. Every wait has a deadline, so a child
// that hangs fails its test instead of stopping the suite.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vantrosk::testing_support {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long a child may take before it counts as hung.
inline constexpr auto kPatience = 30s;

// A descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read, write;
};

inline Pipe makePipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) std::abort();
    return {Fd(fds[0]), Fd(fds[1])};
}

inline void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// An unnamed temporary file holding `text`, positioned at its start.
inline Fd fileWith(std::string_view text) {
    char name[] = "/tmp/vantrosk-test-XXXXXX";
    Fd fd(::mkostemp(name, O_CLOEXEC));
    ::unlink(name);
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
    ::lseek(fd.get(), 0, SEEK_SET);
    return fd;
}

// The whole content of a file.
inline std::string contentOf(int fd) {
    std::string text;
    char block[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, block, sizeof block, at);
        if (n <= 0) return text;
        text.append(block, static_cast<size_t>(n));
        at += n;
    }
}

// Writes text to a pipe or terminal; a reader that has gone away ends the
// writing without ending the test.
inline void writeAll(int fd, std::string_view text) {
    const auto previous = ::signal(SIGPIPE, SIG_IGN);
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::signal(SIGPIPE, previous);
}

// Reads from a pipe until `enough` says the text read so far is enough, the
// writers have all gone, or the deadline passes.
template <class Enough>
std::string readPipe(int fd, Enough&& enough, Clock::time_point deadline = Clock::now() + kPatience) {
    std::string text;
    char block[1 << 16];
    while (!enough(text)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) break;
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n <= 0) break;
        text.append(block, static_cast<size_t>(n));
    }
    return text;
}

inline std::string readToEnd(int fd) {
    return readPipe(fd, [](const std::string&) { return false; });
}

// What the child gets: a descriptor for each standard stream (-1 leaves it
// closed), its arguments, and how it treats SIGPIPE and large files.
struct Launch {
    std::string program;
    std::vector<std::string> args;
    int in = -1, out = -1, err = -1;
    bool ignoreSigpipe = false;
    rlim_t fileSizeLimit = RLIM_INFINITY;  // bytes; SIGXFSZ is then ignored
    std::vector<std::string> environment;  // NAME=value, added to the parent's
};

inline pid_t start(const Launch& l) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // The child: move the chosen descriptors out of the way first, so that
    // one already numbered 0 to 2 is not overwritten before it is placed.
    const int chosen[3] = {l.in, l.out, l.err};
    int moved[3];
    for (int i = 0; i < 3; ++i) moved[i] = chosen[i] < 0 ? -1 : ::fcntl(chosen[i], F_DUPFD_CLOEXEC, 10);
    for (int i = 0; i < 3; ++i) {
        if (moved[i] < 0) {
            ::close(i);
        } else {
            ::dup2(moved[i], i);
        }
    }
    ::closefrom(3);
    ::signal(SIGPIPE, l.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    if (l.fileSizeLimit != RLIM_INFINITY) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{l.fileSizeLimit, l.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    for (const std::string& setting : l.environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv{const_cast<char*>(l.program.c_str())};
    for (const std::string& arg : l.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(l.program.c_str(), argv.data());
    ::_exit(127);
}

// Marks a child that had to be killed at the deadline.
inline constexpr int kHung = -1;

// The child's status as a shell shows it (its exit status, or 128 + the
// signal that ended it), or kHung.
inline int finish(pid_t pid, Clock::time_point deadline = Clock::now() + kPatience) {
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return kHung;
        }
        std::this_thread::sleep_for(5ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace vantrosk::testing_support

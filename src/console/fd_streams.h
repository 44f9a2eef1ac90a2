// Stream buffers over the process's file descriptors, with large blocks, so
// that a long scripted session costs a system call per block rather than per
// record or per line.
//
// A descriptor that is not ready (non-blocking, EAGAIN) is waited for; a read
// that returns nothing is the end of input; any other failure throws a
// StreamError at once. An output buffer writes what is left when it is
// destroyed, but a failure can no longer be told then: an owner that must
// know flushes first, as the console does at the end of a run.
#pragma once

#include <array>
#include <streambuf>
#include <string_view>

namespace vantrosk {

class FdInBuf : public std::streambuf {
public:
    // name says which stream this is in an error message.
    explicit FdInBuf(int fd, std::string_view name = "standard input") : fd_(fd), name_(name) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::string_view name_;
    std::array<char, 1 << 16> buffer_;
};

class FdOutBuf : public std::streambuf {
public:
    explicit FdOutBuf(int fd, std::string_view name = "standard output");
    ~FdOutBuf() override;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void writeAll(const char* p, const char* end);
    void drain();
    int fd_;
    std::string_view name_;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace vantrosk

// Stream buffers over the process's file descriptors, with large blocks, so
// that a long scripted session costs a system call per block rather than per
// record or per line.
#pragma once

#include <array>
#include <streambuf>

namespace vantrosk {

class FdInBuf : public std::streambuf {
public:
    explicit FdInBuf(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 1 << 16> buffer_;
};

class FdOutBuf : public std::streambuf {
public:
    explicit FdOutBuf(int fd);
    ~FdOutBuf() override;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool writeAll(const char* p, const char* end);
    bool drain();
    int fd_;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace vantrosk

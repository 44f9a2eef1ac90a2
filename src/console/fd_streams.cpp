#include "console/fd_streams.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/stream_error.h"

namespace vantrosk {
namespace {

bool notReady(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// Waits until a non-blocking descriptor is ready for `events`; poll then
// tells of a hang-up or an error through the next read or write itself.
void waitUntilReady(int fd, short events, std::string_view name, bool writing) {
    pollfd ready{.fd = fd, .events = events, .revents = 0};
    while (::poll(&ready, 1, -1) < 0) {
        if (errno != EINTR) throw StreamError{name, writing, errno};
    }
}

}  // namespace

FdInBuf::int_type FdInBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
            return traits_type::to_int_type(*gptr());
        }
        if (n == 0) return traits_type::eof();
        if (errno == EINTR) continue;
        if (!notReady(errno)) throw StreamError{name_, false, errno};
        waitUntilReady(fd_, POLLIN, name_, false);
    }
}

FdOutBuf::FdOutBuf(int fd, std::string_view name) : fd_(fd), name_(name) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutBuf::~FdOutBuf() {
    try {
        drain();
    } catch (const StreamError&) {
        // Too late to be told; see the note in the header.
    }
}

void FdOutBuf::writeAll(const char* p, const char* end) {
    while (p < end) {
        const ssize_t n = ::write(fd_, p, static_cast<size_t>(end - p));
        if (n > 0) {
            p += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && notReady(errno)) {
            waitUntilReady(fd_, POLLOUT, name_, true);
            continue;
        }
        // What is left cannot be delivered.
        throw StreamError{name_, true, n < 0 ? errno : 0};
    }
}

void FdOutBuf::drain() {
    const char* start = pbase();
    const char* end = pptr();
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    writeAll(start, end);
}

FdOutBuf::int_type FdOutBuf::overflow(int_type c) {
    drain();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n) {
    // A block as large as the buffer goes out as it is, without a copy; so
    // does one of half of it when nothing waits before it (the console hands
    // over its own buffered records that way).
    const auto size = static_cast<std::streamsize>(buffer_.size());
    if (n >= size || (n >= size / 2 && pptr() == pbase())) {
        drain();
        writeAll(s, s + n);
        return n;
    }
    std::streamsize done = 0;
    while (done < n) {
        if (pptr() == epptr()) drain();
        const auto room = static_cast<std::streamsize>(epptr() - pptr());
        const std::streamsize chunk = std::min(room, n - done);
        std::memcpy(pptr(), s + done, static_cast<size_t>(chunk));
        pbump(static_cast<int>(chunk));
        done += chunk;
    }
    return done;
}

int FdOutBuf::sync() {
    drain();
    return 0;
}

}  // namespace vantrosk

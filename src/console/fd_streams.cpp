#include "console/fd_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrosk {

FdInBuf::int_type FdInBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
            return traits_type::to_int_type(*gptr());
        }
        if (n < 0 && errno == EINTR) continue;
        return traits_type::eof();  // end of input, or an input that cannot be read
    }
}

FdOutBuf::FdOutBuf(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

FdOutBuf::~FdOutBuf() { drain(); }

bool FdOutBuf::writeAll(const char* p, const char* end) {
    while (p < end) {
        const ssize_t n = ::write(fd_, p, static_cast<size_t>(end - p));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // the reader has gone; the rest cannot be delivered
        p += n;
    }
    return true;
}

bool FdOutBuf::drain() {
    const bool written = writeAll(pbase(), pptr());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

FdOutBuf::int_type FdOutBuf::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    // A block as large as the buffer goes out as it is, without a copy.
    if (n >= static_cast<std::streamsize>(buffer_.size()) && drain()) {
        return writeAll(s, s + n) ? n : 0;
    }
    while (done < n) {
        if (pptr() == epptr() && !drain()) return done;
        const auto room = static_cast<std::streamsize>(epptr() - pptr());
        const std::streamsize chunk = std::min(room, n - done);
        std::memcpy(pptr(), s + done, static_cast<size_t>(chunk));
        pbump(static_cast<int>(chunk));
        done += chunk;
    }
    return done;
}

int FdOutBuf::sync() { return drain() ? 0 : -1; }

}  // namespace vantrosk

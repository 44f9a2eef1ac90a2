#include "cli/csv_reader.h"

#include <algorithm>
#include <cstring>

namespace vantrosk::cli {
namespace {

// Room for a whole line of the longest length and the reads around it.
constexpr size_t kBlock = 4 * CsvReader::kMaxLine;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The limits as the messages give them.
static_assert(CsvReader::kMaxLine == 65536 && CsvReader::kMaxFields == 256);

}  // namespace

CsvReader::CsvReader(std::streambuf& source) : source_(source), block_(new char[kBlock]) {}

bool CsvReader::fill() {
    std::memmove(block_.get(), block_.get() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    // What the source has at hand, so that a pipe's lines are read as they
    // come rather than when a whole block has arrived.
    if (std::streambuf::traits_type::eq_int_type(source_.sgetc(), std::streambuf::traits_type::eof())) {
        atEnd_ = true;
        return false;
    }
    const auto room = static_cast<std::streamsize>(kBlock - end_);
    const std::streamsize got =
        source_.sgetn(block_.get() + end_, std::clamp<std::streamsize>(source_.in_avail(), 1, room));
    end_ += static_cast<size_t>(got);
    return true;
}

bool CsvReader::nextLine(std::string_view& line) {
    tooLong_ = false;
    size_t searched = 0;  // bytes from start_ on that hold no line end
    for (;;) {
        char* block = block_.get();
        const size_t from = start_ + searched;
        if (const void* found = std::memchr(block + from, '\n', end_ - from)) {
            const size_t at = static_cast<size_t>(static_cast<const char*>(found) - block);
            if (at - start_ > kMaxLine) tooLong_ = true;
            line = std::string_view(block + start_, at - start_);
            start_ = at + 1;
            return true;
        }
        searched = end_ - start_;
        if (tooLong_ || searched > kMaxLine) {
            // Too long to hold: what has come of it is dropped, and so is
            // the rest up to its end as it comes.
            tooLong_ = true;
            start_ = end_;
            searched = 0;
        }
        if (atEnd_ || !fill()) {
            if (!tooLong_ && start_ == end_) return false;
            line = std::string_view(block_.get() + start_, end_ - start_);
            start_ = end_;
            return true;
        }
    }
}

bool CsvReader::next() {
    std::string_view line;
    for (;;) {
        if (!nextLine(line)) return false;
        ++line_;
        if (tooLong_) break;
        if (line_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) break;
    }
    count_ = 0;
    malformed_ = {};
    if (tooLong_) {
        malformed_ = "the line is longer than 65536 bytes";
        return true;
    }
    // The line lies in the block, which is this reader's own to change.
    char* begin = block_.get() + (line.data() - block_.get());
    split(begin, begin + line.size());
    if (!malformed_.empty()) count_ = 0;
    return true;
}

void CsvReader::split(char* p, char* end) {
    for (;;) {
        if (count_ == kMaxFields) {
            malformed_ = "the line has more than 256 fields";
            return;
        }
        if (p < end && *p == '"') {
            // Unquoted in place: the field's text moves left over its quotes.
            char* to = p;
            const char* from = p + 1;
            for (;;) {
                if (from == end) {
                    malformed_ = "a quoted field is not closed on its line";
                    return;
                }
                if (*from == '"') {
                    if (from + 1 < end && from[1] == '"') {
                        *to++ = '"';
                        from += 2;
                        continue;
                    }
                    ++from;
                    break;
                }
                *to++ = *from++;
            }
            fields_[count_++] = std::string_view(p, static_cast<size_t>(to - p));
            if (from == end) return;
            if (*from != ',') {
                malformed_ = "a quoted field is followed by something other than a comma";
                return;
            }
            p = const_cast<char*>(from) + 1;
            continue;
        }
        char* comma = static_cast<char*>(std::memchr(p, ',', static_cast<size_t>(end - p)));
        if (!comma) comma = end;
        if (std::memchr(p, '"', static_cast<size_t>(comma - p))) {
            malformed_ = "a quote inside a field that does not start with one";
            return;
        }
        fields_[count_++] = std::string_view(p, static_cast<size_t>(comma - p));
        if (comma == end) return;
        p = comma + 1;
    }
}

}  // namespace vantrosk::cli

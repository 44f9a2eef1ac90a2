#include "cli/csv_reader.h"

#include <algorithm>
#include <cstring>

namespace vantrosk::cli {
namespace {

// Room for a whole line of the longest length and the reads around it.
constexpr size_t kBlock = 4 * kMaxLine;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The limits as the messages give them.
static_assert(kMaxLine == 65536 && kMaxFields == 256);

}  // namespace

LineReader::LineReader(std::streambuf& source) : source_(source), block_(new char[kBlock]) {}

bool LineReader::fill() {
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

bool LineReader::lineAtHand() const {
    return atEnd_ || std::memchr(block_.get() + start_, '\n', end_ - start_) != nullptr;
}

bool LineReader::nextLine() {
    tooLong_ = false;
    size_t searched = 0;  // bytes from start_ on that hold no line end
    for (;;) {
        char* block = block_.get();
        const size_t from = start_ + searched;
        if (void* found = std::memchr(block + from, '\n', end_ - from)) {
            const size_t at = static_cast<size_t>(static_cast<char*>(found) - block);
            if (at - start_ > kMaxLine) tooLong_ = true;
            text_ = {block + start_, at - start_};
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
            text_ = {block_.get() + start_, end_ - start_};
            start_ = end_;
            return true;
        }
    }
}

bool LineReader::next() {
    for (;;) {
        if (!nextLine()) return false;
        ++number_;
        if (tooLong_) {
            text_ = {};
            return true;
        }
        std::string_view line(text_.data(), text_.size());
        if (number_ == 1 && line.starts_with(kByteOrderMark)) text_ = text_.subspan(kByteOrderMark.size());
        if (!text_.empty() && text_.back() == '\r') text_ = text_.first(text_.size() - 1);
        if (!text_.empty()) return true;
    }
}

void splitRecord(std::span<char> line, bool tooLong, Record& record) {
    record.count = 0;
    record.malformed = {};
    if (tooLong) {
        record.malformed = "the line is longer than 65536 bytes";
        return;
    }
    char* p = line.data();
    char* const end = p + line.size();
    for (;;) {
        if (record.count == kMaxFields) {
            record.malformed = "the line has more than 256 fields";
            break;
        }
        if (p < end && *p == '"') {
            // Unquoted in place: the field's text moves left over its quotes.
            char* to = p;
            const char* from = p + 1;
            for (;;) {
                if (from == end) {
                    record.malformed = "a quoted field is not closed on its line";
                    break;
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
            if (!record.malformed.empty()) break;
            record.fields[record.count++] = std::string_view(p, static_cast<size_t>(to - p));
            if (from == end) return;
            if (*from != ',') {
                record.malformed = "a quoted field is followed by something other than a comma";
                break;
            }
            p = line.data() + (from - line.data()) + 1;
            continue;
        }
        // An unquoted field: up to the next comma, with no quote in it.
        char* q = p;
        while (q < end && *q != ',' && *q != '"') ++q;
        if (q < end && *q == '"') {
            record.malformed = "a quote inside a field that does not start with one";
            break;
        }
        record.fields[record.count++] = std::string_view(p, static_cast<size_t>(q - p));
        if (q == end) return;
        p = q + 1;
    }
    record.count = 0;
}

bool CsvReader::next() {
    if (!lines_.next()) return false;
    splitRecord(lines_.text(), lines_.tooLong(), record_);
    return true;
}

}  // namespace vantrosk::cli

/*
 * Reads CSV input through a fixed block: lines are cut out of the block, and a line's bytes are
 * then split into fields where they lie. LineReader hands out one line through next(), or a batch
 * of whole lines through nextRun(), which LinesIn walks by the same length and blank-line rules.
 * Both count blank and overlong lines, so line numbers match the input. CsvReader joins next() to
 * splitRecord(). Text and fields are views into bytes that the next read may move, so they must be
 * used before it.
 */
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

// A line without its end: a CR before the LF goes too.
std::span<char> withoutEnd(std::span<char> line) {
    return !line.empty() && line.back() == '\r' ? line.first(line.size() - 1) : line;
}

}  // namespace

LineReader::LineReader(std::streambuf& source) : source_(source), block_(new char[kBlock]) {}

// Moves the unread bytes to the front of the block, then reads behind them; this invalidates views
// given out earlier. False means the source has ended, though unread bytes may remain.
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
    // Callers hold at most 65536 unread bytes here, so at least 196608 of the block's 262144 are
    // free. The clamp asks for one byte even when in_avail() reports 0 or -1.
    const auto room = static_cast<std::streamsize>(kBlock - end_);
    const std::streamsize got =
        source_.sgetn(block_.get() + end_, std::clamp<std::streamsize>(source_.in_avail(), 1, room));
    end_ += static_cast<size_t>(got);
    return true;
}

char* LineReader::lineEnd() const {
    return static_cast<char*>(std::memchr(block_.get() + start_, '\n', end_ - start_));
}

// Counts the line once, then discards block after block until its LF or the end of input, so
// memory does not grow with the line.
void LineReader::dropLongLine() {
    tooLong_ = true;
    ++number_;
    for (;;) {
        if (char* end = lineEnd()) {
            start_ = static_cast<size_t>(end - block_.get()) + 1;
            return;
        }
        start_ = end_;
        if (atEnd_ || !fill()) return;
    }
}

bool LineReader::next() {
    for (;;) {
        tooLong_ = false;
        char* end = lineEnd();
        while (!end && !atEnd_ && end_ - start_ <= kMaxLine && fill()) end = lineEnd();
        // With no LF among more than 65536 bytes, the line is too long whatever follows, so
        // reading stops before the block fills.
        if (!end && end_ - start_ > kMaxLine) {
            dropLongLine();
            text_ = {};
            return true;
        }
        if (!end && start_ == end_) return false;
        // A line, or the last one with no end.
        char* const begin = block_.get() + start_;
        const std::span<char> raw(begin, end ? end : block_.get() + end_);
        start_ += raw.size() + (end ? 1 : 0);
        ++number_;
        // One read can bring in an overlong line together with its LF, so the length is tested
        // here too. A CR before the LF counts towards it.
        if (raw.size() > kMaxLine) {
            tooLong_ = true;
            text_ = {};
            return true;
        }
        text_ = withoutEnd(raw);
        if (number_ == 1 && std::string_view(text_.data(), text_.size()).starts_with(kByteOrderMark)) {
            text_ = text_.subspan(kByteOrderMark.size());
        }
        // A blank line is counted but not returned; the loop goes on to the next.
        if (!text_.empty()) return true;
    }
}

bool LineReader::nextRun(std::string& into, size_t most, LineRun& run) {
    run = {number_ + 1, false};
    char* end = lineEnd();
    while (!end && !atEnd_ && end_ - start_ <= kMaxLine && fill()) end = lineEnd();
    if (!end && end_ - start_ > kMaxLine) {
        dropLongLine();
        run.tooLong = true;
        return true;
    }
    if (!end && start_ == end_) return false;
    char* const begin = block_.get() + start_;
    char* last = end ? end : block_.get() + end_;
    if (end) {
        // The last line end at hand within `most` bytes, or the first one.
        char* const limit = std::min(block_.get() + end_, begin + most);
        // Searches backwards for the last LF within the limit. With 4-byte lines and `most` 10,
        // the LF at index 7 is found and 8 bytes are taken. If the first line alone reaches the
        // limit, the loop does not run and that line goes whole.
        for (char* p = limit; p > end; --p) {
            if (p[-1] == '\n') {
                last = p - 1;
                break;
            }
        }
    }
    const size_t size = static_cast<size_t>(last - begin) + (end ? 1 : 0);
    into.append(begin, size);
    // Counts one line for each LF, plus one for a last line that has none.
    number_ += std::count(begin, begin + size, '\n') + (end ? 0 : 1);
    start_ += size;
    return true;
}

bool LinesIn::next() {
    while (at_ < end_) {
        char* const lineEnd = static_cast<char*>(std::memchr(at_, '\n', static_cast<size_t>(end_ - at_)));
        const std::span<char> raw(at_, lineEnd ? lineEnd : end_);
        at_ = lineEnd ? lineEnd + 1 : end_;
        number_ = next_++;
        tooLong_ = raw.size() > kMaxLine;
        text_ = tooLong_ ? std::span<char>() : withoutEnd(raw);
        if (tooLong_ || !text_.empty()) return true;
    }
    return false;
}

// Resets the record first, since it is reused from line to line. An empty stretch after a trailing
// comma is a field: `a,` gives two.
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
                // Two quotes stand for one: `"a""b"` is rewritten as a"b, three bytes from where
                // the opening quote stood. Writing never overtakes reading, so the bytes still to
                // be split stay intact.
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
    // Each malformed case ends here, dropping the fields already split so that no partial record
    // is seen.
    record.count = 0;
}

bool CsvReader::next() {
    if (!lines_.next()) return false;
    splitRecord(lines_.text(), lines_.tooLong(), record_);
    return true;
}

}  // namespace vantrosk::cli

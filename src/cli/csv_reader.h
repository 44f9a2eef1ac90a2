// Reading CSV (RFC 4180) from a stream buffer, one line at a time: fields
// separated by commas, a field in double quotes when it holds a comma or a
// quote (its quotes doubled), lines ended by LF or CRLF.
//
// It is strict, and small: a quoted field must close on its own line; a
// quote inside an unquoted field, or anything but a comma or the line's end
// after a closing quote, makes the record malformed. A malformed record, or
// a line of more than kMaxLine bytes, is given with what is wrong, and the
// next record starts at the next line, so one bad line costs no other.
//
// Memory stays the same whatever the input's length: one block of input,
// and each record's fields as views into it, valid until the next read.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>

namespace vantrosk::cli {

inline constexpr size_t kMaxLine = size_t{1} << 16;
inline constexpr size_t kMaxFields = 256;

// A run of whole lines taken from a LineReader at once, for LinesIn to
// read elsewhere.
struct LineRun {
    long first = 0;        // the number of its first line
    bool tooLong = false;  // one line too long to hold, its bytes dropped
};

// The lines of a stream buffer that hold anything, each without its end,
// with its line number.
class LineReader {
public:
    explicit LineReader(std::streambuf& source);

    // Reads the next line; false at the end of input.
    bool next();

    long number() const { return number_; }
    // The line's bytes, this reader's own to change until the next read;
    // empty when it is too long.
    std::span<char> text() const { return text_; }
    bool tooLong() const { return tooLong_; }

    // Appends to `into` the whole lines at hand, about `most` bytes of them
    // at most but at least one, waiting for the source only when none is at
    // hand; false at the end of input.
    bool nextRun(std::string& into, size_t most, LineRun& run);

private:
    // The end of the next whole line at hand, or nullptr.
    char* lineEnd() const;
    // Drops a line too long to hold, up to its end.
    void dropLongLine();
    bool fill();

    std::streambuf& source_;
    std::unique_ptr<char[]> block_;
    size_t start_ = 0;  // the first byte not yet read as a line
    size_t end_ = 0;    // one past the last byte read from the source
    bool atEnd_ = false;
    long number_ = 0;
    std::span<char> text_;
    bool tooLong_ = false;
};

// The lines of a run, as LineReader::next() gives them.
class LinesIn {
public:
    LinesIn(std::span<char> bytes, long first) : at_(bytes.data()), end_(bytes.data() + bytes.size()), next_(first) {}

    bool next();

    long number() const { return number_; }
    std::span<char> text() const { return text_; }
    bool tooLong() const { return tooLong_; }

private:
    char* at_;
    char* end_;
    long next_;
    long number_ = 0;
    std::span<char> text_;
    bool tooLong_ = false;
};

// One line's fields, quotes removed: views into the line, which is
// unquoted in place.
struct Record {
    std::string_view fields[kMaxFields];
    size_t count = 0;
    std::string_view malformed;  // what makes the line no record, or empty

    std::span<const std::string_view> all() const { return {fields, count}; }
};

// Splits a line into `record`; a line too long to have been read whole is
// malformed.
void splitRecord(std::span<char> line, bool tooLong, Record& record);

// The records of a stream buffer, line by line.
class CsvReader {
public:
    explicit CsvReader(std::streambuf& source) : lines_(source) {}

    // Reads the next record; false at the end of input.
    bool next();

    long line() const { return lines_.number(); }
    // Its fields; empty when it is malformed.
    std::span<const std::string_view> fields() const { return record_.all(); }
    std::string_view malformed() const { return record_.malformed; }

    LineReader& lines() { return lines_; }

private:
    LineReader lines_;
    Record record_;
};

}  // namespace vantrosk::cli

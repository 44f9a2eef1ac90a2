// A reader of CSV records (RFC 4180) from a stream buffer, one line at a
// time: fields separated by commas, a field in double quotes when it holds a
// comma or a quote (its quotes doubled), lines ended by LF or CRLF.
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
#include <string_view>

namespace vantrosk::cli {

class CsvReader {
public:
    static constexpr size_t kMaxLine = size_t{1} << 16;
    static constexpr size_t kMaxFields = 256;

    explicit CsvReader(std::streambuf& source);

    // Reads the next record; false at the end of input. A line with nothing
    // on it is no record and is passed over.
    bool next();

    // The current record's line number, from 1.
    long line() const { return line_; }
    // Its fields, quotes removed; empty when it is malformed.
    std::span<const std::string_view> fields() const { return {fields_, count_}; }
    // What makes it malformed, or empty.
    std::string_view malformed() const { return malformed_; }

private:
    // The next line's bytes without its end, or false at the end of input.
    bool nextLine(std::string_view& line);
    bool fill();
    void split(char* begin, char* end);

    std::streambuf& source_;
    std::unique_ptr<char[]> block_;
    size_t start_ = 0;  // the first byte not yet read as a line
    size_t end_ = 0;    // one past the last byte read from the source
    bool atEnd_ = false;
    long line_ = 0;
    bool tooLong_ = false;  // the line just read was cut at kMaxLine
    std::string_view fields_[kMaxFields];
    size_t count_ = 0;
    std::string_view malformed_;
};

}  // namespace vantrosk::cli

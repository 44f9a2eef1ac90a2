// Text gathered in a block: handed to a stream buffer a block at a time, so
// that a long system costs one write per block rather than per line, or
// kept whole for its owner to take. And the one way numbers are written: the
// shortest decimal that reads back as the same float (std::to_chars), so
// that every significant digit of a result is kept and none is invented
// ("119.6", not "119.599998").
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace vantrosk::cli {

class Output {
public:
    // Text kept whole (text() gives it).
    Output() = default;
    // Text for `sink`.
    explicit Output(std::streambuf& sink) : sink_(&sink) { block_.reserve(kBlock + kBlock / 4); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // What is left is not written here: a failure could no longer be told.
    ~Output() = default;

    Output& put(std::string_view text) {
        if (sink_ && text.size() >= kBlock / 2) return putLarge(text);
        block_.append(text);
        if (sink_ && block_.size() >= kBlock) flush();
        return *this;
    }
    Output& put(char c) {
        block_.push_back(c);
        return *this;
    }
    // A float as the shortest decimal that reads back as it.
    Output& number(float value);
    Output& integer(long value);
    // `text` and then blanks up to `width`, at least one.
    Output& padded(std::string_view text, size_t width);
    // `text` right-aligned in `width` cells.
    Output& right(std::string_view text, size_t width);
    // A float (as number() writes it) or a whole number, so aligned.
    Output& column(float value, size_t width);
    Output& column(long value, size_t width);
    // A field of a CSV record, quoted when it holds a comma, a quote or a
    // line end (its quotes doubled).
    Output& csvField(std::string_view text);

    // Hands everything gathered to the sink and has it written; a failure
    // of the stream is its own to report (the program's streams throw).
    void flush();

    const std::string& text() const { return block_; }
    void clear() { block_.clear(); }

private:
    static constexpr size_t kBlock = 1 << 16;
    // A text large enough to go to the sink as it is, with no copy.
    Output& putLarge(std::string_view text);
    std::streambuf* sink_ = nullptr;
    std::string block_;
};

// Rows of text written in aligned columns, each as wide as its widest cell
// and two blanks apart; for the outputs small enough to be held whole.
class TextTable {
public:
    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }
    // Every row, each prefixed with `indent`.
    void write(Output& out, std::string_view indent = {}) const;

private:
    std::vector<std::vector<std::string>> rows_;
};

// The shortest decimal that reads back as `value` ("nan", "inf" for those).
std::string numberText(float value);

}  // namespace vantrosk::cli

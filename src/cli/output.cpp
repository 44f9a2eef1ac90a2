/*
 * Formats numbers, padded cells, CSV fields and tables as text gathered in one block. Numbers are
 * formatted in a small local buffer and then take the same path as strings. Only the string form
 * of put checks how full the block is; blanks and single characters are appended unchecked, so the
 * block can pass its limit until the next string or flush.
 */
#include "cli/output.h"

#include <algorithm>
#include <charconv>

namespace vantrosk::cli {
namespace {

// Room for any float's shortest form ("-1.17549435e-38") and any long.
constexpr size_t kNumberRoom = 32;

}  // namespace

Output& Output::number(float value) {
    char text[kNumberRoom];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // to_chars writes no terminating null, so the length comes from the end it returns.
    return put(std::string_view(text, static_cast<size_t>(end - text)));
}

Output& Output::integer(long value) {
    char text[kNumberRoom];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return put(std::string_view(text, static_cast<size_t>(end - text)));
}

Output& Output::padded(std::string_view text, size_t width) {
    put(text);
    // In a width of 8, "code" gets 4 blanks; a text of 8 or more gets one, which shifts the rest
    // of the line.
    block_.append(text.size() < width ? width - text.size() : 1, ' ');
    return *this;
}

Output& Output::right(std::string_view text, size_t width) {
    // A text wider than its cell is written whole, never cut.
    if (text.size() < width) block_.append(width - text.size(), ' ');
    return put(text);
}

Output& Output::column(float value, size_t width) {
    char text[kNumberRoom];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return right(std::string_view(text, static_cast<size_t>(end - text)), width);
}

Output& Output::column(long value, size_t width) {
    char text[kNumberRoom];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return right(std::string_view(text, static_cast<size_t>(end - text)), width);
}

Output& Output::csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return put(text);
    put('"');
    for (char c : text) {
        if (c == '"') put('"');
        put(c);
    }
    return put('"');
}

Output& Output::putLarge(std::string_view text) {
    // What was gathered earlier must reach the sink before this text.
    flush();
    sink_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    sink_->pubsync();
    return *this;
}

void Output::flush() {
    // Without a sink the block is the result itself, so it is kept.
    if (!sink_) return;
    sink_->sputn(block_.data(), static_cast<std::streamsize>(block_.size()));
    sink_->pubsync();
    block_.clear();
}

void TextTable::write(Output& out, std::string_view indent) const {
    std::vector<size_t> widths;
    for (const auto& row : rows_) {
        // Rows may differ in length; the longest sets the number of columns.
        if (row.size() > widths.size()) widths.resize(row.size());
        for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (const auto& row : rows_) {
        out.put(indent);
        // The last cell that holds anything ends the line, with no blanks after it.
        size_t last = row.size();
        while (last > 0 && row[last - 1].empty()) --last;
        for (size_t i = 0; i < last; ++i) {
            if (i + 1 < last) {
                // An empty cell before the last filled one is padded too, which keeps later cells
                // aligned.
                out.padded(row[i], widths[i] + 2);
            } else {
                out.put(row[i]);
            }
        }
        out.put('\n');
    }
}

std::string numberText(float value) {
    char text[kNumberRoom];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace vantrosk::cli

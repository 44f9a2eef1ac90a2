#include "fuzz_targets.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "console/console.h"
#include "console/fields.h"
#include "program/main_program.h"

namespace vantrosk::fuzz {
namespace {

[[noreturn]] void fail(const char* rule, std::string_view input) {
    std::fprintf(stderr, "broken rule: %s (input of %zu bytes)\n", rule, input.size());
    std::abort();
}

struct Field {
    char kind;  // 'I', 'A', 'F' or 'E'
    int w;
    int d;
};

// Every field the screens read.
constexpr Field kFields[] = {{'I', 1, 0}, {'I', 2, 0}, {'A', 1, 0}, {'F', 11, 5}, {'E', 11, 4}, {'F', 7, 5}};

// The field as the rules see it: cut at a comma, blanks removed.
std::string packed(std::string_view field) {
    std::string text;
    for (char c : field) {
        if (c == ',') break;
        if (c != ' ') text += c;
    }
    return text;
}

// A packed real field that strtof reads whole, with a decimal point and only
// the characters of a decimal number, has strtof's value.
std::optional<float> decimalValue(const std::string& text) {
    if (text.find('.') == std::string::npos) return std::nullopt;
    if (text.find_first_not_of("0123456789.eE+-") != std::string::npos) return std::nullopt;
    if (text.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

// The value a read of the field gives for one line, as its bits, or nothing
// for an input error.
std::optional<uint32_t> ruleValue(const Field& f, std::string_view field) {
    if (f.kind == 'I') {
        const std::optional<int32_t> value = readIntField(field);
        if (!value) return std::nullopt;
        return static_cast<uint32_t>(*value);
    }
    if (f.kind == 'A') return static_cast<uint32_t>(static_cast<unsigned char>(readCharField(field)));
    const std::optional<float> value = readRealField(field, f.d);
    if (!value) return std::nullopt;
    return std::bit_cast<uint32_t>(*value);
}

// The field functions on one line's first w characters.
void checkLine(const Field& f, std::string_view field, std::string_view input) {
    const std::string text = packed(field);
    if (f.kind == 'I') {
        const std::optional<int32_t> value = readIntField(field);
        const size_t digitsFrom = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
        const bool signedDigits = text.find_first_not_of("0123456789", digitsFrom) == std::string::npos;
        if (value.has_value() != signedDigits) fail("an integer field accepts exactly a sign and digits", input);
        if (value && *value != std::strtol(text.c_str(), nullptr, 10)) fail("an integer field reads its digits", input);
    } else if (f.kind == 'F' || f.kind == 'E') {
        const std::optional<float> value = readRealField(field, f.d);
        if (value && !std::isfinite(*value)) fail("a real field gives a finite value or an input error", input);
        if (const std::optional<float> decimal = decimalValue(text)) {
            const bool overflow = std::isinf(*decimal);
            if (value.has_value() == overflow) fail("a decimal answer reads unless it overflows", input);
            if (value && std::bit_cast<uint32_t>(*value) != std::bit_cast<uint32_t>(*decimal)) {
                fail("a decimal answer reads as strtof reads it", input);
            }
        }
    }
}

// Discards what it is given, keeps its last bytes, and fails once more than
// the limit has come.
class BoundedSink : public std::streambuf {
public:
    BoundedSink(size_t limit, std::string_view input) : limit_(limit), input_(input) {}
    bool endsWith(std::string_view closing) const { return std::string_view(tail_).ends_with(closing); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        written_ += static_cast<size_t>(n);
        if (written_ > limit_) fail("the output stays within a bound of the answer lines", input_);
        tail_.append(s, static_cast<size_t>(n));
        if (tail_.size() > kTail) tail_.erase(0, tail_.size() - kTail);
        return n;
    }

private:
    static constexpr size_t kTail = 32;
    size_t limit_;
    size_t written_ = 0;
    std::string tail_;
    std::string_view input_;
};

// The most output one answer line can bring: the panel, the title and notes
// of a family menu and both menu pages come to about 5 KiB.
constexpr size_t kOutputPerLine = 16 * 1024;
constexpr size_t kOutputBase = 64 * 1024;

}  // namespace

void fieldReader(const uint8_t* data, size_t size) {
    if (size == 0) return;
    const Field& f = kFields[data[0] % std::size(kFields)];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Line by line through the field functions, noting what each read of the
    // console must give: the value of each line the rules accept. A carriage
    // return that ends a line is dropped, on a last line without its line end
    // too.
    std::vector<uint32_t> expected;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string_view field = line.substr(0, static_cast<size_t>(f.w));
        checkLine(f, field, text);
        if (const std::optional<uint32_t> value = ruleValue(f, field)) expected.push_back(*value);
    }

    // The whole input through the console, until it ends: each read gives
    // the next value the rules accept, whichever way the console reads it.
    std::istringstream in(text);
    std::ostringstream out, err;
    Console con(in, out, err);
    size_t reads = 0;
    try {
        for (;; ++reads) {
            uint32_t bits;
            if (f.kind == 'I') {
                const int32_t value = con.readI(f.w);
                if (std::abs(value) >= (f.w == 1 ? 10 : 100)) fail("an integer field holds w digits", text);
                bits = static_cast<uint32_t>(value);
            } else if (f.kind == 'A') {
                bits = static_cast<uint32_t>(static_cast<unsigned char>(con.readA1()));
            } else {
                const float value = con.readF(f.w, f.d);
                if (!std::isfinite(value)) fail("a real field gives a finite value", text);
                bits = std::bit_cast<uint32_t>(value);
            }
            if (reads == expected.size()) fail("every read takes at least one line", text);
            if (bits != expected[reads]) fail("a read gives the value the rules give its line", text);
        }
    } catch (const EndOfInput&) {
    }
    if (reads != expected.size()) fail("the input ends after the last line the rules accept", text);
}

void wholeSession(const uint8_t* data, size_t size) {
    if (size == 0) return;
    const bool coloursOff = (data[0] & 1) != 0;
    const std::string_view answers(reinterpret_cast<const char*>(data) + 1, size - 1);
    ColourTable colours;
    if (coloursOff) colours.blank();
    std::string closing = "\n";
    closing += colours.written(Colour::White);

    for (const char* family : {"1\n", "2\n"}) {
        std::string session = coloursOff ? "1\n" : "\n";
        session += family;
        session += answers;
        const size_t lines = static_cast<size_t>(std::count(session.begin(), session.end(), '\n')) + 1;
        const size_t limit = kOutputBase + kOutputPerLine * lines;
        std::istringstream in(session);
        BoundedSink outSink(limit, session), errSink(limit, session);
        std::ostream out(&outSink), err(&errSink);
        if (VANTROSK(in, out, err) != 0) fail("a session ends with status 0", session);
        if (!outSink.endsWith(closing)) fail("a session ends with the closing white record", session);
    }
}

void systemFile(const uint8_t* data, size_t size) {
    if (size == 0) return;
    cli::SystemOptions options;
    options.file = "-";
    options.format = static_cast<cli::Format>(data[0] % 3);
    options.units = (data[0] & 4) != 0 ? cli::UnitSystem::Si : cli::UnitSystem::Us;
    options.density = "0.075";
    options.workers = 1;
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::istringstream in(file);
    std::ostringstream out, err;
    const int status = cli::runSystem(options, in, out, err);
    if (status != cli::kStatusOk && status != cli::kStatusBadValue) fail("a system ends with status 0 or 1", file);
    if (status == cli::kStatusBadValue && err.str().empty()) fail("a bad system says why", file);
    // (A file whose header names no flow gives no document at all.)
    if (options.format == cli::Format::Json && !out.str().empty() && !nlohmann::json::accept(out.str())) {
        fail("a system's JSON parses back", file);
    }
}

}  // namespace vantrosk::fuzz

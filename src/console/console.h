// The console: records out, answer lines in, and the dialogue idioms that
// every screen shares.
//
// A record starts with its carriage control: ' ' begins a new line, '0'
// leaves an empty line first, '+' returns to the start of the current line.
// Nothing ends a record; the line stays open until the next control, a pause
// or a read. Output is buffered and flushed only when a read may have to wait
// for input (even in the middle of a line) and before anything goes to the
// error stream.
//
// Every read takes one line. Only the first w characters count for a field of
// width w; the rest of the line is dropped unstored. An answer that breaks the
// field's rules is read again from the next line, silently. End of input at
// any read throws EndOfInput, which the main program turns into a clean end;
// once the input has ended, every later read ends too (a terminal would give
// more after a Ctrl-D). A stream that fails throws StreamError.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <streambuf>
#include <string_view>

#include "console/colours.h"
#include "console/format.h"
#include "console/records.h"

namespace vantrosk {

struct EndOfInput {};

using Lines = std::initializer_list<std::string_view>;

// Navigation answers of the navigation prompt.
enum Navigation : int32_t { kThis = 0, kNext = 1, kMainMenu = 2, kPrevious = 3 };

class Console {
public:
    Console(std::istream& in, std::ostream& out, std::ostream& err);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    ColourTable& colours() { return colours_; }
    const ColourTable& colours() const { return colours_; }

    // ---- Records -------------------------------------------------------
    // Inline, so that a control known where it is written costs one move.
    Console& rec(char control) {
        put(controlBytes(control));
        recordOpen_ = true;
        return *this;
    }
    // A run of fixed records, in one copy.
    template <std::size_t N>
    Console& records(const FixedRecords<N>& fixed) {
        put(fixed.view());
        recordOpen_ = true;
        return *this;
    }
    // Inline, so that the copy of a short text is a few moves, of a size
    // known where it is written or picked by its length. The cells written
    // are told apart from the console's own members (restrict), so that the
    // next record's position stays in a register rather than being read back
    // after every copy.
    Console& put(std::string_view text) {
        if (text.size() > free()) return putPastBuffer(text);
        char* __restrict const cells = next_;
        copyText(cells, text.data(), text.size());
        next_ = cells + text.size();
        return *this;
    }
    Console& put(Colour colour) { return put(colours_.written(colour)); }
    Console& cls() { return put(CLSCOD); }
    // Fw.d goes straight into the pending output, in room for the widest
    // field, of which it keeps w cells.
    Console& F(float value, int w, int d) {
        char* const field = room(kMaxFieldWidth);
        writeF(field, value, w, d);
        next_ = field + w;
        return *this;
    }
    Console& E(float value, int w, int d) { return putField(editE(field_, value, w, d), w); }
    Console& I(int32_t value, int w) { return putField(editI(field_, value, w), w); }
    // A text at least n long is its first n characters, copied as a text of
    // the width known where it is written.
    Console& A(std::string_view text, int n) {
        const auto width = static_cast<size_t>(n);
        return put(text.size() >= width ? text.substr(0, width) : editA(field_, text, n));
    }
    // Up to 32 blanks are one text of the width known where they are written.
    Console& X(int n) {
        return n <= static_cast<int>(kBlanks.size()) ? put(kBlanks.substr(0, static_cast<size_t>(n))) : wideX(n);
    }

    // Writes what is buffered; the end of the run calls it.
    void flush();

    // ---- Input fields --------------------------------------------------
    int32_t readI(int w);
    float readF(int w, int d);
    char readA1();

    // ---- Dialogue idioms -----------------------------------------------

    // Title screen head: clear, green, then "Program " + name (6 columns) +
    // ": " on a '+' record; the caller writes the description after it.
    Console& titleHead(std::string_view programName);

    // Result screen head: clear, white, then a '+' record for the heading.
    Console& resultHead();

    // The cyan prompt text: the first line on a '+' record, the others on ' '.
    Console& promptText(Lines lines);

    // The current value of a value prompt (F11.5) and "- " in white.
    Console& promptValue(float current);

    // Value prompt with the keep-on-zero rule: the text, the current value,
    // an F11.5 answer; a zero answer keeps the current value.
    float askValue(Lines lines, float current);

    // Value prompt for a Reynolds number: 1PE11.4 shown, E11.4 read.
    float askReynolds(Lines lines, float current);

    // Choice prompt: the text, then the one-digit current value after a
    // blank; an I1 answer, zero keeping the current value.
    int32_t askDigit(Lines lines, int32_t current);

    // Confirmation prompt: true to go on, false to go back to the title.
    bool confirmed();

    // CHOICE: the navigation prompt, giving 0, 1, 2 or 3.
    int32_t CHOICE();

    // Pause: ends an open record, leaves one empty line, shows "Press Enter
    // to Continue." and reads one line, whatever it holds.
    void pause();

    // Pause with a message: the message on its own line on the error stream,
    // then the pause.
    void pauseWithMessage(std::string_view message);

private:
    static constexpr std::string_view kBlanks = "                                ";
    Console& promptTextPastBuffer(Lines lines);
    Console& wideX(int n);
    // n bytes, M <= n <= 2M, as two moves of M bytes, which may overlap.
    template <size_t M>
    static void twoMoves(char* to, const char* from, size_t n) {
        std::memcpy(to, from, M);
        std::memcpy(to + n - M, from + n - M, M);
    }
    // A length known where the text is written is the compiler's to copy;
    // another up to 64 bytes goes in at most two moves of a fixed size, a
    // longer text by memcpy.
    static void copyText(char* to, const char* from, size_t n) {
        if (__builtin_constant_p(n) || n > 64) {
            std::memcpy(to, from, n);
        } else if (n >= 32) {
            twoMoves<32>(to, from, n);
        } else if (n >= 16) {
            twoMoves<16>(to, from, n);
        } else if (n >= 8) {
            twoMoves<8>(to, from, n);
        } else if (n >= 4) {
            twoMoves<4>(to, from, n);
        } else if (n >= 2) {
            twoMoves<2>(to, from, n);
        } else if (n == 1) {
            *to = *from;
        }
    }
    std::string_view readLine(int w);
    std::string_view readLineAcrossBlocks(int w);
    bool refill();
    const char* inputLine() const { return input_.data() + inputBegin_; }
    void take(size_t n) {
        inputBegin_ += n;
        recordOpen_ = false;
    }
    // Out of line, so that each record's copy stays short.
    [[gnu::noinline]] void drain();
    [[gnu::noinline]] Console& putPastBuffer(std::string_view text);
    // At least n free cells at the end of the pending output, for a field to
    // be written in place.
    char* room(size_t n) {
        if (n > free()) drain();
        return next_;
    }
    size_t free() const { return static_cast<size_t>(pendingEnd_ - next_); }
    Console& putField(std::string_view field, int w) {
        assert(field.size() == static_cast<size_t>(w));
        return put({field.data(), static_cast<size_t>(w)});
    }

    std::streambuf& in_;
    std::streambuf& out_;
    std::streambuf& err_;
    ColourTable colours_;
    FieldBuffer field_;
    FieldBuffer answer_;
    bool recordOpen_ = false;
    bool inputEnded_ = false;
    // Answers taken from the input stream as far as it has them, so that a
    // line is found and read where it lies; one more cell holds a NUL after
    // them, where a scan for a plain answer stops.
    std::array<char, (1 << 16) + 1> input_;
    size_t inputBegin_ = 0;
    size_t inputEnd_ = 0;
    // Records wait here until a read would wait for the user.
    // Half a megabyte: fewer and larger writes cost the kernel less for the
    // same output (the 20,000-computation session about 9 % less than with
    // 64 KiB, written to a file).
    static constexpr size_t kPendingSize = size_t{1} << 19;
    std::unique_ptr<char[]> pending_{new char[kPendingSize]};
    char* const pendingEnd_ = pending_.get() + kPendingSize;
    char* next_ = pending_.get();  // where the next cell goes
};

}  // namespace vantrosk

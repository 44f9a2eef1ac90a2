/*
 * Collects output in one block and takes input in another, and runs the prompts over both. Text
 * goes through put() into the pending cells and leaves by drain(); answers come in through
 * refill() and are used up by take(), which also marks the record as closed. The two sides meet in
 * refill(), which flushes before a read that may wait, so that a prompt is on the screen before
 * its answer is awaited. A view from readLine() points into the input or answer buffer and holds
 * only until the next read.
 */
#include "console/console.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <istream>
#include <ostream>

#include "console/fields.h"
#include "console/stream_error.h"

namespace vantrosk {
namespace {

constexpr std::string_view kOutput = "standard output";
constexpr std::string_view kError = "standard error";

// Hands text to a stream buffer that is not expected to fail; one that takes
// less than all of it, or cannot flush, has failed without saying why.
void send(std::streambuf& buf, std::string_view text, std::string_view name) {
    if (buf.sputn(text.data(), static_cast<std::streamsize>(text.size())) !=
        static_cast<std::streamsize>(text.size())) {
        throw StreamError{name, true, 0};
    }
}

// Text that send() handed over may still sit in the stream buffer, so a failing device may first
// show here.
void sync(std::streambuf& buf, std::string_view name) {
    if (buf.pubsync() != 0) throw StreamError{name, true, 0};
}

}  // namespace

// Earlier output is drained first to keep the order. A text larger than the whole buffer then goes
// straight out; any other now fits, so the call back to put() cannot come here again.
Console& Console::putPastBuffer(std::string_view text) {
    drain();
    if (text.size() > kPendingSize) {
        send(out_, text, kOutput);
        return *this;
    }
    return put(text);
}

void Console::drain() {
    const auto size = static_cast<size_t>(next_ - pending_.get());
    // Reset before sending: if send() throws, the same cells are not written again by a later
    // drain.
    next_ = pending_.get();
    send(out_, {pending_.get(), size}, kOutput);
}

// Writes runs of at most 32 blanks: 70 gives 32, 32 and 6.
Console& Console::wideX(int n) {
    for (; n > 0; n -= static_cast<int>(kBlanks.size())) {
        put(kBlanks.substr(0, static_cast<size_t>(std::min<int>(n, kBlanks.size()))));
    }
    return *this;
}

void Console::flush() {
    drain();
    sync(out_, kOutput);
}

Console::Console(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(*in.rdbuf()), out_(*out.rdbuf()), err_(*err.rdbuf()) {
    // readI() and readF() scan the input before anything has been taken, so the empty buffer needs
    // its NUL from the start.
    input_[0] = '\0';
}

// Takes what the input stream has buffered, once everything taken before is
// read. Scripted answers already there need no flush; a read that may have to
// wait, even for the rest of a line, shows everything first. False at the end
// of input.
bool Console::refill() {
    std::streamsize available = in_.in_avail();
    if (available <= 0) {
        flush();
        // sgetc() waits for a character without consuming it, so it is still there for sgetn()
        // below.
        if (in_.sgetc() == std::char_traits<char>::eof()) return false;
        available = in_.in_avail();
    }
    // One cell is held back for the NUL: of 65537 cells, at most 65536 are filled.
    const auto capacity = static_cast<std::streamsize>(input_.size() - 1);
    inputEnd_ = static_cast<size_t>(in_.sgetn(input_.data(), std::min(available, capacity)));
    inputBegin_ = 0;
    input_[inputEnd_] = '\0';
    return true;
}

std::string_view Console::readLine(int w) {
    assert(w > 0 && w <= kMaxFieldWidth);
    if (inputEnded_) throw EndOfInput{};
    const char* const line = inputLine();
    const auto* end = static_cast<const char*>(std::memchr(line, '\n', inputEnd_ - inputBegin_));
    // Also the way taken when the buffer is empty, as nothing is found in zero characters.
    if (end == nullptr) return readLineAcrossBlocks(w);
    const auto length = static_cast<size_t>(end - line);
    // take() moves the position but leaves the characters in place, so the view returned below
    // still reads them.
    take(length + 1);
    size_t kept = std::min(length, static_cast<size_t>(w));
    // A carriage return before the line end is not part of the answer.
    if (kept == length && kept > 0 && line[kept - 1] == '\r') --kept;
    return {line, kept};
}

// A line that the input taken so far does not hold whole: its first w
// characters are kept in the answer buffer while the rest comes.
std::string_view Console::readLineAcrossBlocks(int w) {
    const auto width = static_cast<size_t>(w);
    size_t kept = 0;
    size_t length = 0;
    for (;;) {
        // Input that ends after some characters makes them a last line without a line end; the
        // next read then throws. With no characters there is no answer, and this read throws.
        if (inputBegin_ == inputEnd_ && !refill()) {
            inputEnded_ = true;
            if (length == 0) throw EndOfInput{};
            break;
        }
        const char* const part = inputLine();
        const size_t available = inputEnd_ - inputBegin_;
        const auto* end = static_cast<const char*>(std::memchr(part, '\n', available));
        const size_t size = end ? static_cast<size_t>(end - part) : available;
        const size_t copied = std::min(size, width - kept);
        // Once the width is full this is 0, but length goes on counting, so that kept == length
        // below still means that the whole line was kept and a final carriage return is really its
        // end.
        std::memcpy(answer_.cells + kept, part, copied);
        kept += copied;
        length += size;
        take(size + (end ? 1 : 0));
        if (end) break;
    }
    if (kept == length && kept > 0 && answer_.cells[kept - 1] == '\r') --kept;
    recordOpen_ = false;
    return {answer_.cells, kept};
}

int32_t Console::readI(int w) {
    for (;;) {
        // A plain answer is read where it lies. When nothing is taken the position has not moved,
        // so readLine() starts on the same line; if that field is refused, the loop goes on with
        // the next one.
        if (const PlainAnswer<int32_t> plain = plainIntAnswer(inputLine(), w); plain.taken != 0) {
            take(plain.taken);
            return plain.value;
        }
        if (auto value = readIntField(readLine(w))) return *value;
    }
}

float Console::readF(int w, int d) {
    for (;;) {
        if (const PlainAnswer<float> plain = plainRealAnswer(inputLine(), w, d); plain.taken != 0) {
            take(plain.taken);
            return plain.value;
        }
        if (auto value = readRealField(readLine(w), d)) return *value;
    }
}

char Console::readA1() { return readCharField(readLine(1)); }

Console& Console::titleHead(std::string_view programName) {
    static constexpr FixedRecord kLine[] = {{'+', "Program "}};
    static constexpr auto kProgram = fixedRecords<kLine>();
    return rec(' ').cls().put(Colour::Green).records(kProgram).A(programName, 6).put(": ");
}

Console& Console::resultHead() { return rec(' ').cls().put(Colour::White).rec('+'); }

Console& Console::promptText(Lines lines) {
    // The records' room is made once, so that each line is only copied.
    const std::string_view cyan = colours_.written(Colour::Cyan);
    size_t size = controlBytes(' ').size() + cyan.size();
    // The 1 is the control byte, so '+' and ' ' must each give a single byte. Lines "AB" and "C"
    // after an eight-cell colour code need 1 + 8 + 3 + 2 = 14.
    for (std::string_view line : lines) size += 1 + line.size();
    // room() drains at most once and does not check again, so a larger prompt must not reach it.
    if (size > kPendingSize) return promptTextPastBuffer(lines);
    char* __restrict cells = room(size);
    const auto copy = [&](std::string_view text) {
        copyText(cells, text.data(), text.size());
        cells += text.size();
    };
    copy(controlBytes(' '));
    copy(cyan);
    // The first line stays on the line where the colour code was written; each later one starts a
    // new line.
    std::string_view control = controlBytes('+');
    for (std::string_view line : lines) {
        copy(control);
        copy(line);
        control = controlBytes(' ');
    }
    next_ = cells;
    recordOpen_ = true;
    return *this;
}

// Gives the same records as promptText(), but through put(), which may drain between them.
Console& Console::promptTextPastBuffer(Lines lines) {
    rec(' ').put(Colour::Cyan);
    char control = '+';
    for (std::string_view line : lines) {
        rec(control).put(line);
        control = ' ';
    }
    return *this;
}

Console& Console::promptValue(float current) { return rec(' ').F(current, 11, 5).put("- ").put(Colour::White); }

float Console::askValue(Lines lines, float current) {
    promptText(lines).promptValue(current);
    const float answer = readF(11, 5);
    // Zero means "keep", so this prompt cannot set a value to zero: with 2.5 current, an answer of
    // 0 gives 2.5.
    return answer != 0.0f ? answer : current;
}

float Console::askReynolds(Lines lines, float current) {
    promptText(lines).rec(' ').E(current, 11, 4).put("- ").put(Colour::White);
    const float answer = readF(11, 4);
    return answer != 0.0f ? answer : current;
}

int32_t Console::askDigit(Lines lines, int32_t current) {
    promptText(lines).rec(' ').put(" ").I(current, 1).put("- ").put(Colour::White);
    const int32_t answer = readI(1);
    return answer != 0 ? answer : current;
}

bool Console::confirmed() {
    static constexpr FixedRecord kLines[] = {
        {'+', "Input data OK? Yes<Enter>;"},
        {' ', "                   No <1>-"},
    };
    static constexpr auto kQuestion = fixedRecords<kLines>();
    rec(' ').put(Colour::Yellow).records(kQuestion).put(Colour::White);
    const int32_t answer = readI(1);
    // Any nonzero answer counts as no, not just the 1 that the prompt offers.
    return answer == 0;
}

int32_t Console::CHOICE() {
    static constexpr FixedRecord kLines[] = {
        {'+', "<Enter> for this subprogram;"},
        {' ', "    <1> for next subprogram-"},
        {' ', "    <2> for main menu- "},
        {' ', "    <3> for previous subprogram- "},
    };
    static constexpr auto kPrompt = fixedRecords<kLines>();
    rec(' ').put(Colour::Yellow).records(kPrompt).put(Colour::White);
    const int32_t answer = readI(1);
    // An answer outside the menu leads to the main menu: 7 gives 2.
    return (answer < 0 || answer > 3) ? kMainMenu : answer;
}

void Console::pause() {
    // An open record ends, then one empty line and the pause line.
    static constexpr std::string_view kPauseLine = "\n\nPress Enter to Continue.";
    // After a read the user's Enter has already ended the line, so one line feed leaves the empty
    // line; an open record needs another to end it.
    put(recordOpen_ ? kPauseLine : kPauseLine.substr(1));
    recordOpen_ = true;
    readLine(1);
}

void Console::pauseWithMessage(std::string_view message) {
    // Pending output goes first, or the message could appear ahead of the records written before
    // it.
    flush();
    send(err_, "\n", kError);
    send(err_, message, kError);
    sync(err_, kError);
    // The message is sent without a line end, so it counts as an open record that pause() must
    // end.
    recordOpen_ = true;
    pause();
}

}  // namespace vantrosk

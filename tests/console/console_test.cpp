// The console: records and their carriage control, the colour table, line
// reading, the dialogue idioms and when output is flushed. Driven over string
// streams, or over stream buffers that model a terminal where the order of
// flushes matters.
#include "console/console.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/stream_error.h"
#include "support/console_fixture.h"

namespace vantrosk {
namespace {

using namespace std::string_literals;

// Colour codes as they reach the console: the NUL cells become blanks.
const std::string kRed = "\x1b[31m   ";
const std::string kGreen = "\x1b[32m   ";
const std::string kYellow = "\x1b[33m   ";
const std::string kCyan = "\x1b[36m   ";
const std::string kWhite = "\x1b[37m   ";
// Same width as a colour code: five bytes of escape sequence and three blanks make eight cells, so
// blanking the colours does not shift the text that follows.
const std::string kBlankCode = "        ";
// Not padded to eight cells, and not part of the colour table, so it is still written after the
// table is blanked.
const std::string kClear = "\x1b[2J";

// The navigation prompt with the given codes in place of yellow and white.
std::string navigationPrompt(const std::string& yellow, const std::string& white) {
    // The colour code gets a record of its own and the text then returns to the start of that line
    // with "\r". The closing code comes after the last line with no line end, so the cursor stays
    // beside the prompt.
    return "\n" + yellow + "\r<Enter> for this subprogram;" + "\n    <1> for next subprogram-" +
           "\n    <2> for main menu- " + "\n    <3> for previous subprogram- " + white;
}

// Built from kYellow and kWhite, which must stay defined above it: namespace strings in one file
// are initialised from top to bottom.
const std::string kConfirmationPrompt =
    "\n" + kYellow + "\rInput data OK? Yes<Enter>;" + "\n                   No <1>-" + kWhite;

const std::string kPauseLine = "Press Enter to Continue.";

using Dialogue = testing_support::ScriptedConsole;

// ---- Records ---------------------------------------------------------------

TEST(Records, CarriageControlComesBeforeTheTextAndNothingEndsARecord) {
    Dialogue d("");
    // The control character is turned into what moves to the new record: ' ' gives "\n", '0' gives
    // "\n\n" and '+' gives "\r". Since a record writes nothing at its end, the output stops right
    // after "|".
    d.con.rec(' ').put("one").rec('0').put("two").rec('+').put("three").rec(' ').X(3).put("|");
    EXPECT_EQ(d.shown(), "\none\n\ntwo\rthree\n   |");
}

TEST(Records, FieldsWriteTheirEditedForms) {
    Dialogue d("");
    // The exponent form does not carry over to the fields after it.
    d.con.rec(' ').E(12345.6f, 15, 4).F(2.5f, 11, 5).I(7, 3).A("GLBVLV  ", 6).X(2).put(Colour::Red);
    EXPECT_EQ(d.shown(), "\n     1.2346E+04    2.50000  7GLBVLV  " + kRed);
}

TEST(Records, TitleAndResultHeads) {
    Dialogue d("");
    d.con.titleHead("GLBVLV  ").put("Globe valve");
    // Only six characters of the name are shown, so LONGNAME becomes LONGNA and the padding of
    // "GLBVLV  " disappears.
    d.con.titleHead("LONGNAME").put("x");
    d.con.resultHead().put("Results");
    EXPECT_EQ(d.shown(), "\n" + kClear + kGreen + "\rProgram GLBVLV: Globe valve" +  //
                             "\n" + kClear + kGreen + "\rProgram LONGNA: x" +        //
                             "\n" + kClear + kWhite + "\rResults");
}

// ---- Colour table ----------------------------------------------------------

TEST(Colours, EveryCodeIsWrittenWithAllEightCellsNulsAsBlanks) {
    // Codes count from 1, so code n is entry n - 1 and red, code 7, is the seventh. The loop below
    // indexes without a check, so the list needs an entry for each code up to kCodes.
    const std::vector<std::string> expected = {
        "\x1b[ m    ", "\x1b[4m    ", "\x1b[5m    ", "\x1b[7m    ", "\x1b[8m    ", "\x1b[30m   ", "\x1b[31m   ",
        "\x1b[32m   ", "\x1b[33m   ", "\x1b[34m   ", "\x1b[35m   ", "\x1b[36m   ", "\x1b[37m   ", "        ",
    };
    ColourTable table;
    EXPECT_TRUE(table.coloursOn());
    for (int code = 1; code <= ColourTable::kCodes; ++code) {
        EXPECT_EQ(table.written(code), expected[static_cast<size_t>(code - 1)]) << "code " << code;
    }
    // Ties the named colours to the same table, so a changed enumerator shows up even when the
    // table itself is right.
    EXPECT_EQ(table.written(Colour::Red), kRed);
    EXPECT_EQ(table.written(Colour::Green), kGreen);
    EXPECT_EQ(table.written(Colour::Yellow), kYellow);
    EXPECT_EQ(table.written(Colour::Magenta), "\x1b[35m   ");
    EXPECT_EQ(table.written(Colour::Cyan), kCyan);
    EXPECT_EQ(table.written(Colour::White), kWhite);
}

TEST(Colours, BlankingTurnsEveryCodeIntoEightBlankCellsButNotTheClearCode) {
    ColourTable table;
    table.blank();
    EXPECT_FALSE(table.coloursOn());
    for (int code = 1; code <= ColourTable::kCodes; ++code) EXPECT_EQ(table.written(code), kBlankCode) << code;

    // Runs the blanked table through a whole screen. The empty answer reads as 0, which is kThis,
    // and the expected text has eight blanks at each place where a colour code would stand.
    Dialogue d("\n");
    d.con.colours().blank();
    d.con.titleHead("ZPRESS").put("Elevation");
    EXPECT_EQ(d.con.CHOICE(), kThis);
    EXPECT_EQ(d.shown(),
              "\n" + kClear + kBlankCode + "\rProgram ZPRESS: Elevation" + navigationPrompt(kBlankCode, kBlankCode));
}

TEST(Colours, TwoConsolesKeepTheirOwnTables) {
    Dialogue plain(""), coloured("");
    // The table belongs to the console: blanking one must not reach the other, as it would if the
    // table were shared.
    plain.con.colours().blank();
    EXPECT_FALSE(plain.con.colours().coloursOn());
    EXPECT_TRUE(coloured.con.colours().coloursOn());
}

// ---- Reading lines ---------------------------------------------------------

// Each input is followed by the line "9." and then the end of input: the read
// under test must leave exactly that line for the next read.
struct LineCase {
    // Failure messages print this name and not the input, which can be over a megabyte long.
    std::string name;
    std::string input;
    float expected;
};

std::vector<LineCase> lineCases() {
    // The field is 11 characters with 5 implied decimals. "2" has no point, so it is 2 / 100000 =
    // 0.00002; "123456789012.5" is cut to 12345678901 before its point and gives 123456.78901. In
    // the row of bad lines "x" and "1.." are refused, but "," is accepted as 0, which is why that
    // row expects 0. The NUL rows need the s suffix, or the string would end at the NUL.
    std::vector<LineCase> cases = {
        {"empty line", "\n", 0.0f},
        {"implied decimals", "2\n", 0.00002f},
        {"only the first eleven characters count", "123456789012.5\n", 123456.78901f},
        {"letters past the field are ignored", "1.500000000xyz\n", 1.5f},
        {"letters inside the field are read again", "12.5abc\n3.\n", 3.0f},
        {"every bad line is read again", "x\n1..\n,\n", 0.0f},
        {"CRLF reads like LF", "2.5\r\n", 2.5f},
        {"CRLF after an empty answer", "\r\n", 0.0f},
        {"CRLF after a full field", "12345678901\r\n", 123456.78901f},
        {"NUL byte is an input error", "2\0.5\n3.\n"s, 3.0f},
        {"lone NUL byte is an input error", "\0\n4.\n"s, 4.0f},
    };
    // 1 << 20 is 1048576 characters. In the first two rows below the tail lies wholly or mostly
    // past the field and must be dropped; in the third, the x is the fourth character, so the line
    // is refused and all of it has to be skipped before "6." is read.
    const std::string megabyte(1 << 20, 'x');
    cases.push_back({"megabyte line reads as its first eleven characters", "1.500000000" + megabyte + "\n", 1.5f});
    cases.push_back({"megabyte of blanks", "2.5" + std::string(1 << 20, ' ') + "\n", 2.5f});
    cases.push_back({"megabyte with the error inside the field", "1.5x" + megabyte + "\n6.\n", 6.0f});
    return cases;
}

TEST(ReadingLines, RealFieldTakesOneLineAndLeavesTheNext) {
    for (const LineCase& c : lineCases()) {
        Dialogue d(c.input + "9.\n");
        EXPECT_EQ(d.con.readF(11, 5), c.expected) << c.name;
        // "9." has its own point, so the implied decimals do not apply. Any other result means the
        // first read took too much or too little, and the end of input on the third read shows
        // that nothing is left over.
        EXPECT_EQ(d.con.readF(11, 5), 9.0f) << c.name;
        EXPECT_THROW(d.con.readF(11, 5), EndOfInput) << c.name;
        // Nothing is shown on an input error.
        EXPECT_EQ(d.shown(), "") << c.name;
    }
}

TEST(ReadingLines, IntegerAndCharacterFields) {
    struct Case {
        std::string input;
        int w;
        int32_t expected;
    };
    // The width decides what can be wrong: "1." is refused at width 2, but "7." at width 1 is 7
    // because the point is never looked at. A carriage return before the line end is not part of
    // the field, so "5\r\n" at width 2 is 5. A lone "-" counts as 0.
    const std::vector<Case> ints = {
        {"12\n", 1, 1},    {"1.\n7\n", 2, 7}, {"7.\n", 1, 7},   {"1\r\n", 1, 1},    {"\r\n", 1, 0},
        {"12\r\n", 2, 12}, {"5\r\n", 2, 5},   {"q\n3\n", 1, 3}, {"\0\n2\n"s, 1, 2}, {"-\n", 1, 0},
    };
    for (const Case& c : ints) {
        Dialogue d(c.input);
        EXPECT_EQ(d.con.readI(c.w), c.expected) << "I" << c.w << " of '" << c.input << "'";
        // Catches characters left behind by a narrow field: "12" at width 1 gives 1, and the 2
        // must not answer the next read.
        EXPECT_THROW(d.con.readI(c.w), EndOfInput) << "I" << c.w << " of '" << c.input << "'";
    }

    struct CharCase {
        std::string input;
        char expected;
    };
    // The first character is taken as it is: case is kept, a leading blank is the answer itself
    // and is not skipped, and an empty line reads as a blank.
    const std::vector<CharCase> chars = {{"\n", ' '}, {"\r\n", ' '}, {"quit\n", 'q'}, {"Q\r\n", 'Q'}, {" q\n", ' '}};
    for (const CharCase& c : chars) {
        Dialogue d(c.input);
        EXPECT_EQ(d.con.readA1(), c.expected) << "A1 of '" << c.input << "'";
        EXPECT_THROW(d.con.readA1(), EndOfInput) << "A1 of '" << c.input << "'";
    }
}

TEST(ReadingLines, EndOfInputEndsEveryRead) {
    {
        // A fresh console for each block, because once the end of input has been seen every later
        // read throws, whatever it asks for.
        Dialogue d("");
        EXPECT_THROW(d.con.readI(1), EndOfInput);
    }
    {
        // Bad lines up to the end of input do not loop.
        Dialogue d("abc\n1..\n");
        EXPECT_THROW(d.con.readF(11, 5), EndOfInput);
    }
    {
        // A last line without a line end still counts.
        Dialogue d("2.5");
        EXPECT_EQ(d.con.readF(11, 5), 2.5f);
        EXPECT_THROW(d.con.readF(11, 5), EndOfInput);
    }
    {
        Dialogue d("");
        EXPECT_THROW(d.con.pause(), EndOfInput);
    }
    {
        Dialogue d("");
        EXPECT_THROW(d.con.CHOICE(), EndOfInput);
    }
}

// ---- Value prompts ---------------------------------------------------------

TEST(ValuePrompt, WritesTextCurrentValueAndWhite) {
    Dialogue d("\n");
    EXPECT_EQ(d.con.askValue({"Enter the diameter,", "d1 (inches)"}, 3.5f), 3.5f);
    // The first text line follows the colour on its line through "\r", and later lines are records
    // of their own. The current value is written in 11 cells with 5 decimals, then "- " and white,
    // so the answer is typed in white.
    EXPECT_EQ(d.shown(), "\n" + kCyan + "\rEnter the diameter," + "\nd1 (inches)" + "\n    3.50000- " + kWhite);
}

TEST(ValuePrompt, ZeroKeepsTheCurrentValue) {
    struct Case {
        std::string answers;
        float expected;
    };
    // Zero stands for "keep", so a value of 0 cannot be entered here. An exponent works on top of
    // the implied decimals: "2E1" is 0.00002 * 10 = 0.0002, while "2.E1" is 20. Blanks inside the
    // field are skipped (" 1 2.5" is 12.5), and a signed exponent needs no E ("1.5+3" is 1500).
    const std::vector<Case> cases = {
        {"\n", 3.5f},         {"0\n", 3.5f},           {"0.0\n", 3.5f},       {"-0\n", 3.5f},
        {"+\n", 3.5f},        {"-\n", 3.5f},           {".\n", 3.5f},         {"   \n", 3.5f},
        {"\r\n", 3.5f},       {"2\n", 0.00002f},       {"2.\n", 2.0f},        {"2.E1\n", 20.0f},
        {"2E1\n", 0.0002f},   {" 1 2.5\n", 12.5f},     {"-1.\n", -1.0f},      {"0.000001\n", 0.000001f},
        {"1.5+3\n", 1500.0f}, {"12.5abc\n4.\n", 4.0f}, {"12.5abc\n\n", 3.5f}, {"123456789012.5\n", 123456.78901f},
    };
    for (const Case& c : cases) {
        Dialogue d(c.answers);
        EXPECT_EQ(d.con.askValue({"Value"}, 3.5f), c.expected) << "answers '" << c.answers << "'";
        // The prompt is written once, however many lines are read.
        EXPECT_EQ(d.shown(), "\n" + kCyan + "\rValue\n    3.50000- " + kWhite) << "answers '" << c.answers << "'";
    }
}

TEST(ValuePrompt, ReynoldsNumberShownInExponentFormAndReadWithFourDecimals) {
    struct Case {
        std::string answers;
        float expected;
    };
    // Four implied decimals here, against five in askValue: "25" is 25 / 10000 = 0.0025. A user
    // who leaves out the point gets a far smaller number, as "2.5E5" beside it shows.
    const std::vector<Case> cases = {
        {"\n", 1.0e5f}, {"0\n", 1.0e5f}, {"25\n", 0.0025f}, {"2.5E5\n", 250000.0f}, {"x\n3.E4\n", 30000.0f},
    };
    for (const Case& c : cases) {
        Dialogue d(c.answers);
        EXPECT_EQ(d.con.askReynolds({"Reynolds number, Re"}, 1.0e5f), c.expected) << "answers '" << c.answers << "'";
        EXPECT_EQ(d.shown(), "\n" + kCyan + "\rReynolds number, Re\n 1.0000E+05- " + kWhite);
    }
}

TEST(ValuePrompt, DigitChoiceKeepsCurrentOnZero) {
    struct Case {
        std::string answers;
        int32_t expected;
    };
    // One character is read, so "23" is 2. The digit is not checked against the lines offered: "9"
    // comes back as 9 with two choices shown, and refusing it is up to the caller.
    const std::vector<Case> cases = {
        {"\n", 1}, {"0\n", 1}, {"2\n", 2}, {"23\n", 2}, {"x\n3\n", 3}, {"9\n", 9},
    };
    for (const Case& c : cases) {
        Dialogue d(c.answers);
        EXPECT_EQ(d.con.askDigit({"<1> Circular crossection", "<2> Rectangular crossection"}, 1), c.expected)
            << "answers '" << c.answers << "'";
        EXPECT_EQ(d.shown(), "\n" + kCyan + "\r<1> Circular crossection\n<2> Rectangular crossection\n 1- " + kWhite);
    }
}

// ---- Confirmation and navigation --------------------------------------------

TEST(Confirmation, OnlyZeroGoesOnAnythingElseGoesBack) {
    struct Case {
        std::string answers;
        bool goOn;
    };
    // The answer is a one-digit field, so "10" is 1 and goes back, and "-" is 0 and goes on.
    // Letters are neither yes nor no: the line is dropped and the next one decides, with no second
    // prompt.
    const std::vector<Case> cases = {
        {"\n", true},   {"0\n", true},  {"\r\n", true},  {"-\n", true},   {"1\n", false},
        {"2\n", false}, {"9\n", false}, {"10\n", false}, {"x\n\n", true}, {"y\n1\n", false},
    };
    for (const Case& c : cases) {
        Dialogue d(c.answers);
        EXPECT_EQ(d.con.confirmed(), c.goOn) << "answers '" << c.answers << "'";
        EXPECT_EQ(d.shown(), kConfirmationPrompt) << "answers '" << c.answers << "'";
    }
}

TEST(Navigation, AnswersOutsideZeroToThreeMeanMainMenu) {
    struct Case {
        std::string answers;
        int32_t expected;
    };
    // A single digit is read: "13" is 1 and means next, while "-1" is cut to "-", which is 0 and
    // means this subprogram again.
    const std::vector<Case> cases = {
        {"\n", kThis},         {"0\n", kThis},      {"1\n", kNext},       {"2\n", kMainMenu}, {"3\n", kPrevious},
        {"4\n", kMainMenu},    {"7\n", kMainMenu},  {"9\n", kMainMenu},   {"13\n", kNext},    {"-1\n", kThis},
        {"a\n3\n", kPrevious}, {"a\nb\n\n", kThis}, {"3\r\n", kPrevious},
    };
    for (const Case& c : cases) {
        Dialogue d(c.answers);
        EXPECT_EQ(d.con.CHOICE(), c.expected) << "answers '" << c.answers << "'";
        // A letter is read again without a new prompt.
        EXPECT_EQ(d.shown(), navigationPrompt(kYellow, kWhite)) << "answers '" << c.answers << "'";
    }
}

// ---- Pauses ----------------------------------------------------------------

TEST(Pause, EndsAnOpenRecordLeavesOneEmptyLineAndIgnoresTheAnswer) {
    // The NUL would be an input error in a field, but a pause drops the line without reading a
    // field from it. The s suffix keeps the text after the NUL in the input.
    Dialogue d("anything \0at all 123\n5\n"s);
    d.con.resultHead().put("K = ").F(0.5f, 11, 5).put(Colour::Yellow);
    d.con.pause();
    // Two line ends follow the yellow code: the first ends the open record, the second makes the
    // empty line.
    EXPECT_EQ(d.shown(), "\n" + kClear + kWhite + "\rK =     0.50000" + kYellow + "\n\n" + kPauseLine);
    // The pause took exactly one line.
    EXPECT_EQ(d.con.readI(1), 5);
}

TEST(Pause, AfterAnAnswerNoRecordIsOpen) {
    Dialogue d("1\n\n");
    d.con.rec(' ').put("Prompt- ");
    EXPECT_EQ(d.con.readI(1), 1);
    d.con.pause();
    // The user's Enter has already moved the terminal to a new line, so one line end is enough for
    // the empty line, where an open record takes two.
    EXPECT_EQ(d.shown(), "\nPrompt- \n" + kPauseLine);
}

TEST(Pause, MessageGoesToTheErrorStreamOnItsOwnLine) {
    Dialogue d("\n");
    d.con.rec(' ').put(Colour::Red).rec(' ').put("In FFTURB: Error returned from LGRNG.").put(Colour::Yellow);
    d.con.pauseWithMessage("In FFTURB at 0011.");
    // The message starts with its own "\n", which ends the record left open on standard output,
    // and has no line end after it. Hence the two line ends on standard output: one for the
    // message line, one for the empty line.
    EXPECT_EQ(d.err.str(), "\nIn FFTURB at 0011.");
    // Standard output ends the message line, then leaves one empty line.
    EXPECT_EQ(d.shown(), "\n" + kRed + "\nIn FFTURB: Error returned from LGRNG." + kYellow + "\n\n" + kPauseLine);
}

TEST(Pause, MessageRightAfterAnAnswerStillEndsTheMessageLine) {
    Dialogue d("1\n\n");
    EXPECT_EQ(d.con.readI(1), 1);
    d.con.pauseWithMessage("In ORFENT at 0011.");
    EXPECT_EQ(d.err.str(), "\nIn ORFENT at 0011.");
    // No record was open after the answer, yet two line ends are written, one more than a plain
    // pause would, because the message has left its own line open.
    EXPECT_EQ(d.shown(), "\n\n" + kPauseLine);
}

// ---- Flushing --------------------------------------------------------------

// A terminal shared by standard output and standard error: standard output
// reaches it only when flushed, standard error at once.
struct Terminal {
    // Text from both streams in the order it became visible, which is what the ordering tests
    // compare.
    std::string seen;
};

// Holds back what it is given until sync, so a missing flush shows up as text missing from the
// terminal.
class ScreenBuf : public std::streambuf {
public:
    explicit ScreenBuf(Terminal& terminal) : terminal_(terminal) {}
    const std::string& pending() const { return pending_; }
    int syncs() const { return syncs_; }

protected:
    // No put area is set, so single characters arrive here one at a time. The end-of-file value is
    // not a character and must not be stored, and the return has to differ from it or the stream
    // would count the write as failed.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<size_t>(n));
        return n;
    }
    // Reached when the stream is flushed. A sync with nothing pending is counted too, so syncs()
    // counts flushes and not the text they moved.
    int sync() override {
        terminal_.seen += pending_;
        pending_.clear();
        ++syncs_;
        return 0;
    }

private:
    Terminal& terminal_;
    std::string pending_;
    int syncs_ = 0;
};

// Has no buffer of its own: text goes straight to the terminal, so a message written before
// standard output is flushed would land ahead of it.
class ErrorBuf : public std::streambuf {
public:
    explicit ErrorBuf(Terminal& terminal) : terminal_(terminal) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) terminal_.seen += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        terminal_.seen.append(s, static_cast<size_t>(n));
        return n;
    }

private:
    Terminal& terminal_;
};

// A keyboard: nothing is read ahead, so every piece of input it hands over
// has to be waited for. Each wait notes what the terminal showed at that
// moment. An empty piece is a Ctrl-D at the start of a line: the end of input
// once, after which a terminal would hand over more.
class KeyboardBuf : public std::streambuf {
public:
    KeyboardBuf(std::vector<std::string> lines, const Terminal& terminal)
        : lines_(std::move(lines)), terminal_(terminal) {}
    // One entry for each piece waited for, a Ctrl-D included. Running past the end of the script
    // adds none.
    const std::vector<std::string>& seenAtWaits() const { return seenAtWaits_; }
    size_t piecesTaken() const { return next_; }

protected:
    // Called when the current piece is used up, so it is safe to replace current_ here. What the
    // terminal shows is noted before the piece is handed over, the moment at which a user would be
    // looking at the screen.
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        seenAtWaits_.push_back(terminal_.seen);
        if (lines_[next_].empty()) {
            // Moving on makes this end of input happen once: a console that asked again would get
            // the next piece.
            ++next_;
            return traits_type::eof();
        }
        current_ = lines_[next_++];
        // The read pointers point into current_, so it must stay unchanged until the piece has
        // been read.
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::vector<std::string> lines_;
    const Terminal& terminal_;
    size_t next_ = 0;
    std::string current_;
    std::vector<std::string> seenAtWaits_;
};

// The order of the members matters: they are built from top to bottom, so the terminal exists
// before the buffers that refer to it, the buffers before their streams, and the streams before
// the console.
struct LiveConsole {
    explicit LiveConsole(std::vector<std::string> lines) : keyboard(std::move(lines), terminal) {}
    Terminal terminal;
    ScreenBuf screen{terminal};
    ErrorBuf errors{terminal};
    KeyboardBuf keyboard;
    std::istream in{&keyboard};
    std::ostream out{&screen};
    std::ostream err{&errors};
    Console con{in, out, err};
};

TEST(Flushing, RecordsAloneAreNotFlushed) {
    LiveConsole live({});
    for (int i = 0; i < 100; ++i) live.con.rec(' ').put("a record").F(1.0f, 11, 5).put(Colour::White);
    // A hundred records with no read between them must not cause a single flush.
    EXPECT_EQ(live.screen.syncs(), 0);
    EXPECT_EQ(live.terminal.seen, "");
}

TEST(Flushing, EverythingIsShownBeforeWaitingForAnAnswer) {
    LiveConsole live({"x\n", "4\n", "\n"});
    EXPECT_EQ(live.con.CHOICE(), kMainMenu);
    live.con.resultHead().put("Done").put(Colour::Yellow);
    live.con.pause();
    const std::string prompt = navigationPrompt(kYellow, kWhite);
    const std::string result = "\n" + kClear + kWhite + "\rDone" + kYellow + "\n\n" + kPauseLine;
    // The terminal's text adds up over the waits. "x" is refused and read again, so the second
    // wait shows the same prompt and not two of them; the third, in the pause, shows the result
    // after it.
    const std::vector<std::string> expected = {prompt, prompt, prompt + result};
    EXPECT_EQ(live.keyboard.seenAtWaits(), expected);
}

TEST(Flushing, APromptIsShownWhileTheRestOfItsAnswerIsAwaited) {
    // The answer to one read and the start of the next come in one piece.
    LiveConsole live({"\n4", "\n"});
    EXPECT_EQ(live.con.readI(1), 0);
    EXPECT_EQ(live.con.CHOICE(), kMainMenu);
    const std::vector<std::string> expected = {"", navigationPrompt(kYellow, kWhite)};
    EXPECT_EQ(live.keyboard.seenAtWaits(), expected);
}

TEST(EndOfInput, OnceSeenEndsEveryLaterRead) {
    // At a terminal, "1" and Ctrl-D hand over a line without its end; the
    // next Ctrl-D ends the input, and whatever the terminal would give after
    // it is never read.
    LiveConsole live({"1", "", "2\n"});
    EXPECT_EQ(live.con.readI(1), 1);
    EXPECT_THROW(live.con.readI(1), EndOfInput);
    EXPECT_THROW(live.con.pause(), EndOfInput);
    // The "1" and the Ctrl-D are taken, and "2\n" is still there after both later reads have
    // thrown.
    EXPECT_EQ(live.keyboard.piecesTaken(), 2u);
}

TEST(Flushing, OutputIsShownBeforeTheErrorStreamMessage) {
    LiveConsole live({"\n"});
    live.con.rec(' ').put(Colour::Red).rec(' ').put("In LGRNG: x out of range.").put(Colour::Yellow);
    live.con.pauseWithMessage("In LGRNG at 0011.");
    // Brings out anything still held back, so the last check, which compares the first wait with
    // the final text, fails if part of the output came too late.
    live.con.flush();
    EXPECT_EQ(live.terminal.seen, "\n" + kRed + "\nIn LGRNG: x out of range." + kYellow +  //
                                      "\nIn LGRNG at 0011." + "\n\n" + kPauseLine);
    // The next line takes element 0, so an empty list has to stop the test here.
    ASSERT_EQ(live.keyboard.seenAtWaits().size(), 1u);
    EXPECT_EQ(live.keyboard.seenAtWaits()[0], live.terminal.seen);
}

// ---- Failed streams --------------------------------------------------------

// A stream that takes nothing, as a full disk would, without saying why.
class RefusingBuf : public std::streambuf {
protected:
    // Taking 0 of the characters offered is a short write, which makes the stream set its bad bit.
    // Nothing is thrown by the buffer itself, so the console has to look at the stream's state.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(FailedStreams, AWriteThatIsNotTakenIsAnError) {
    struct Case {
        const char* name;
        bool refuseOutput;
        std::string_view stream;
    };
    const Case cases[] = {{"output", true, "standard output"}, {"error stream", false, "standard error"}};
    for (const Case& c : cases) {
        // Built anew for each case, since a stream that has failed stays failed.
        RefusingBuf refusing;
        std::istringstream in("\n");
        std::ostringstream out, err;
        std::ostream refused(&refusing);
        // One of the two output streams refuses and the other is an ordinary string stream, so the
        // name in the error must come from the stream that failed.
        Console con(in, c.refuseOutput ? refused : out, c.refuseOutput ? err : refused);
        try {
            con.rec(' ').put("text");
            // With the error stream refusing, the record above goes through and the message is
            // what fails. The input holds a line for the pause, so running out of input cannot be
            // what ends the case.
            con.pauseWithMessage("In FFTURB at 0011.");
            // Reached when neither call has thrown; without it a write lost in silence would pass
            // the test.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const StreamError& failure) {
            EXPECT_EQ(failure.stream, c.stream) << c.name;
            EXPECT_TRUE(failure.writing) << c.name;
            EXPECT_EQ(failure.message(), "cannot write " + std::string(c.stream)) << c.name;
        }
    }
}

}  // namespace
}  // namespace vantrosk

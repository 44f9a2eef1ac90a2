// ADPANL: the framed panel must stay 79 columns wide on the screen with
// colours on and off, show six characters of the name, and pause.
#include "program/panel.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/console_fixture.h"

namespace vantrosk {
namespace {

const std::string kClear = "\x1b[2J";

std::string repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

// One line of the screen as a terminal shows it: a carriage return goes back
// to the first column and later text overwrites; an escape sequence
// "ESC [ ... m" or "ESC [2J" takes no column; a UTF-8 character, a blank or
// a NUL takes one.
struct ScreenLine {
    // The bytes as written, escape codes included, while cells holds one string for each column,
    // so a character of several bytes still counts once.
    std::string raw;
    std::vector<std::string> cells;
    int columns() const { return static_cast<int>(cells.size()); }
    std::string text() const {
        std::string s;
        for (const std::string& cell : cells) s += cell;
        return s;
    }
};

// Walks the bytes with column as the cursor. Column never exceeds the number of cells, as it grows
// by one with each cell and otherwise drops to 0; a cell added at the end therefore lands at the
// cursor. "ab\rc" gives the cells c and b, two columns.
ScreenLine render(const std::string& raw) {
    ScreenLine line{raw, {}};
    size_t column = 0;
    for (size_t i = 0; i < raw.size();) {
        const auto byte = static_cast<unsigned char>(raw[i]);
        if (byte == '\r') {
            column = 0;
            ++i;
            continue;
        }
        if (byte == 0x1b) {
            EXPECT_EQ(raw.substr(i + 1, 1), "[") << "bare ESC in " << raw;
            // The sequence ends at the first byte from 0x40 to 0x7e; digits lie below that range.
            // For "\x1b[32m" the scan stops at the m and i moves on by five bytes. Without a final
            // byte, i passes the end and the loop stops.
            size_t end = i + 2;
            while (end < raw.size() && (raw[end] < 0x40 || raw[end] > 0x7e)) ++end;
            EXPECT_TRUE(end < raw.size() && (raw[end] == 'm' || raw[end] == 'J')) << "odd escape in " << raw;
            i = end + 1;
            continue;
        }
        // The first byte of a UTF-8 character tells its length. The frame's vertical bar starts
        // with 0xe2, so its three bytes become one cell; counted by bytes, every framed line would
        // look too wide.
        const size_t length = byte < 0x80 ? 1 : byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
        const std::string cell = raw.substr(i, length);
        if (column < line.cells.size()) {
            line.cells[column] = cell;
        } else {
            line.cells.push_back(cell);
        }
        ++column;
        i += length;
    }
    return line;
}

// Text after the last newline is a line as well, which is how the pause's prompt gets its place in
// the list.
std::vector<ScreenLine> screenLines(const std::string& output) {
    std::vector<ScreenLine> lines;
    std::istringstream stream(output);
    for (std::string raw; std::getline(stream, raw);) lines.push_back(render(raw));
    return lines;
}

// The panel shown once on a console with colours on or off.
struct PanelRun : testing_support::ScriptedConsole {
    PanelRun(bool coloursOn, const std::string& name, const std::string& answers = "\n") : ScriptedConsole(answers) {
        // Has to come before the panel is written, since the codes go out along with its text.
        if (!coloursOn) con.colours().blank();
        ADPANL(con, name);
        output = shown();
        lines = screenLines(output);
    }
    std::string output;
    std::vector<ScreenLine> lines;
};

// The panel's lines: an empty line before the top border, the seventeen
// framed lines, then the pause's empty line and its text.
constexpr int kTop = 1;
// Indexes into PanelRun::lines, where 0 is the empty line before the frame.
constexpr int kOrder = 2;
constexpr int kWrite = 10;
constexpr int kAlso = 12;
constexpr int kBottom = 17;
// The horizontal rules inside the frame. They end in joining characters instead of the vertical
// bar, so the check of the sides leaves them out.
constexpr int kSeparators[] = {9, 11, 14};

bool isSeparator(int k) {
    for (int separator : kSeparators)
        if (k == separator) return true;
    return false;
}

const std::string kVertical = "\u2551";
const std::string kDoubleBar = "\u2550";

// Comes to 79 columns only for a name of six characters: 1 + 1 + 6 + 1 + 69 + 1.
std::string topBorder(const std::string& shownName) {
    return "\u2554" + kDoubleBar + shownName + kDoubleBar + repeat(kDoubleBar, 69) + "\u2557";
}

// The parameter is true for colours on, false for colours blanked.
class Panel : public testing::TestWithParam<bool> {};

TEST_P(Panel, EveryFramedLineIsSeventyNineColumns) {
    const PanelRun run(GetParam(), "TUBMEN  ");
    // One empty line, 17 framed lines, and the pause's two lines make 20. It is an ASSERT because
    // the indexes below would otherwise run past the end.
    ASSERT_EQ(run.lines.size(), 20u) << run.output;
    EXPECT_EQ(run.lines[0].raw, "");
    for (int k = kTop; k <= kBottom; ++k) {
        const ScreenLine& line = run.lines[static_cast<size_t>(k)];
        EXPECT_EQ(line.columns(), 79) << "line " << k << ": " << line.text();
    }
    EXPECT_EQ(run.lines[kTop].text(), topBorder("TUBMEN"));
    EXPECT_EQ(run.lines[kBottom].text(), "\u255A" + repeat(kDoubleBar, 77) + "\u255D");
    for (int k : kSeparators) {
        EXPECT_EQ(run.lines[static_cast<size_t>(k)].text(), "\u255F" + repeat("\u2500", 77) + "\u2562") << "line " << k;
    }
    // Starts below the top border and stops before the bottom one, as both have corners at their
    // ends.
    for (int k = kOrder; k < kBottom; ++k) {
        if (isSeparator(k)) continue;
        const std::vector<std::string>& cells = run.lines[static_cast<size_t>(k)].cells;
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), kVertical) << "line " << k;
        EXPECT_EQ(cells.back(), kVertical) << "line " << k;
    }
    // The text has 18 characters, and with 59 blanks it fills the 77 columns between the bars.
    EXPECT_EQ(run.lines[kAlso].text(), kVertical + " Also on diskette:" + std::string(59, ' ') + kVertical);
    // The cells of the codes go out as blanks, never as NUL bytes.
    EXPECT_EQ(run.output.find('\0'), std::string::npos);
}

TEST_P(Panel, ClearScreenComesFirstAndThePauseReadsOneLine) {
    PanelRun run(GetParam(), "VNTMEN  ", "typed before Enter\n5\n");
    // Blanked, the five characters of the code turn into blanks, so the record keeps its length of
    // eight. The carriage return after it lets the top border overwrite those columns, which would
    // otherwise push the border to the right.
    const std::string green = GetParam() ? "\x1b[32m   " : "        ";
    EXPECT_TRUE(run.output.starts_with("\n" + kClear + green + "\r")) << run.output.substr(0, 20);
    EXPECT_TRUE(run.output.ends_with("\u255D\n\nPress Enter to Continue.")) << run.output;
    EXPECT_EQ(run.err.str(), "");
    // The pause took its line whole, including the text before Enter, so the next read finds the
    // 5.
    EXPECT_EQ(run.con.readI(1), 5);
}

TEST_P(Panel, ShowsOnlyTheFirstSixCharactersOfTheName) {
    struct Case {
        std::string name;
        std::string shown;
    };
    // Padding blanks are not shown, and longer names are cut: PIPEWORKS gives PIPEWO. The border's
    // width must not change with the name's length.
    const std::vector<Case> cases = {
        {"TUBMEN  ", "TUBMEN"},
        {"VNTMEN  ", "VNTMEN"},
        {"PIPEWORKS", "PIPEWO"},
        {"TUBMENXY", "TUBMEN"},
    };
    for (const Case& c : cases) {
        const PanelRun run(GetParam(), c.name);
        ASSERT_GT(run.lines.size(), static_cast<size_t>(kTop));
        EXPECT_EQ(run.lines[kTop].text(), topBorder(c.shown)) << c.name;
        EXPECT_EQ(run.lines[kTop].columns(), 79) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(ColoursOnAndOff, Panel, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "ColoursOn" : "ColoursOff";
});

TEST(PanelColoured, HighlightedLinesCarryTheirCodesAndShorterTexts) {
    const PanelRun run(true, "TUBMEN  ");
    ASSERT_EQ(run.lines.size(), 20u);
    // Each code brings three blanks that do take columns, so the text between them is 71 wide: 1 +
    // 3 + 71 + 3 + 1 = 79. The green code before the right bar gives the frame its colour back.
    EXPECT_EQ(run.lines[kOrder].raw, kVertical + "\x1b[33m   " +
                                         "                    Order TRAVENOPLEX for your PC                      " +
                                         "\x1b[32m   " + kVertical);
    EXPECT_EQ(run.lines[kWrite].raw, kVertical + "\x1b[37m   " +
                                         "         Write or call for Flyer, Price List, and Order Form.          " +
                                         "\x1b[32m   " + kVertical);
}

TEST(PanelPlain, PlainVariantsAndNoColourCodes) {
    const PanelRun run(false, "TUBMEN  ");
    ASSERT_EQ(run.lines.size(), 20u);
    // Only the clear-screen code is still an escape sequence.
    EXPECT_EQ(run.output.find('\x1b'), 1u);
    // The one escape stands at position 1, after the leading newline, so the search for another
    // starts at 2.
    EXPECT_EQ(run.output.find('\x1b', 2), std::string::npos);
    // Without codes the text itself fills all 77 columns, six more than in the coloured line.
    EXPECT_EQ(run.lines[kOrder].raw,
              kVertical + "                        Order TRAVENOPLEX for your PC                        " + kVertical);
    EXPECT_EQ(run.lines[kWrite].raw, kVertical + std::string(12, ' ') +
                                         "Write or call for Flyer, Price List, and Order Form." + std::string(13, ' ') +
                                         kVertical);
}

}  // namespace
}  // namespace vantrosk

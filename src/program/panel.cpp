/*
 * Draws a promotional panel from top to bottom and then pauses. `ADPANL` reads the colour setting
 * once and passes it to `highlighted`, which picks the text width to suit; the other rows go
 * through `framed` and `separator`, so that the right-hand bars line up.
 */
#include "program/panel.h"

#include "console/box.h"
#include "program/maker.h"

namespace vantrosk {
namespace {

// Highlighted lines: with colours on, the two codes' NUL cells take six of
// the 77 columns, so the text is six columns shorter.
constexpr std::string_view kOrderColoured = "                    Order TRAVENOPLEX for your PC                      ";
constexpr std::string_view kOrderPlain =
    "                        Order TRAVENOPLEX for your PC                        ";
constexpr std::string_view kWriteColoured = "         Write or call for Flyer, Price List, and Order Form.          ";
constexpr std::string_view kWritePlain =
    "            Write or call for Flyer, Price List, and Order Form.             ";
constexpr std::string_view kAlsoOnDiskette =
    " Also on diskette:                                                           ";
// Coloured text is 71 columns because 71 + 6 for the codes makes 77; the plain text fills all 77
// itself.
static_assert(kOrderColoured.size() == 71 && kWriteColoured.size() == 71);
static_assert(kOrderPlain.size() == 77 && kWritePlain.size() == 77 && kAlsoOnDiskette.size() == 77);

// The line must already be 77 columns wide, as nothing here pads or cuts it.
void framed(Console& con, std::string_view line) { con.rec(' ').put(box::kVertical).put(line).put(box::kVertical); }

void highlighted(Console& con, bool coloursOn, Colour colour, std::string_view coloured, std::string_view plain) {
    if (coloursOn) {
        // Green comes back before the closing bar, so the frame keeps one colour.
        con.rec(' ').put(box::kVertical).put(colour).put(coloured).put(Colour::Green).put(box::kVertical);
    } else {
        framed(con, plain);
    }
}

void separator(Console& con) { con.rec(' ').put(box::kLeftJoint).put(box::kSingleBars77.view()).put(box::kRightJoint); }

}  // namespace

void ADPANL(Console& con, std::string_view name) {
    const bool coloursOn = con.colours().coloursOn();

    con.rec(' ').cls().put(Colour::Green);
    // The name's 6 columns, the bar on each side of it and the 69 bars after it add up to the 77
    // of the bottom border.
    con.rec('+').put(box::kTopLeft).put(box::kDoubleBar.view()).A(name, 6).put(box::kDoubleBar.view());
    con.put(box::kDoubleBars69.view()).put(box::kTopRight);

    highlighted(con, coloursOn, Colour::Yellow, kOrderColoured, kOrderPlain);
    for (std::string_view line : maker::kCompanionLines) framed(con, line);
    separator(con);
    highlighted(con, coloursOn, Colour::White, kWriteColoured, kWritePlain);

    separator(con);
    framed(con, kAlsoOnDiskette);
    framed(con, maker::kOtherProgram);

    separator(con);
    framed(con, maker::kCopyright);
    framed(con, maker::kAddress);
    con.rec(' ').put(box::kBottomLeft).put(box::kDoubleBars77.view()).put(box::kBottomRight);

    con.pause();
}

}  // namespace vantrosk

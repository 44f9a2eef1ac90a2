/*
 * Runs the dialogues for a wire screen and a perforated plate in a duct, with one body branching
 * on the kind of obstruction. A screen needs two passages and its position between them, a plate
 * one passage and a thickness ratio; open area and roughness are then asked for both. After
 * confirmation the matching calculation runs, its reports are displayed, and the result goes to a
 * printing function of its own. Both kinds keep their answers in the same ScreenPlateState, so
 * what is entered for one is the starting value for the other.
 */
#include "screens/duct/wire_screens.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/duct/duct_state.h"
#include "screens/duct/passages.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/passages.h"
#include "vantrosk/duct/wire_screens.h"

namespace vantrosk {

namespace {

// Body tests only for Screen, and anything else takes the plate path; another kind would need a
// branch at both tests.
enum class Obstructor { Screen, Plate };

struct Entry {
    Obstructor kind;
    std::string_view name;
    std::string_view fitting;  // 18 columns
};

constexpr Entry kScreen{Obstructor::Screen, "SCREEN", "round-wire screen:"};
constexpr Entry kPlate{Obstructor::Plate, "PRFPLT", "perforated plate: "};

// The two passages and the one the screen sits in; between passages of one
// area the screen is in the small one.
PassageDimensions screenPassages(Console& con, DimensionRecord& dims, ScreenPlateState& s, CrossSection section) {
    const PassageDimensions passages = askTwoPassages(con, dims, section);
    // Asked after the sizes, since the areas can still overrule the answer below.
    s.position = screenPositionChoice(
        con.askDigit({"<1> Screen in small passage;", "<2> Screen in large passage;"}, s.position));
    // The areas are worked out here only to compare them; the calculation receives the passages
    // themselves.
    const TwoPassages sections = detail::passageSections(passages);
    // The comparison is exact. Two circular passages of the same diameter turn an answer of 2 into
    // 1, and because 1 is stored it is also the current value next time. Without this the result
    // would name a large passage where there is none.
    if (sections.smaller.a == sections.larger.a) s.position = 1;
    return passages;
}

// The plate's one passage, d (and w).
void platePassage(Console& con, DimensionRecord& dims, CrossSection section) {
    // Stands in for the second passage in the calls below. The plate's sizes go into d and w,
    // which body later copies into PlateInputs.
    float oneSize = kOneSize;
    if (section == CrossSection::Circular) {
        INPDIA(con, oneSize, dims.d);
    } else {
        float oneDepth = kOneSize;
        INPDIM(con, oneSize, oneDepth, dims.w, dims.d);
    }
}

// Takes the passage separately because the heading line has to name the screen's place, while the
// sizes come from dims and the derived areas from the result.
void screenResult(Console& con, const DimensionRecord& dims, const WireScreenResult& r, ScreenPassage passage) {
    con.resultHead().put("Duct obstructed by a ").put(kScreen.fitting);
    twoPassageLines(con, dims, r.passages);
    con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft").X(5).put("Passage area ratio= ").F(r.passageRatio, 13, 6);
    // Both words have five letters, so the text after them stays in the same columns.
    con.rec(' ').X(9).put("Screen in ").A(passage == ScreenPassage::Large ? "large" : "small", 5);
    con.put(" passage; % open area= ").F(r.openArea, 13, 6);
    referredBlock(con, " Referred to a1:", r.at1, " Co1= ", r.Co1, heldLengths(r.length1));
    referredBlock(con, " Referred to a2:", r.at2, " Co2= ", r.Co2, heldLengths(r.length2));
}

// Needs the inputs as well as the result: the section decides whether a width is printed, and t/d
// comes from the inputs.
void plateResult(Console& con, const DimensionRecord& dims, const PlateResult& r, const PlateInputs& in) {
    con.resultHead().put("Duct obstructed by a ").put(kPlate.fitting);
    con.rec(' ').put("   d= ").F(dims.d, 13, 6);
    // A circular passage has no width: the width last entered for a
    // rectangular one is not shown as if it were this plate's.
    con.rec(' ').put("   w= ").F(in.section == CrossSection::Circular ? 0.0f : dims.w, 13, 6);
    con.rec(' ').put(" Hyd= ").F(r.passage.Hyd, 13, 6);
    con.rec(' ').put("   a= ").F(r.passage.a, 13, 6);
    con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft").X(20).put("t/d= ").F(in.td, 13, 6);
    con.rec(' ').X(27).put("Plate; % open area= ").F(r.openArea, 13, 6);
    referredBlock(con, " Referred to a:", r.at, "  Co= ", r.Co, heldLengths(r.length));
}

void body(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav, const Entry& entry) {
    // Shared by both entries: an open-area ratio entered for a screen is the current value when
    // the plate screen asks.
    ScreenPlateState& s = state.screens;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).put("Duct obstructed by a ").A(entry.fitting, 18);
            con.rec(' ').put("                Ref. 1989 ASHRAE Handbook, Fundamentals,");
            con.rec(' ').put("                  pg.47,48, par.6-7,8.");
        },
        [&] {
            s.section = askCrossSection(con, s.section);
            const CrossSection section = crossSectionOf(s.section);
            // Filled and used by the screen branches alone; for a plate it keeps its default
            // values.
            PassageDimensions passages;
            if (entry.kind == Obstructor::Screen) {
                passages = screenPassages(con, dims, s, section);
            } else {
                platePassage(con, dims, section);
                // The limited ratio is stored, so an out-of-range answer is not what the next
                // prompt starts from. A screen pass leaves td as it was.
                s.td = detail::limitThickness(
                    con.askValue({"Enter the plate thickness/hole diameter ratio, t/d, (0.015-0.600),"}, s.td));
            }
            // Asked for both kinds, and limited before it is stored in the same way as the
            // thickness ratio.
            s.n = detail::limitOpenArea(con.askValue({"Enter the obstruction open-area ratio, n, (0.1-1.0),"}, s.n));
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            // The two calculations return different types, so each branch repeats the report and
            // overflow steps before printing.
            if (entry.kind == Obstructor::Screen) {
                const ScreenPassage passage = screenPassageOf(s.position);
                const WireScreenResult r =
                    wireScreen({.passages = passages, .passage = passage, .n = s.n, .e = dims.e});
                showReports(con, r.reports);
                if (r.reports.has(Report::Kind::Overflow)) return;
                screenResult(con, dims, r, passage);
            } else {
                // Kept as a named value because the printing function reads it after the
                // calculation has used it.
                const PlateInputs in{.section = section, .d = dims.d, .w = dims.w, .td = s.td, .n = s.n, .e = dims.e};
                const PlateResult r = perforatedPlate(in);
                showReports(con, r.reports);
                if (r.reports.has(Report::Kind::Overflow)) return;
                plateResult(con, dims, r, in);
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

// Zero passes through unchanged, unlike other answers outside 1 and 2: 3 and -1 both give 1, but 0
// stays 0.
int32_t screenPositionChoice(int32_t answer) { return (answer < 0 || answer > 2) ? 1 : answer; }

// A kept 0 therefore counts as the small passage, the same as 1.
ScreenPassage screenPassageOf(int32_t position) { return position == 2 ? ScreenPassage::Large : ScreenPassage::Small; }

void SCREEN(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kScreen);
}
void PRFPLT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kPlate);
}

}  // namespace vantrosk

/*
 * Works out the loss where a duct begins or ends and prints it. DCTENT and DCTXIT pass their Entry
 * to body, which asks for the section, the end type and, for an entrance only, the corner radius.
 * The section's size travels in a Passage rather than being read back from the shared record,
 * because the two sections keep their depths in different fields. The end type exists in two
 * forms: ShownEnd for the heading and EndType for the calculation.
 */
#include "screens/duct/entrances_exits.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/duct/duct_state.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {

namespace {

struct Entry {
    DuctEnd end;
    std::string_view name;
    // The title prints 8 of these columns, which drops the colon of "Entrance:"; the result
    // heading prints all 9.
    std::string_view word;  // 9 columns
};

constexpr Entry kEntrance{DuctEnd::Entrance, "DCTENT", "Entrance:"};
constexpr Entry kExit{DuctEnd::Exit, "DCTXIT", "Exit:    "};

// The duct's depth and width as the arithmetic takes them: a circular duct
// has no width.
struct Passage {
    float depth;
    float width;
};

// A circular duct stores its depth in d and a rectangular one in dE, so switching between sections
// loses neither. The zero width of a circular duct is only returned; the shared w keeps its value.
Passage askPassage(Console& con, DimensionRecord& dims, DuctEndState& s) {
    s.section = con.askDigit({"<1> Circular crossection", "<2> Rectangular crossection"}, s.section);
    if (s.section <= 0 || s.section > 2) s.section = 1;
    if (s.section == 1) {
        float oneSize = kOneSize;
        INPDIA(con, oneSize, dims.d);
        return {dims.d, 0.0f};
    }
    float oneWidth = kOneSize, oneDepth = kOneSize;
    INPDIM(con, oneWidth, oneDepth, dims.w, dims.dE);
    return {dims.dE, dims.w};
}

// The end type as it is kept after an answer (1 projecting, 2 flush, 3
// undefined) and as it is shown.
enum class ShownEnd : int32_t { Projecting = 1, Flush = 2, Undefined = 3 };

// The end type: a choice prompt whose current value is followed by "-"
// alone. An answer out of range leaves the type undefined.
ShownEnd askEndType(Console& con, DuctEndState& s) {
    con.promptText({"Entrance or exit type:", "<1> Projecting (no end wall)", "<2> Flush (with end wall)"});
    con.rec(' ').put(" ").I(s.endType, 1).put("-").put(Colour::White);
    const int32_t answer = con.readI(1);
    // A 0 keeps the remembered type. On a first run that type is itself 0, which the next test
    // turns into 3; an answer of 7 gives 3 as well. The cast below therefore meets only 1, 2 or 3.
    if (answer != 0) s.endType = answer;
    if (s.endType <= 0 || s.endType > 2) s.endType = 3;
    return static_cast<ShownEnd>(s.endType);
}

// An undefined end is worked out as a flush one.
EndType workedEnd(ShownEnd type) { return type == ShownEnd::Projecting ? EndType::Projecting : EndType::Flush; }

// The texts are 13 columns wide and leave their parenthesis open: lipWord closes it for an
// entrance, and body puts "):" for an exit.
std::string_view endTypeWord(ShownEnd type) {
    switch (type) {
        case ShownEnd::Projecting: return "(projecting, ";
        case ShownEnd::Flush: return "(flush,      ";
        case ShownEnd::Undefined: break;
    }
    return "(undefined,  ";
}

std::string_view lipWord(Lip lip) { return lip == Lip::Rounded ? "rounded):    " : "sharp-edged):"; }

void body(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav, const Entry& entry) {
    DuctEndState& s = state.ductEnds;
    const bool entrance = entry.end == DuctEnd::Entrance;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).A(entry.word, 8);
            con.rec(' ').put("                Ref. 1989 ASHRAE Handbook, Fundamentals,");
            con.rec(' ').put("                  pg.32.27, par.1-2,3.");
        },
        [&] {
            const Passage passage = askPassage(con, dims, s);
            const ShownEnd type = askEndType(con, s);
            // An exit skips this prompt and passes on whatever radius the shared record holds. For
            // an entrance, a radius of 0 is raised to a tiny positive value before it is stored.
            if (entrance) dims.r = detail::raisedToTiny(con.askValue({"Enter corner radius, r (in), "}, dims.r));
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            // An undefined end goes in as flush, while type itself is left alone so that the
            // heading can still say "undefined".
            const DuctEndResult r = ductEnd({.end = entry.end,
                                             .type = workedEnd(type),
                                             .depth = passage.depth,
                                             .width = passage.width,
                                             .r = dims.r,
                                             .e = dims.e});
            // The radius the calculation worked with replaces the shared one before the overflow
            // exit, so it changes even when no result is printed.
            dims.r = r.worked.r;
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().A(entry.word, 9).put(" ").A(endTypeWord(type), 13);
            if (entrance) {
                con.A(lipWord(r.lip), 13);
                con.rec(' ').put("Hyd= ").F(r.section.Hyd, 13, 6).put("   r= ").F(r.worked.r, 13, 6);
                con.put("   r/d= ").F(r.rd, 13, 6);
            } else {
                con.put("):");
                con.rec(' ').put("Hyd= ").F(r.section.Hyd, 13, 6);
            }
            con.rec(' ').put("  a= ").F(r.section.a, 13, 6);
            con.rec(' ').put("  e= ").F(dims.e, 13, 6).put(" ft");
            con.rec(' ').put(" Referred to a:");
            con.rec(' ').put("e/D= ").F(r.friction.eD, 13, 6).put("  fT= ").F(r.friction.fT, 13, 6);
            // Both lengths pass through limitResult just before printing; the values in r are not
            // altered.
            con.rec(' ').put(" Co= ").F(r.Co, 13, 6).put(" L/D= ").F(detail::limitResult(r.length.LD), 13, 6);
            con.put(" Eqv.L= ").F(detail::limitResult(r.length.EqvL), 13, 6).put(" ft");
            // The yellow code on a record of its own: the pause comes one line lower.
            con.rec(' ').put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void DCTENT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kEntrance);
}
void DCTXIT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) { body(con, dims, state, nav, kExit); }

}  // namespace vantrosk

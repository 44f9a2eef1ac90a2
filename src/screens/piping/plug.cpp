/*
 * Runs the plug valve screen: it asks for the pipe diameter, the opening area, the position and e,
 * then prints the coefficient referred to the pipe. Unlike the other valves, d1 is not asked for
 * but comes back from plugValve, and is then stored in the shared record. An undefined position
 * still goes through the calculation and gets a heading with the dimensions, but a refusal line
 * replaces the coefficient block.
 */
#include "screens/piping/plug.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/piping/piping_state.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {

namespace {

struct Heading {
    std::string_view valve;     // 23 columns
    std::string_view position;  // 10 columns
};

// Position 0 matches no case and falls through to the undefined text. The texts are padded to the
// 23 and 10 columns that the result heading prints.
Heading heading(PlugPosition position) {
    switch (position) {
        case PlugPosition::StraightWay: return {"Straight-way plug valve", "(through):"};
        case PlugPosition::ThreeWayThrough: return {"3-way plug valve       ", "(through):"};
        case PlugPosition::ThreeWaySide: return {"3-way plug valve       ", "(side):   "};
    }
    return {"Undefined valve        ", "(undef.): "};
}

}  // namespace

// Answers 1 to 3 pass unchanged; 4 or -1, for example, gives 0.
int32_t plugPosition(int32_t answer) { return answer < 1 || answer > 3 ? 0 : answer; }

void PLGVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    PlugValveState& s = state.plug;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("PLGVLV").put("Plug valve");
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pg. A-29.");
        },
        [&] {
            // A fresh local on each pass takes the place of the second diameter, so nothing INPDIA
            // leaves there reaches dims.
            float oneSize = kOneSize;
            INPDIA(con, dims.d2, oneSize);
            FieldBuffer field;
            // Built after the diameter prompt because it shows the pipe area for the d2 just
            // entered, as a guide for a1: a d2 of 2 in gives pi * 2 * 2 / 4 = 3.14159.
            const std::string areaLine =
                "(a2 = " + std::string(editF(field, detail::circleArea(dims.d2), 11, 5)) + " in**2)";
            s.a1 = detail::atLeastTiny(
                con.askValue({areaLine, "Enter the (smaller) plug opening area, a1 (in**2),"}, s.a1));
            s.position = con.askDigit({"Valve position:", "<1> Straight-way", "<2> 3-way, through", "<3> 3-way, side"},
                                      s.position);
            // The stored answer is normalised before the cast, so the enum holds 1, 2, 3 or 0, and
            // the next prompt offers the same normalised value.
            s.position = plugPosition(s.position);
            const auto position = static_cast<PlugPosition>(s.position);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const PlugValveResult r = plugValve({.position = position, .d2 = dims.d2, .a1 = s.a1, .e = dims.e});
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            // Overwrites any d1 left by another screen. It comes after the overflow test, so an
            // overflowing run leaves the shared d1 as it was.
            dims.d1 = r.d1;
            // Only a reduced opening clears the angle; otherwise Theta keeps its earlier value.
            if (r.reducedOpening) dims.Theta = 0.0f;
            const Heading h = heading(position);
            con.resultHead().A(h.valve, 23).put(" ").A(h.position, 10);
            con.rec(' ').put("  d1= ").F(r.d1, 13, 6).put("   d2= ").F(dims.d2, 13, 6);
            con.put(" d1/d2= ").F(r.ratios.diameterRatio, 13, 6);
            con.rec(' ').put("  a1= ").F(s.a1, 13, 6).put("   a2= ").F(r.a2, 13, 6);
            con.put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
            if (!r.reports.has(Report::Kind::InvalidInput)) {
                referredBlock(con, " Referred to d2 (associated pipe):", r.at2, " Kt2= ", r.Kt2,
                              heldLengths(r.length2));
            } else {
                con.rec(' ').put(" No L/D for an undefined valve position; enter a position of 1, 2 or 3.");
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

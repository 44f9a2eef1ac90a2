/*
 * Runs the gate valve and ball valve screens: it collects the diameters, the transition angle and
 * e, has gateBallValve work out the coefficients and prints them referred to the valve and to the
 * associated pipe. Both public functions hand a constant Entry to one body, which gives
 * subprogramCycle a title step and a run step. Answers are written straight into dims and state,
 * so they stay there even when the confirmation is refused.
 */
#include "screens/piping/gate_ball.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/piping/associated_pipe.h"
#include "screens/piping/piping_state.h"
#include "screens/piping/seated_valve.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/seated_valve.h"

namespace vantrosk {

namespace {

struct Entry {
    GateBall kind;
    std::string_view name;
    std::string_view word;  // as the title and the result heading show it
};

constexpr Entry kGate{GateBall::Gate, "GATVLV", "Gate valve"};
constexpr Entry kBall{GateBall::Ball, "BALVLV", "Ball valve"};

void body(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav, const Entry& entry) {
    float& d3 = state.gateBall.d3;
    subprogramCycle(
        con, nav, [&] { seatedValveTitle(con, entry.name, entry.word); },
        [&] {
            INPDIA(con, dims.d2, dims.d1);
            // A full-bore valve has no transition, so d1 takes the value of d2, Theta becomes 0
            // and the angle prompt is skipped.
            if (detail::fullBore(dims.d1, dims.d2)) {
                dims.d1 = dims.d2;
                dims.Theta = 0.0f;
            } else {
                dims.Theta = detail::limitAngle(
                    con.askValue({"Enter the total transition angle, Theta (0-180 deg),"}, dims.Theta), 180.0f);
            }
            // Asked after the diameters, because the current d2 stands in when no separate pipe
            // diameter is given.
            d3 = askAssociatedPipe(con, "Enter d3--Id of associated pipe if not d2, (in),", d3, dims.d2);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const SeatedValveResult r = gateBallValve(
                {.kind = entry.kind, .d1 = dims.d1, .d2 = dims.d2, .d3 = d3, .theta = dims.Theta, .e = dims.e});
            showReports(con, r.reports);
            // After an overflow the run ends with the reports; no heading or block is printed from
            // r.
            if (r.reports.has(Report::Kind::Overflow)) return;
            seatedValveHead(con, entry.word, r);
            referredToValve(con, r);
            referredToPipe(con, r);
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void GATVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kGate);
}
void BALVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kBall);
}

}  // namespace vantrosk

/*
 * Runs the globe, lift-check and stop-check valve screens through one body that differs only by
 * the Entry it receives. A run gathers the diameters, L/D, d3 and e, and after confirmation passes
 * them to globeCheck and prints the coefficients with a Cv line under each block. The title,
 * heading and blocks come from the helpers shared with the other seated valves.
 */
#include "screens/piping/globe_check.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/piping/associated_pipe.h"
#include "screens/piping/piping_state.h"
#include "screens/piping/seated_valve.h"
#include "vantrosk/detail/seated_valve.h"

namespace vantrosk {

namespace {

struct Entry {
    GlobeCheckValve kind;
    std::string_view name;
    std::string_view word;  // 17 columns
};

constexpr Entry kGlobe{GlobeCheckValve::Globe, "GLBVLV", "Globe/angle valve"};
// The trailing space pads the word to 17 columns; the shared title and heading print it as it
// stands, so a shorter word would move the colon after it.
constexpr Entry kLiftCheck{GlobeCheckValve::LiftCheck, "LFTCHK", "Lift-check valve "};
constexpr Entry kStopCheck{GlobeCheckValve::StopCheck, "STPCHK", "Stop-check valve "};

// Continues the block printed just before it, so each call must directly follow the matching
// referredTo call: Cv2 after the valve block, Cv3 after the pipe block.
void cvLine(Console& con, float Cv) { con.rec(' ').put("  Cv= ").F(Cv, 13, 6); }

void body(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav, const Entry& entry) {
    GlobeCheckState& s = state.globeCheck;
    subprogramCycle(
        con, nav, [&] { seatedValveTitle(con, entry.name, entry.word); },
        [&] {
            INPDIA(con, dims.d2, dims.d1);
            if (detail::fullBore(dims.d1, dims.d2)) dims.d1 = dims.d2;
            s.LD = askValveLD(con, "Enter L/D (see Crane Co., TP 410, pg. A-27, for valve types),", s.LD);
            s.d3 = askAssociatedPipe(con, "Enter d3--Id of associated pipe if not d2, (in),", s.d3, dims.d2);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            // SeatedValveInputs is filled without an angle here. Clearing the shared Theta, which
            // happens only once the inputs are confirmed, makes a later gate or ball valve prompt
            // start from 0.
            dims.Theta = 0.0f;
            const SeatedValveInputs in{.LD = s.LD, .d1 = dims.d1, .d2 = dims.d2, .d3 = s.d3, .e = dims.e};
            const GlobeCheckResult r = globeCheck({.kind = entry.kind, .valve = in});
            showReports(con, r.valve.reports);
            if (r.valve.reports.has(Report::Kind::Overflow)) return;
            seatedValveHead(con, entry.word, r.valve);
            referredToValve(con, r.valve);
            cvLine(con, r.Cv2);
            referredToPipe(con, r.valve);
            cvLine(con, r.Cv3);
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void GLBVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kGlobe);
}
void LFTCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kLiftCheck);
}
void STPCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kStopCheck);
}

}  // namespace vantrosk

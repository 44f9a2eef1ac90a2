/*
 * Runs the swing-check and foot valve screens through one body; the Entry's kind decides how the
 * diameters are asked. The swing-check valve takes d2 and d1, while the foot valve takes one
 * uptake diameter and uses it for both. L/D, d3 and e follow, then swingFoot computes and the
 * shared seated-valve helpers print. Each pass through the run step ends by clearing the shared
 * d2.
 */
#include "screens/piping/swing_foot.h"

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
    SwingFootValve kind;
    std::string_view name;
    std::string_view word;  // 17 columns
};

constexpr Entry kSwingCheck{SwingFootValve::SwingCheck, "SWGCHK", "Swing-check valve"};
constexpr Entry kFoot{SwingFootValve::Foot, "FTSVLV", "Foot valve       "};

// The swing-check valve asks both diameters, a d1 of 0.01 in or less meaning
// full bore.
void swingCheckDiameters(Console& con, DimensionRecord& dims) {
    INPDIA(con, dims.d2, dims.d1);
    if (detail::fullBore(dims.d1, dims.d2)) dims.d1 = dims.d2;
}

// The foot valve asks only its uptake diameter, until it is one that can be
// divided by.
void footDiameters(Console& con, DimensionRecord& dims) {
    for (;;) {
        con.promptText({"Enter the uptake pipe inside diameter, d2 (in), "}).promptValue(dims.d2);
        const UptakeDiameters u = uptakeAnswer(con.readF(11, 5), dims.d1, dims.d2);
        // Stored even when the answer is refused, so the repeated prompt shows the refused value:
        // after -2 it offers -2, and a 0 then keeps -2 and is refused again.
        dims.d1 = u.d1;
        dims.d2 = u.d2;
        if (u.valid) return;
        con.rec(' ').put(Colour::Red);
        con.rec('+').put("In FTSVLV: The uptake diameter must be greater than 0. Re-enter value.");
    }
}

void body(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav, const Entry& entry) {
    SwingFootState& s = state.swingFoot;
    subprogramCycle(
        con, nav, [&] { seatedValveTitle(con, entry.name, entry.word); },
        [&] {
            // Either branch must leave d1 and d2 settled, because the d3 prompt and the
            // calculation below use them.
            if (entry.kind == SwingFootValve::SwingCheck) {
                swingCheckDiameters(con, dims);
            } else {
                footDiameters(con, dims);
            }
            s.LD = askValveLD(con, "Enter L/D (see Crane Co., TP 410 for types),", s.LD);
            s.d3 = askAssociatedPipe(con, "Enter d3--Id of associated pipe if not d1 or d2, (in),", s.d3, dims.d2);
            INPEPS(con, dims.e);
            // Nested tests take the place of early returns so that a declined confirmation and an
            // overflow both still reach the reset of d2 below.
            if (con.confirmed()) {
                // No angle is passed to swingFoot; this clears the shared value left by another
                // screen.
                dims.Theta = 0.0f;
                const SeatedValveInputs in{.LD = s.LD, .d1 = dims.d1, .d2 = dims.d2, .d3 = s.d3, .e = dims.e};
                const SeatedValveResult r = swingFoot({.kind = entry.kind, .valve = in});
                showReports(con, r.reports);
                if (!r.reports.has(Report::Kind::Overflow)) {
                    seatedValveHead(con, entry.word, r);
                    referredToValve(con, r);
                    referredToPipe(con, r);
                    con.put(Colour::Yellow);
                    con.pause();
                }
            }
            // Every run, and every "No" at the confirmation, forgets the
            // valve diameter.
            dims.d2 = 0.0f;
        });
}

}  // namespace

// With d1 = 3 and d2 = 4, an answer of 0 gives d1 = d2 = 4 and valid; an answer of -1 gives d2 =
// -1 with d1 still 3 and not valid.
UptakeDiameters uptakeAnswer(float answer, float d1, float d2) {
    UptakeDiameters u{d1, d2, false};
    if (answer != 0.0f) u.d2 = answer;
    // Tests the resulting d2, not the answer, so a 0 answer is refused when the remembered d2 is
    // itself 0, as it is after each run.
    u.valid = u.d2 >= kTiny;
    if (u.valid) u.d1 = u.d2;
    return u;
}

void SWGCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kSwingCheck);
}
void FTSVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kFoot);
}

}  // namespace vantrosk

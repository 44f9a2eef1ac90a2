/*
 * Runs the tilting disc check and butterfly valve screens through one body. The Entry says whether
 * a tilt is asked; the tilt, or the fixed butterfly kind, becomes the ValveKind given to
 * tiltButterfly and also selects the heading text. Results are printed referred to the valve
 * diameter d and to the associated pipe d2. An undefined tilt gets the heading and dimensions,
 * then a line saying which answers are accepted.
 */
#include "screens/piping/tilt_butterfly.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/piping/associated_pipe.h"
#include "screens/piping/piping_state.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
namespace {

// The tilt indicator of any answer other than 1 or 2.
constexpr int32_t kUndefinedTilt = 4;

// Result headings, in kind order (the undefined tilt last), 15 columns each.
constexpr std::string_view kKindTexts[] = {"(5 deg. tilt): ", "(15 deg. tilt):", "(0 deg. tilt): ", "(tilt undef.): "};

struct Entry {
    bool asksTilt;
    std::string_view name;
    std::string_view word;  // 18 columns
};

constexpr Entry kTiltingDisc{true, "TLTCHK", "Tilting disc check"};
constexpr Entry kButterfly{false, "FLYVLV", "Butterfly valve   "};

void body(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav, const Entry& entry) {
    // Refers to the remembered value itself, so the normalised tilt is what the next prompt
    // offers.
    int32_t& tilt = state.tiltButterfly.tilt;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).A(entry.word, 18);
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pp. A-27,28.");
        },
        [&] {
            // Fills INPDIA's first diameter, as this valve has the single size dims.d; the local
            // is dropped after the run.
            float oneSize = kOneSize;
            INPDIA(con, oneSize, dims.d);
            if (entry.asksTilt) tilt = con.askDigit({"Tilt indicator:", "<1>  5 degrees or", "<2> 15 degrees"}, tilt);
            // An answer of 3 must not pass through, since 3 is the butterfly's kind; it becomes 4.
            // The test also runs for the butterfly valve, whose own kind does not depend on tilt.
            if (tilt < 1 || tilt > 2) tilt = kUndefinedTilt;
            // The butterfly valve is kind 3; an undefined tilt names no kind
            // of the arithmetic, which refuses it.
            const int32_t kind = entry.asksTilt ? tilt : static_cast<int32_t>(ValveKind::Butterfly);
            dims.d2 = askAssociatedPipe(con, "Enter d2--Id of associated pipe if not d, (in),", dims.d2, dims.d);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const ValveResult r =
                tiltButterfly({.kind = static_cast<ValveKind>(kind), .d = dims.d, .d2 = dims.d2, .e = dims.e});
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            // kind is 1 to 4 at this point, so the index stays within 0 to 3: 15 degrees is kind 2
            // and reads entry 1, the butterfly is kind 3 and reads the 0 degree text.
            con.resultHead().A(entry.word, 18).put(" ").A(kKindTexts[kind - 1], 15);
            con.rec(' ').put("   d= ").F(dims.d, 13, 6).put("   d2= ").F(dims.d2, 13, 6);
            con.rec(' ').put("   a= ").F(r.a, 13, 6).put("   a2= ").F(r.a2, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
            // Tests kind and not tilt, because tilt may be 4 while a butterfly valve, always kind
            // 3, still has results to show.
            if (kind != kUndefinedTilt) {
                // In this block only the equivalent length goes through limitResult; L/D is
                // printed as returned. The d2 block passes its pair through heldLengths.
                referredBlock(con, " Referred to d (valve):", r.at, "  Kt= ", r.Kt,
                              {r.length.LD, detail::limitResult(r.length.EqvL)});
                referredBlock(con, " Referred to d2 (associated pipe):", r.at2, " Kt2= ", r.Kt2,
                              heldLengths(r.length2));
            } else {
                con.rec(' ').put(" No L/D for an undefined tilt; enter a tilt indicator of 1 or 2.");
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void TLTCHK(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kTiltingDisc);
}
void FLYVLV(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kButterfly);
}

}  // namespace vantrosk

/*
 * Estimates the loss of tilting-disc check valves and butterfly valves from a power law in the
 * valve diameter. The two entries share one body, which settles the valve kind from the tilt
 * answer or from the entry itself, then calls tiltButterfly. The kind's number picks both the
 * power-law constant and the result heading, so the order of the two tables must follow the enum.
 */
#include "piping/tilt_butterfly.h"

#include <cmath>
#include <string_view>

#include "core/dimension_input.h"
#include "core/result_lines.h"
#include "piping/associated_pipe.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {
namespace {

// Power-law constants of the 5-degree tilt, the 15-degree tilt and the
// butterfly valve, in kind order.
constexpr float kConstants[] = {1.869f, 2.332f, 1.929f};

// Result headings, in kind order, 15 columns each.
constexpr std::string_view kKindTexts[] = {"(5 deg. tilt): ", "(15 deg. tilt):", "(0 deg. tilt): ",
                                           "(tilt undef.): "};

}  // namespace

ValveResult tiltButterfly(ValveKind kind, float d, float d2, float e) {
    ValveResult r;
    r.a = circleArea(d);
    r.a2 = circleArea(d2);
    // The areas are set before this return because the screen prints them for an undefined tilt
    // too. The return also keeps kind 4 from indexing past the three constants.
    if (kind == ValveKind::UndefinedTilt) return r;

    r.computed = true;
    r.at = friction(r.reports, e, d);
    r.at2 = friction(r.reports, e, d2);
    const float C = kConstants[static_cast<int32_t>(kind) - 1];
    // A 5-degree tilt at d = 10 in gives 1.869 - 0.3775 = 1.4915, so L/D is about 31.0. The
    // logarithm needs d above 0.
    const float exponent = C - 0.3775f * log10f(d);
    r.length.LD = powf(10.0f, exponent);
    r.Kt = limitResult(r.length.LD * r.at.fT);
    // Only EqvL is taken, so the L/D from the power law stays even where Kt has been limited.
    r.length.EqvL = equivalentLength(r.Kt, d, r.at.fT).EqvL;
    r.Kt2 = referredCoefficient(r.Kt, d, d2);
    r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);
    return r;
}

namespace {

struct Entry {
    bool asksTilt;
    std::string_view name;
    std::string_view word;  // 18 columns
};

constexpr Entry kTiltingDisc{true, "TLTCHK", "Tilting disc check"};
constexpr Entry kButterfly{false, "FLYVLV", "Butterfly valve   "};

void body(Session& session, int32_t& nav, const Entry& entry) {
    Console& con = session.con;
    DimensionRecord& dims = session.dims;
    int32_t& tilt = session.tiltButterfly.tilt;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).A(entry.word, 18);
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pp. A-27,28.");
        },
        [&] {
            float oneSize = kOneSize;
            INPDIA(con, oneSize, dims.d);
            if (entry.asksTilt) tilt = con.askDigit({"Tilt indicator:", "<1>  5 degrees or", "<2> 15 degrees"}, tilt);
            // Without this an answer of 3 would be cast to the butterfly kind; it becomes 4, the
            // undefined tilt.
            if (tilt < 1 || tilt > 2) tilt = 4;
            const ValveKind kind = entry.asksTilt ? static_cast<ValveKind>(tilt) : ValveKind::Butterfly;
            // Asked after d, which is passed along as the diameter to fall back on when the pipe
            // has no other size.
            dims.d2 = askAssociatedPipe(con, "Enter d2--Id of associated pipe if not d, (in),", dims.d2, dims.d);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const ValveResult r = tiltButterfly(kind, dims.d, dims.d2, dims.e);
            showReports(con, r.reports);
            // Kinds count from 1 and the headings from 0. The undefined tilt has a heading of its
            // own, the fourth.
            con.resultHead().A(entry.word, 18).put(" ").A(kKindTexts[static_cast<int32_t>(kind) - 1], 15);
            con.rec(' ').put("   d= ").F(dims.d, 13, 6).put("   d2= ").F(dims.d2, 13, 6);
            con.rec(' ').put("   a= ").F(r.a, 13, 6).put("   a2= ").F(r.a2, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
            if (r.computed) {
                referredBlock(con, " Referred to d (valve):", r.at, "  Kt= ", r.Kt, r.length);
                referredBlock(con, " Referred to d2 (associated pipe):", r.at2, " Kt2= ", r.Kt2, r.length2);
            } else {
                con.rec(' ').put(" No L/D for an undefined tilt; enter a tilt indicator of 1 or 2.");
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void TLTCHK(Session& session, int32_t& nav) { body(session, nav, kTiltingDisc); }
void FLYVLV(Session& session, int32_t& nav) { body(session, nav, kButterfly); }

}  // namespace vantrosk

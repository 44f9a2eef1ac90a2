/*
 * Works out the loss coefficients of globe, lift-check and stop-check valves and shows them on one
 * result screen. Three thin entries each pass a constant kind and heading to one body, which hands
 * its title and its prompts to subprogramCycle. The body keeps the answers in the session, while
 * globeCheck does the arithmetic on a plain struct of inputs, without console or session.
 */
#include "piping/globe_check.h"

#include <cmath>

#include "core/formulas.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {

GlobeCheckResult globeCheck(GlobeCheckValve kind, const SeatedValveInputs& in) {
    GlobeCheckResult result;
    SeatedValveResult& r = result.valve;
    seatedValveFriction(r, in);
    // The areas come from seatedValveFriction, so that call has to run first.
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta4 = r.ratios.ratioSquared;
    r.Kt1 = limitResult(in.LD * r.at1.fT);
    // With d1 = d2 the divisor is 1 and Kt2 equals Kt1; only a seat smaller than the valve goes
    // through formula 7.
    if (r.ratios.diameterRatio >= 1.0f) {
        r.Kt2 = r.Kt1 / beta4;
    } else {
        r.Kt2 = FORM7(r.Kt1, beta4, r.ratios.areaRatio, 0.0f);
    }
    // Limited before the referral, so that Kt3 is derived from the limited Kt2.
    r.Kt2 = limitResult(r.Kt2);
    referToValveAndPipe(r, in);

    // Both coefficients must be nonzero because each is divided by. With d2 = 2 and Kt2 = 4, Cv2 =
    // 29.9 × 4 / 2 = 59.8.
    if (kind == GlobeCheckValve::Globe && r.Kt2 != 0.0f && r.Kt3 != 0.0f) {
        result.Cv2 = 29.9f * in.d2 * in.d2 / sqrtf(r.Kt2);
        result.Cv3 = 29.9f * in.d3 * in.d3 / sqrtf(r.Kt3);
    }
    return result;
}

namespace {

struct Entry {
    GlobeCheckValve kind;
    std::string_view name;
    std::string_view word;  // 17 columns
};

constexpr Entry kGlobe{GlobeCheckValve::Globe, "GLBVLV", "Globe/angle valve"};
constexpr Entry kLiftCheck{GlobeCheckValve::LiftCheck, "LFTCHK", "Lift-check valve "};
constexpr Entry kStopCheck{GlobeCheckValve::StopCheck, "STPCHK", "Stop-check valve "};

void cvLine(Console& con, float Cv) { con.rec(' ').put("  Cv= ").F(Cv, 13, 6); }

void body(Session& session, int32_t& nav, const Entry& entry) {
    Console& con = session.con;
    DimensionRecord& dims = session.dims;
    GlobeCheckState& s = session.globeCheck;
    subprogramCycle(
        con, nav, [&] { seatedValveTitle(con, entry.name, entry.word); },
        [&] {
            INPDIA(con, dims.d2, dims.d1);
            if (dims.d1 <= 0.01f) dims.d1 = dims.d2;  // full bore
            s.LD = askValveLD(con, "Enter L/D (see Crane Co., TP 410, pg. A-27, for valve types),", s.LD);
            s.d3 = askAssociatedPipe(con, "Enter d3--Id of associated pipe if not d2, (in),", s.d3, dims.d2);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            dims.Theta = 0.0f;
            const SeatedValveInputs in{.LD = s.LD, .d1 = dims.d1, .d2 = dims.d2, .d3 = s.d3, .e = dims.e};
            const GlobeCheckResult r = globeCheck(entry.kind, in);
            showReports(con, r.valve.reports);
            seatedValveHead(con, entry.word, in, dims.Theta, r.valve);
            referredToValve(con, r.valve);
            cvLine(con, r.Cv2);
            referredToPipe(con, r.valve);
            cvLine(con, r.Cv3);
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void GLBVLV(Session& session, int32_t& nav) { body(session, nav, kGlobe); }
void LFTCHK(Session& session, int32_t& nav) { body(session, nav, kLiftCheck); }
void STPCHK(Session& session, int32_t& nav) { body(session, nav, kStopCheck); }

}  // namespace vantrosk

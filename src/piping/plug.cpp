/*
 * Finds the loss coefficient of a wide-open plug valve from the area of its opening and shows it
 * referred to the pipe. PLGVLV gathers the answers in the session, then passes them to plugValve,
 * which uses neither console nor session. The position steers both the L/D and the heading, so a
 * new position needs a case in valveLD and in heading, and a wider range check in PLGVLV.
 */
#include "piping/plug.h"

#include <cmath>
#include <string>

#include "core/formulas.h"
#include "core/result_lines.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {
namespace {

// The valve's own equivalent length in diameters; 0 (none) for an undefined
// position.
float valveLD(int32_t position) {
    switch (position) {
        case kStraightWay: return 18.0f;
        case kThreeWayThrough: return 30.0f;
        case kThreeWaySide: return 90.0f;
        default: return 0.0f;
    }
}

}  // namespace

PlugValveResult plugValve(int32_t position, float d2, float a1, float e) {
    PlugValveResult r;
    // Inverts a = π d² / 4, the constant being 1/π: an opening of 12.566 in2 gives the root of 16,
    // so d1 = 4 in.
    r.d1 = sqrtf(4.0f * a1 * 0.3183101f);
    r.a2 = circleArea(d2);
    const float valveLength = valveLD(position);
    r.computed = valveLength > 0.0f;
    if (r.computed) {
        r.at1 = friction(r.reports, e, r.d1);
        r.at2 = friction(r.reports, e, d2);
    }
    // Done before the early return, because the screen shows both ratios even for an undefined
    // position.
    r.ratios = BETA(r.reports, r.a2, a1);
    r.reducedOpening = r.ratios.diameterRatio < 1.0f;
    if (!r.computed) return r;

    // A straight-way valve with fT = 0.02 at the opening gives Kt1 = 18 × 0.02 = 0.36.
    r.Kt1 = limitResult(valveLength * r.at1.fT);
    const float beta4 = r.ratios.ratioSquared, beta2 = r.ratios.areaRatio;
    // An opening as large as the pipe, or larger, adds no reduction loss, so Kt1 carries over
    // unchanged.
    r.Kt2 = r.reducedOpening ? FORM6(r.Kt1, beta4, beta2, 0.0f) : r.Kt1;
    r.Kt2 = limitResult(r.Kt2);
    r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);
    return r;
}

namespace {

struct Heading {
    std::string_view valve;     // 23 columns
    std::string_view position;  // 10 columns
};

Heading heading(int32_t position) {
    switch (position) {
        case kStraightWay: return {"Straight-way plug valve", "(through):"};
        case kThreeWayThrough: return {"3-way plug valve       ", "(through):"};
        case kThreeWaySide: return {"3-way plug valve       ", "(side):   "};
        default: return {"Undefined valve        ", "(undef.): "};
    }
}

}  // namespace

void PLGVLV(Session& session, int32_t& nav) {
    Console& con = session.con;
    DimensionRecord& dims = session.dims;
    PlugValveState& s = session.plug;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("PLGVLV").put("Plug valve");
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pg. A-29.");
        },
        [&] {
            float oneSize = kOneSize;
            INPDIA(con, dims.d2, oneSize);
            FieldBuffer field;
            // Needs the d2 just entered, so that the user can compare the opening with the pipe's
            // area.
            const std::string areaLine = "(a2 = " + std::string(editF(field, circleArea(dims.d2), 11, 5)) + " in**2)";
            s.a1 = atLeastTiny(con.askValue({areaLine, "Enter the (smaller) plug opening area, a1 (in**2),"}, s.a1));
            s.position = con.askDigit({"Valve position:", "<1> Straight-way", "<2> 3-way, through", "<3> 3-way, side"},
                                      s.position);
            // Any other digit, such as 4, becomes 0 here, which valveLD and heading answer with
            // their default cases.
            if (s.position < kStraightWay || s.position > kThreeWaySide) s.position = kPlugUndefined;
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const PlugValveResult r = plugValve(s.position, dims.d2, s.a1, dims.e);
            // The derived diameter replaces d1 in the session's dimension record, even when the
            // position is undefined.
            dims.d1 = r.d1;
            // The angle is overwritten only if the reduction was in play; otherwise the session's
            // earlier Theta stays.
            if (r.reducedOpening) dims.Theta = 0.0f;
            showReports(con, r.reports);
            const Heading h = heading(s.position);
            con.resultHead().A(h.valve, 23).put(" ").A(h.position, 10);
            con.rec(' ').put("  d1= ").F(r.d1, 13, 6).put("   d2= ").F(dims.d2, 13, 6);
            con.put(" d1/d2= ").F(r.ratios.diameterRatio, 13, 6);
            con.rec(' ').put("  a1= ").F(s.a1, 13, 6).put("   a2= ").F(r.a2, 13, 6);
            con.put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
            if (r.computed) {
                referredBlock(con, " Referred to d2 (associated pipe):", r.at2, " Kt2= ", r.Kt2, r.length2);
            } else {
                con.rec(' ').put(" No L/D for an undefined valve position; enter a position of 1, 2 or 3.");
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

/*
 * Fits the curve dp = C1 * (q / C2)^x through one known flow and pressure drop, then reads a trial
 * point off it. The screen routine bounds the answers, has the constants formed first, and passes
 * C1 on to the trial calculation. Inputs and the last trial point are kept in the session.
 */
#include "calc/ntype8.h"

#include <algorithm>
#include <cmath>

#include "calc/trial.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {

// Each constant solves the curve with the other one held at 1. For q = 10, dp = 4 and x = 2, C1 =
// 4 * 0.1^2 = 0.04 and C2 = 10 * 0.25^0.5 = 5. All three arguments must be above 0.
NodeConstants nodeConstants(float q, float dp, float x) {
    return {.C1 = dp * powf(1.0f / q, x), .C2 = q * powf(1.0f / dp, 1.0f / x)};
}

// A trial flow of kNone means the flow is the unknown; otherwise trialDp is ignored and the drop
// is worked out. With C1 = 0.04 and x = 2, a drop of 16 gives a flow of 400^0.5 = 20, and a flow
// of 20 gives 16 back.
NodeTrial nodeTrial(float C1, float x, float trialFlow, float trialDp) {
    if (trialFlow == kNone) return {.flow = powf(trialDp / C1, 1.0f / x), .dp = trialDp};
    return {.flow = trialFlow, .dp = C1 * powf(trialFlow, x)};
}

void NTYPE8(Session& session, int32_t& nav) {
    Console& con = session.con;
    NTYPE8State& s = session.ntype8;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("NTYPE8").put("Constants C1 or C2 for TRAVENOPLEX Node Type 8");
            con.rec(' ').put("                Pressure drop = C1 (Flow /C2)**Exp");
        },
        [&] {
            s.q = std::max(con.askValue({"Enter the flow, q: "}, s.q), kNone);
            s.dp = std::max(con.askValue({"Enter the pressure drop, dp: "}, s.dp), kNone);
            // The bounds keep x away from 0, since nodeConstants and nodeTrial both raise to 1 /
            // x.
            s.x = std::clamp(con.askValue({"Enter an exponent, x: "}, s.x), 0.2f, 5.0f);
            TrialCase trial;
            do {
                s.trialFlow = std::max(con.askValue({"Enter any trial flow (or 0.000001): "}, s.trialFlow), kNone);
                s.trialDp =
                    std::max(con.askValue({"Enter any trial pressure drop (or 0.000001): "}, s.trialDp), kNone);
                if (!con.confirmed()) return;
                // Flow and drop fix each other on the curve, so when both are given the pair is
                // asked for again.
                trial = trialCase(s.trialFlow, s.trialDp);
            } while (trial == TrialCase::Both);

            const NodeConstants c = nodeConstants(s.q, s.dp, s.x);
            if (trial != TrialCase::None) s.trial = nodeTrial(c.C1, s.x, s.trialFlow, s.trialDp);

            con.resultHead().put("Constants C1 or C2 for TRAVENOPLEX Node Type 8;");
            con.rec(' ').put("  Flow Function node:");
            con.rec(' ').put("  (If C1 is the constant used then set C2 = 1;");
            con.rec(' ').put("   If C2 is the constant used then set C1 = 1)");
            con.rec(' ');
            con.rec(' ').put("   Dp= ").F(s.dp, 13, 6).put(" Flow= ").F(s.q, 13, 6).put("   Exp= ").F(s.x, 13, 6);
            con.rec(' ').put("   C1= ").E(c.C1, 15, 4).put(" pressure units   dP= C1(Flow/1.0)**Exp");
            con.rec(' ').put("   C2= ").F(c.C2, 13, 6).put("   flow units       dP= 1.0(Flow/C2)**Exp");
            con.rec(' ');
            con.rec(' ').put(" Trial values, calculated using C1 or C2");
            con.rec(' ').put("   (Repeat a set of values to review a function or system characteristic):");
            con.rec(' ').put(" Flow= ").F(s.trial.flow, 13, 6);
            con.rec(' ').put("   Dp= ").F(s.trial.dp, 13, 6).put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

/*
 * Works out the two constants of a power-law pressure drop from a known flow, drop and exponent,
 * and optionally one further point on the same curve. Entries are stored as they are answered, so
 * they remain even when the user does not confirm them. The last good trial point is stored apart
 * from the trial entries and outlives runs that give none.
 */
#include "screens/calc/ntype8.h"

#include "console/subprogram_cycle.h"
#include "screens/calc/answers.h"
#include "screens/calc/calc_state.h"
#include "screens/core/report_screens.h"
#include "vantrosk/detail/calculators.h"
#include "vantrosk/detail/inputs.h"

namespace vantrosk {

void NTYPE8(Console& con, CalculatorState& state, int32_t& nav) {
    NTYPE8State& s = state.ntype8;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("NTYPE8").put("Constants C1 or C2 for TRAVENOPLEX Node Type 8");
            con.rec(' ').put("                Pressure drop = C1 (Flow /C2)**Exp");
        },
        [&] {
            s.q = detail::raisedToTiny(con.askValue({"Enter the flow, q: "}, s.q));
            s.dp = detail::raisedToTiny(con.askValue({"Enter the pressure drop, dp: "}, s.dp));
            s.x = detail::heldExponent(con.askValue({"Enter an exponent, x: "}, s.x));
            TrialCase trial;
            // Repeats only when both trial values are given: flow 5 with drop 2 asks again, while
            // flow 5 with drop 0.000001 works from the flow. Declining to confirm leaves the run
            // before this test.
            do {
                s.trialFlow = detail::raisedToTiny(con.askValue({"Enter any trial flow (or 0.000001): "}, s.trialFlow));
                s.trialDp =
                    detail::raisedToTiny(con.askValue({"Enter any trial pressure drop (or 0.000001): "}, s.trialDp));
                if (!con.confirmed()) return;
                trial = trialCase(s.trialFlow, s.trialDp);
            } while (trial == TrialCase::Both);

            // At most one trial value is passed on; the other, or both when there is no trial,
            // goes in as 0.
            const NodeConstantsResult c =
                nodeConstants({.q = s.q,
                               .dp = s.dp,
                               .x = s.x,
                               .trialFlow = trial == TrialCase::FromFirst ? s.trialFlow : 0.0f,
                               .trialDp = trial == TrialCase::FromSecond ? s.trialDp : 0.0f});
            showReports(con, c.reports);
            // An overflowed trial point is not kept to stand for later runs.
            if (c.reports.has(Report::Kind::Overflow)) return;
            if (trial != TrialCase::None) s.trial = c.trial;

            con.resultHead().put("Constants C1 or C2 for TRAVENOPLEX Node Type 8;");
            con.rec(' ').put("  Flow Function node:");
            con.rec(' ').put("  (If C1 is the constant used then set C2 = 1;");
            con.rec(' ').put("   If C2 is the constant used then set C1 = 1)");
            con.rec(' ');
            con.rec(' ').put("   Dp= ").F(s.dp, 13, 6).put(" Flow= ").F(s.q, 13, 6).put("   Exp= ").F(s.x, 13, 6);
            // Both constants describe the same curve: for flow 10, drop 4 and exponent 2, C1 = 4 /
            // 10**2 = 0.04 and C2 = 10 / 4**(1/2) = 5.
            con.rec(' ').put("   C1= ").E(c.C1, 15, 4).put(" pressure units   dP= C1(Flow/1.0)**Exp");
            con.rec(' ').put("   C2= ").F(c.C2, 13, 6).put("   flow units       dP= 1.0(Flow/C2)**Exp");
            con.rec(' ');
            con.rec(' ').put(" Trial values, calculated using C1 or C2");
            con.rec(' ').put("   (Repeat a set of values to review a function or system characteristic):");
            // Shows the stored point, which is an earlier run's when this one gave no trial value.
            con.rec(' ').put(" Flow= ").F(s.trial.flow, 13, 6);
            con.rec(' ').put("   Dp= ").F(s.trial.dp, 13, 6).put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

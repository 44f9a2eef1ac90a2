/*
 * Runs the velocity pressure dialogue: one callback writes the title, the other asks, computes and
 * prints. Density and velocity are asked first, then a trial velocity and a trial pressure or
 * head, repeated until at most one of the two counts as a trial. Entries stay in the calculator's
 * state in the form they were given, and are converted to ft/sec and psi only in locals or at the
 * call. The last good trial point is held there too, so its lines can be printed by a run that
 * sets no new one.
 */
#include "screens/calc/vpress.h"

#include "console/subprogram_cycle.h"
#include "screens/calc/answers.h"
#include "screens/calc/calc_state.h"
#include "screens/core/report_screens.h"
#include "vantrosk/detail/calculators.h"
#include "vantrosk/detail/inputs.h"

namespace vantrosk {
namespace {

// Stands under "fluid" or "water" of the line above.
constexpr std::string_view kDitto = " in   \"  ";

// The result lines of one velocity, the water heads under their heading.
void showResult(Console& con, const VelocityPressure& r, std::string_view waterHeading) {
    con.rec(' ').put("  Pv= ").E(r.Pv, 15, 4).put(" psig     Vel=").F(r.fps, 13, 6).put(" ft/sec");
    con.rec(' ').put(" Re fluid flowing:             Vel=").F(r.fpm, 13, 6).put(" ft/min");
    con.rec(' ').put("  Hv= ").F(r.HvFtFluid, 13, 6).put("   ft fluid");
    con.rec(' ').put("  Hv= ").E(r.HvInFluid, 15, 4).put(kDitto);
    con.rec(' ').put(waterHeading);
    con.rec(' ').put("  Hv= ").F(r.HvFtWater, 13, 6).put("   ft water");
    con.rec(' ').put("  Hv= ").E(r.HvInWater, 15, 4).put(kDitto).put("(gauge)");
}

}  // namespace

void VPRESS(Console& con, CalculatorState& state, int32_t& nav) {
    VPRESSState& s = state.vpress;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("VPRESS").put("Velocity pressure & head given fluid density and velocity");
            con.rec(' ').put("                Pv = Rho v**2 /2g");
            con.rec(' ').put("                Hv =     v**2 /2g");
        },
        [&] {
            s.rho = detail::raisedToTiny(con.askValue({"Enter the fluid density, Rho (lb/ft3): "}, s.rho));
            s.v = signedEntry(
                con.askValue({"Enter the velocity, v (ft/sec);", "   or the velocity, v [negative] (ft/min):"}, s.v));
            float trialFps, psi;
            TrialCase trial;
            // Both trial entries are offered again on each pass. Since Enter or 0 keeps the value
            // shown, an old trial value is dropped by typing 0.000001, not 0.
            do {
                con.promptText(
                    {"You may next enter a trial velocity, or a trial velocity pressure or head, ", "but not both."});
                s.trialVelocity =
                    trialEntry(con.askValue({"Enter any trial velocity (ft/sec) (or 0.000001);",
                                             "   or any trial velocity [negative] (ft/min) (or -.000001):"},
                                            s.trialVelocity));
                trialFps = feetPerSecond(s.trialVelocity);
                s.trialPressure =
                    trialEntry(con.askValue({"Enter any trial velocity pressure (psi) (or 0.000001);",
                                             "   or any trial velocity head [negative] (ft) (or -.000001);"},
                                            s.trialPressure));
                // Density is needed because the entry may be a head in feet, which makes a
                // pressure only for a given fluid; rho must therefore be settled before the loop.
                psi = trialPsi(s.trialPressure, s.rho);
                // Leaving here skips the calculation, but the entries already made stay in the
                // state for the next prompts.
                if (!con.confirmed()) return;
                trial = trialCase(trialFps, psi);
            } while (trial == TrialCase::Both);

            // The loop has ruled out Both, so at most one trial field is filled; a 0 in each tells
            // the calculation that there is no trial point.
            const VelocityPressureResult r =
                velocityPressure({.rho = s.rho,
                                  .v = feetPerSecond(s.v),
                                  .trialV = trial == TrialCase::FromFirst ? trialFps : 0.0f,
                                  .trialPv = trial == TrialCase::FromSecond ? psi : 0.0f});
            showReports(con, r.reports);
            // An overflowed trial point is not kept to stand for later runs.
            if (r.reports.has(Report::Kind::Overflow)) return;
            // Without a trial entry the stored point is left alone, and the trial lines below show
            // that of an earlier run.
            if (trial != TrialCase::None) s.trial = r.trial;

            con.resultHead().put("Velocity pressure and head;");
            con.rec(' ').put(" Rho= ").F(s.rho, 13, 6).put("   lb/ft3");
            showResult(con, r.velocity, " Re water @4C (40F, Rho= 62.426 lb/ft3):");
            con.rec(' ');
            con.rec(' ').put("Trial values:");
            showResult(con, s.trial, " Re water @4C (40F):");
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

/*
 * Runs the elevation pressure dialogue, taking a density and one signed number that is either a
 * height or a pressure. The sign decides which input of the calculation is filled, and the result
 * supplies both quantities for the screen. Both entries stay in the calculator's state between
 * runs.
 */
#include "screens/calc/zpress.h"

#include "console/subprogram_cycle.h"
#include "screens/calc/answers.h"
#include "screens/calc/calc_state.h"
#include "screens/core/report_screens.h"
#include "vantrosk/detail/calculators.h"
#include "vantrosk/detail/inputs.h"

namespace vantrosk {

void ZPRESS(Console& con, CalculatorState& state, int32_t& nav) {
    ZPRESSState& s = state.zpress;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("ZPRESS").put("Elevation pressure & head given fluid density and dZ");
            con.rec(' ').put("                (Gases are considered to be incompressible)");
            con.rec(' ').put("                Pz = dZ(Rho /144.0)");
        },
        [&] {
            s.rho = detail::raisedToTiny(con.askValue({"Enter the fluid density, Rho (lb/ft3): "}, s.rho));
            // An entry of 12 goes on as dz = 12 and pz = 0, and one of -5 as dz = 0 and pz = 5.
            s.entry = signedEntry(con.askValue(
                {"Enter the elevation difference, dZ (ft):", "   or a pressure, Pz [negative] (psi):"}, s.entry));
            if (!con.confirmed()) return;

            // A negative entry is a pressure.
            const ElevationPressureResult r = elevationPressure(
                {.rho = s.rho, .dz = s.entry >= 0.0f ? s.entry : 0.0f, .pz = s.entry < 0.0f ? -s.entry : 0.0f});
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().put("Elevation pressure and head;");
            // The height comes from the result, not from the entry, which may have been a
            // pressure.
            con.rec(' ').put("  dZ= ").F(r.dZ, 13, 6).put("   ft    Rho= ").F(s.rho, 13, 6).put(" lb/ft3");
            con.rec(' ').put("  Pz= ").F(r.Pz, 13, 6).put("   psi");
            con.rec(' ').put("  Pz= ").E(r.PzInwg, 15, 4).put(" inwg").put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

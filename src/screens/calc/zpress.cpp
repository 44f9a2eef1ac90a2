#include <cmath>

#include "screens/calc/zpress.h"

#include "console/subprogram_cycle.h"
#include "screens/calc/calc_state.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"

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
            s.rho = con.askValue({"Enter the fluid density, Rho (lb/ft3): "}, s.rho);
            if (s.rho < 0.000001f) s.rho = 0.000001f;
            s.entry = con.askValue(
                {"Enter the elevation difference, dZ (ft):", "   or a pressure, Pz [negative] (psi):"}, s.entry);
            if (std::fabs(s.entry) < 0.000001f) s.entry = 0.000001f;
            if (!con.confirmed()) return;

            const ElevationPressure r = elevationPressure(s.rho, s.entry);
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            s.result = r;
            con.resultHead().put("Elevation pressure and head;");
            con.rec(' ').put("  dZ= ").F(s.result.dZ, 13, 6).put("   ft    Rho= ").F(s.rho, 13, 6).put(" lb/ft3");
            con.rec(' ').put("  Pz= ").F(s.result.Pz, 13, 6).put("   psi");
            con.rec(' ').put("  Pz= ").E(s.result.PzInwg, 15, 4).put(" inwg").put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

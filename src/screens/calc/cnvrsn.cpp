#include <cmath>

#include "screens/calc/cnvrsn.h"

#include "console/subprogram_cycle.h"
#include "screens/calc/calc_state.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {

void CNVRSN(Console& con, CalculatorState& state, int32_t& nav) {
    CNVRSNState& s = state.cnvrsn;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("CNVRSN").put("Convert Kt to Cv and vice versa");
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pp. A-30,31.");
        },
        [&] {
            s.d = con.askValue({"Enter a reference inside diameter, d (in):"}, s.d);
            if (s.d < kTiny) s.d = kTiny;
            s.entry = con.askValue({"Enter Kt:", "   or Cv [negative]:"}, s.entry);
            if (std::fabs(s.entry) < kTiny) s.entry = kTiny;
            INPEPS(con, s.e);
            if (!con.confirmed()) return;

            const Conversion r = convert(s.d, s.entry, s.e);
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().put("Conversions:");
            con.rec(' ').put("   d= ").F(s.d, 13, 6).put(" in");
            con.rec(' ').put("   e= ").F(s.e, 13, 6).put(" ft");
            con.rec(' ').put(" e/D= ").F(r.friction.eD, 13, 6).put("  fT= ").F(r.friction.fT, 13, 6);
            con.rec(' ').put("  Kt= ").F(r.Kt, 13, 6).put(" L/D= ").F(detail::limitResult(r.length.LD), 13, 6);
            con.put(" Eqv.L= ").F(detail::limitResult(r.length.EqvL), 13, 6).put(" ft");
            con.rec(' ').put("  Cv= ").F(r.Cv, 13, 6);
            // The yellow code stands on a record of its own here.
            con.rec(' ').put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

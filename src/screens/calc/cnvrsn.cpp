/*
 * Asks for a diameter, a Kt or Cv and a roughness, and shows both coefficients with the friction
 * values and equivalent length. `subprogramCycle` is given two callbacks, one for the heading and
 * one for a run, along with `nav`; the entries live in the calculator state between runs.
 */
#include "screens/calc/cnvrsn.h"

#include "console/subprogram_cycle.h"
#include "screens/calc/answers.h"
#include "screens/calc/calc_state.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "vantrosk/detail/calculators.h"
#include "vantrosk/detail/inputs.h"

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
            s.d = detail::raisedToTiny(con.askValue({"Enter a reference inside diameter, d (in):"}, s.d));
            // The sign is kept in the stored entry: -50 reaches `convert` as cv = 50 with kt = 0,
            // and 2 as kt = 2 with cv = 0. A typed 0 becomes +0.000001 and so counts as a Kt.
            s.entry = signedEntry(con.askValue({"Enter Kt:", "   or Cv [negative]:"}, s.entry));
            INPEPS(con, s.e);
            if (!con.confirmed()) return;

            // A negative entry is a Cv.
            const ConversionResult r = convert(
                {.d = s.d, .kt = s.entry >= 0.0f ? s.entry : 0.0f, .cv = s.entry < 0.0f ? -s.entry : 0.0f, .e = s.e});
            // Reports come first, so that an overflow is still explained when the results are
            // skipped.
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().put("Conversions:");
            con.rec(' ').put("   d= ").F(s.d, 13, 6).put(" in");
            con.rec(' ').put("   e= ").F(s.e, 13, 6).put(" ft");
            con.rec(' ').put(" e/D= ").F(r.friction.eD, 13, 6).put("  fT= ").F(r.friction.fT, 13, 6);
            const EquivalentLength length = heldLengths(r.length);
            con.rec(' ').put("  Kt= ").F(r.Kt, 13, 6).put(" L/D= ").F(length.LD, 13, 6);
            con.put(" Eqv.L= ").F(length.EqvL, 13, 6).put(" ft");
            con.rec(' ').put("  Cv= ").F(r.Cv, 13, 6);
            // The yellow code stands on a record of its own here.
            con.rec(' ').put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

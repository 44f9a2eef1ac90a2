/*
 * Runs the dialogue for circular duct bends on the shared dimension record. Diameter, radius and
 * angle come first, because r/d decides whether the bend is a radius or a mitre bend, and that
 * decides whether a Reynolds number is asked. Reports are shown ahead of the result screen, which
 * an overflow suppresses.
 */
#include "screens/duct/bends_circular.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/duct/bends_common.h"
#include "vantrosk/detail/two_way_chart.h"
#include "vantrosk/duct/bends_circular.h"

namespace vantrosk {

void CRCBND(Console& con, DimensionRecord& dims, DuctState&, int32_t& nav) {
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("CRCBND").put("Circular radius or mitre bend");
            con.rec(' ').put("                Ref. 1989 ASHRAE Handbook, Fundamentals,");
            con.rec(' ').put("                  pg.32.31, par.3-1,3.");
            con.rec(' ').put("                  Radius ratio- 0.500 <= r/d <= 6.0");
            con.rec(' ').put("                  r/d < 0.5 defines mitre bend");
        },
        [&] {
            // Set afresh in each run: INPDIA hands it back as 0.000001, which on a second call
            // would bring up the prompts for two diameters.
            float oneSize = kOneSize;
            INPDIA(con, oneSize, dims.d);
            // With d = 10, a radius of 4 gives r/d = 0.4, a mitre bend, while 5 gives 0.5, a
            // radius bend. The diameter must already be in the record.
            const BendKind kind = askRadiusAndAngle(con, dims);
            if (kind == BendKind::Mitre) {
                dims.Re = detail::limitReynolds(con.askReynolds({"Enter Reynolds' No. if Re < 140,000,"}, dims.Re));
            } else {
                // The zero is also what the calculation receives and what the Re field of the
                // result shows.
                dims.Re = 0.0f;
            }
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const CircularBendResult r =
                circularBend({.d = dims.d, .r = dims.r, .Re = dims.Re, .theta = dims.Theta, .e = dims.e});
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            // Both texts are 12 characters long, the mitre one by its trailing space, so they fill
            // the field alike.
            con.resultHead().put("Circular ").A(r.kind == BendKind::Radius ? "radius bend:" : "mitre bend: ", 12);
            con.rec(' ').put("  Radius ratio- 0.500 <= r/d <= 6.0");
            con.rec(' ');
            con.rec(' ').put("  d= ").F(dims.d, 13, 6).put("   r= ").F(dims.r, 13, 6).put("   r/d= ").F(r.rd, 13, 6);
            con.rec(' ').put("  a= ").F(r.a, 13, 6).X(19).put("    Re= ").E(dims.Re, 13, 6);
            con.rec(' ').put("  e= ").F(dims.e, 13, 6).put(" ft").X(16).put(" Theta= ").F(dims.Theta, 13, 6);
            con.put(" degrees");
            referredToArea(con, r.f, r.CoBase, r.Co, heldLengths(r.length));
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

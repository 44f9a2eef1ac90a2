/*
 * Runs the dialogue for rectangular duct bends on the shared dimension record. Passage size,
 * radius and angle are asked first, since the kind of bend they make sets the limit named in the
 * Reynolds prompt. The calculation returns its chart row along with its reports, and the row is
 * shown on a paused screen of its own before the result. An overflow ends the run after that
 * screen.
 */
#include "screens/duct/bends_rectangular.h"

#include <string>

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/result_lines.h"
#include "screens/duct/bends_common.h"
#include "vantrosk/detail/two_way_chart.h"
#include "vantrosk/duct/bends_rectangular.h"

namespace vantrosk {
namespace {

// The two rows differ in their grid: a radius bend is read along r/d, a mitre bend along its
// angle.
constexpr RowScreen kRadiusRow{"    w/d = ", "    r/d = ", "    Co' = ", 9};
constexpr RowScreen kMitreRow{"    w/d = ", "  theta = ", "    Co' = ", 9};

// "Enter Reynolds' No. if Re < " and the Reynolds number up to which the
// bend's factor is read, in 1PE11.4.
std::string reynoldsPrompt(float limit) {
    FieldBuffer buf;
    // The edited number is copied into the string, so nothing returned depends on the local
    // buffer.
    return std::string("Enter Reynolds' No. if Re < ").append(editE(buf, limit, 11, 4)).append(",");
}

}  // namespace

void RCTBND(Console& con, DimensionRecord& dims, DuctState&, int32_t& nav) {
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("RCTBND").put("Rectangular radius or mitre bend");
            con.rec(' ').put("                Ref. 1989 ASHRAE Handbook, Fundamentals,");
            con.rec(' ').put("                  pg.32.21, par.3-5,6.");
            con.rec(' ').put("                  Aspect ratio- 0.125 <= w/d <= 10.0");
            con.rec(' ').put("                  Radius ratio- 0.500 <= r/d <=  3.0");
            con.rec(' ').put("                  r/d < 0.5 defines mitre bend");
        },
        [&] {
            float oneSize = kOneSize;
            // One marker stands for both the larger width and the larger depth, which INPDIM only
            // reads. Width precedes depth in the arguments, although depth is asked first.
            INPDIM(con, oneSize, oneSize, dims.w, dims.d);
            const BendKind kind = askRadiusAndAngle(con, dims);
            // Built only now because the limit depends on the kind: 200000 for a radius bend,
            // 140000 for a mitre bend. Unlike CRCBND, this dialogue asks for Re in both cases.
            const std::string prompt = reynoldsPrompt(kind == BendKind::Radius ? 200000.0f : 140000.0f);
            dims.Re = detail::limitReynolds(con.askReynolds({prompt}, dims.Re));
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const RectangularBendResult r = rectangularBend(
                {.d = dims.d, .w = dims.w, .r = dims.r, .Re = dims.Re, .theta = dims.Theta, .e = dims.e});
            // The worked radius replaces the entry, so the result lines and the next bend use it.
            // A mitre bend entered with d = 10 and r = 3 continues with r = 5.
            dims.r = r.worked.r;
            // This call also shows the reports on either side of the row, so no separate
            // showReports is needed, and the overflow test has to come after it.
            showChartRow(con, r.kind == BendKind::Radius ? kRadiusRow : kMitreRow, r.wd, r.row, r.reports,
                         r.reportsBeforeRow);
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().put("Rectangular ").A(r.kind == BendKind::Radius ? "radius bend:" : "mitre bend: ", 12);
            con.rec(' ').put("  Aspect ratio- 0.125 <= w/d <= 10.0");
            con.rec(' ').put("  Radius ratio- 0.500 <= r/d <=  3.0");
            con.rec(' ');
            con.rec(' ').put("  w= ").F(dims.w, 13, 6).put("   d= ").F(dims.d, 13, 6).put("   w/d= ").F(r.wd, 13, 6);
            con.rec(' ').X(18).put(" Hyd= ").F(r.Hyd, 13, 6);
            con.rec(' ').put("  a= ").F(r.a, 13, 6).put("   r= ").F(dims.r, 13, 6).put("   r/d= ").F(r.rd, 13, 6);
            con.rec(' ').put("  e= ").F(dims.e, 13, 6).put(" ft").X(16).put(" Theta= ").F(r.worked.theta, 13, 6);
            con.put(" degrees");
            con.rec(' ').X(37).put("    Re= ").E(dims.Re, 13, 6);
            referredToArea(con, r.f, r.CoBase, r.Co, heldLengths(r.length));
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

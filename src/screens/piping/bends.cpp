/*
 * Runs the mitre-bend and pipe-bend dialogues, which have separate bodies but share a title helper
 * and a roughness line. Each asks into the shared dimension record, stops if the input is not
 * confirmed, and otherwise computes, displays the reports and prints. The pipe bend asks for the
 * radius before the angle, because the angle's adjustment depends on diameter and radius. It also
 * prints a message in place of the coefficient when its chart lookup has failed.
 */
#include "screens/piping/bends.h"

#include <algorithm>

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "vantrosk/detail/pipe_bends.h"

namespace vantrosk {
namespace {

void bendTitle(Console& con, std::string_view name, std::string_view bend) {
    con.titleHead(name).put(bend);
    con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pg. A-29.");
}

// The roughness and the bend angle, the line before the coefficient.
void roughnessLine(Console& con, float e, float alpha) {
    con.rec(' ').put("   e= ").F(e, 13, 6).put(" ft").X(17).put(" Alpha= ").F(alpha, 13, 6);
}

// Pipe-bend headings by bend kind, 14 columns each.
constexpr std::string_view kMitreHeading = " (mitre bend):";
// Padded to the width of the mitre heading, so the heading ends in the same column for either
// kind.
constexpr std::string_view kPipeHeading = ":             ";

// Whether the bend's own chart lookup failed: r/d beyond the pipe-bend
// chart.
bool beyondChart(const Reports& reports) {
    // Both the kind and the unit must match, so a lookup failure reported by another unit does not
    // suppress the coefficient. With no reports the answer is false.
    return std::any_of(reports.begin(), reports.end(), [](const Report& report) {
        return report.kind == Report::Kind::LookupFailure && report.unit == "PIPBND";
    });
}

}  // namespace

// Zero is not replaced: bendRadius(-2) gives kTiny, while bendRadius(0) stays 0.
float bendRadius(float r) { return r < 0.0f ? kTiny : r; }

void MITBND(Console& con, DimensionRecord& dims, PipingState&, int32_t& nav) {
    subprogramCycle(
        con, nav, [&] { bendTitle(con, "MITBND", "Mitre bend"); },
        [&] {
            // Takes the place of the second diameter in the call, so that only d of the record is
            // filled.
            float oneSize = kOneSize;
            INPDIA(con, oneSize, dims.d);
            // The adjusted angle is stored in the field the pipe bend also uses, so a mitre pass
            // can change the angle that the other screen next offers.
            dims.Alpha = detail::mitreAngle(con.askValue({"Enter the bend angle, Alpha, (0 to 90 deg.),"}, dims.Alpha));
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const MitreBendResult r = mitreBend({.d = dims.d, .alpha = dims.Alpha, .e = dims.e});
            showReports(con, r.reports);
            // On overflow the reports are all the user sees; no result heading is printed.
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().put("Mitre bend:");
            con.rec(' ').put("   d= ").F(dims.d, 13, 6);
            con.rec(' ').put("   a= ").F(r.a, 13, 6);
            roughnessLine(con, dims.e, dims.Alpha);
            referredBlock(con, " Referred to a:", r.at, "  Kt= ", r.Kt, {r.LD, r.EqvL});
            con.put(Colour::Yellow);
            con.pause();
        });
}

void PIPBND(Console& con, DimensionRecord& dims, PipingState&, int32_t& nav) {
    subprogramCycle(
        con, nav, [&] { bendTitle(con, "PIPBND", "Pipe bend"); },
        [&] {
            float oneSize = kOneSize;
            INPDIA(con, oneSize, dims.d);
            // limitShown is applied only to the value offered in the prompt; the record changes
            // when the answer has passed through bendRadius.
            dims.r = bendRadius(
                con.askValue({"Enter bend radius, r (in)", "(r/d < 0.5 defines mitre bend),"}, limitShown(dims.r)));
            dims.Alpha = con.askValue({"Enter bend angle, (e.g., 45.0, 270.0),"}, dims.Alpha);
            // Needs the d and r just entered, so this step cannot move ahead of those prompts.
            dims.Alpha = detail::pipeBendAngle(dims.Alpha, dims.d, dims.r);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const PipeBendResult r = pipeBend({.d = dims.d, .r = dims.r, .alpha = dims.Alpha, .e = dims.e});
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            // The kind comes from the result, so the heading follows what the calculation decided
            // and not a choice of the user.
            con.resultHead().put("Pipe bend").A(r.kind == PipeBendKind::Mitre ? kMitreHeading : kPipeHeading, 14);
            con.rec(' ').put("   d= ").F(dims.d, 13, 6).put("    r= ").F(dims.r, 13, 6);
            con.put("   r/d= ").F(r.rd, 13, 6);
            con.rec(' ').put("   a= ").F(r.a, 13, 6);
            roughnessLine(con, dims.e, dims.Alpha);
            // Sizes, area and roughness are already printed by now; only the coefficient block is
            // replaced. With d = 2 and r = 50, for example, r/d is 25, above the 20 named in the
            // message.
            if (!beyondChart(r.reports)) {
                referredBlock(con, " Referred to a:", r.at, "  Kt= ", r.Kt, {r.LD, r.EqvL});
            } else {
                con.rec(' ').put(" No L/D for r/d above 20, beyond the pipe-bend chart; enter a smaller radius.");
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk

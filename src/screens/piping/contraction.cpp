/*
 * Runs the dialogues for a contraction and an expansion between two pipe diameters through one
 * body; the entry supplies the kind for the calculation and the word for the headings. Diameters
 * come first because equal ones make the angle question unnecessary. Confirmed input goes to
 * diameterChange, and the result is printed with one coefficient for each diameter. The inputs
 * live in the shared dimension record, which is why the PipingState parameter is left unnamed.
 */
#include "screens/piping/contraction.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/piping/piping_state.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {

namespace {

struct Entry {
    DiameterChange kind;
    std::string_view name;
    // Padded to a common width so both headings are equally long; the title prints the first 11
    // columns and the result heading all 12.
    std::string_view word;  // 12 columns
};

constexpr Entry kContraction{DiameterChange::Contraction, "CNTRCT", "contraction "};
constexpr Entry kExpansion{DiameterChange::Expansion, "EXPANS", "expansion   "};

void body(Console& con, DimensionRecord& dims, PipingState&, int32_t& nav, const Entry& entry) {
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).put("Sudden and gradual ").A(entry.word, 11);
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pg. A-26.");
        },
        [&] {
            // The second diameter is passed first; the order must match the d1 and d2 given to the
            // calculation below.
            INPDIA(con, dims.d2, dims.d1);
            // An exact comparison: 4 and 4 skip the question, while the slightest difference asks
            // it. The zero overwrites the stored angle, so a later pass with unequal diameters
            // starts from 0.
            if (dims.d1 == dims.d2) {
                dims.Theta = 0.0f;
            } else {
                // The limit of 180 is applied before storing, so the calculation, the printed line
                // and the next prompt use the same angle.
                dims.Theta = detail::limitAngle(
                    con.askValue({"Enter the average transform. angle, Theta (0-180 deg),"}, dims.Theta), 180.0f);
            }
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const DiameterChangeResult r =
                diameterChange({.kind = entry.kind, .d1 = dims.d1, .d2 = dims.d2, .theta = dims.Theta, .e = dims.e});
            showReports(con, r.reports);
            // Reports other than an overflow do not stop the pass, and the result follows them on
            // the screen.
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().put("Sudden or gradual ").A(entry.word, 12);
            con.rec(' ').put("  d1= ").F(dims.d1, 13, 6).put("   d2= ").F(dims.d2, 13, 6);
            con.put(" d1/d2= ").F(r.ratios.diameterRatio, 13, 6);
            con.rec(' ').put("  a1= ").F(r.a1, 13, 6).put("   a2= ").F(r.a2, 13, 6);
            con.put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft").X(17).put(" Theta= ").F(dims.Theta, 13, 6);
            referredBlock(con, " Referred to d1:", r.at1, " Kt1= ", r.Kt1, heldLengths(r.length1));
            referredBlock(con, " Referred to d2:", r.at2, " Kt2= ", r.Kt2, heldLengths(r.length2));
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void CNTRCT(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kContraction);
}
void EXPANS(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kExpansion);
}

}  // namespace vantrosk

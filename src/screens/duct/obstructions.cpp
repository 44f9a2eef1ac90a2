/*
 * Calculates the loss of a duct crossed by a bar, cylinder or strut and prints it for the free and
 * the full area. The three entries differ only in their Entry, which supplies the shape, the title
 * and the wording; section and b are remembered in one ObstructionState for all of them. After
 * confirmation body calculates, shows the reports, stores d1 and prints the dimensions. The
 * reports then decide whether coefficients or an explanatory line follows.
 */
#include "screens/duct/obstructions.h"

#include <algorithm>

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/duct/duct_state.h"
#include "screens/duct/passages.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/duct/obstructions.h"

namespace vantrosk {

namespace {

struct Entry {
    ObstructionShape shape;
    // Besides heading the title, the name is what beyondChart compares with a report's unit. It
    // must equal the unit under which the calculation reports a failure of its own chart, or that
    // failure goes unrecognised.
    std::string_view name;
    std::string_view word;  // 9 columns
};

constexpr Entry kBar{ObstructionShape::Bar, "BARDCT", "bar:     "};
constexpr Entry kCylinder{ObstructionShape::Cylinder, "CYLDCT", "cylinder:"};
constexpr Entry kStrut{ObstructionShape::Strut, "STRDCT", "strut:   "};

// A dimension as its prompt takes it: shown limited to 99999, as the
// dimension input units show theirs, and never below 0.000001.
float askDimension(Console& con, Lines lines, float current) {
    // The remembered b starts at 0, and d2 later divides b, so neither may stay at zero.
    return detail::raisedToTiny(con.askValue(lines, limitShown(current)));
}

// Whether the fitting's own chart failed, its blockage lying past the
// chart's 0.5 (the friction factor's chart reports under FFTURB).
bool beyondChart(const Reports& reports, std::string_view unit) {
    return std::any_of(reports.begin(), reports.end(), [unit](const Report& report) {
        return report.kind == Report::Kind::LookupFailure && report.unit == unit;
    });
}

void body(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav, const Entry& entry) {
    ObstructionState& s = state.obstructions;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).put("Duct obstructed by a ").A(entry.word, 9);
            con.rec(' ').put("                Ref. 1967 ASHRAE Guide and Data Book, Systems & Equipment,");
            con.rec(' ').put("                pg.32, Table 4 (conservative re. 1989 data)");
            con.rec(' ').put("                Offsetting obstruction reduces loss");
        },
        [&] {
            s.section = askCrossSection(con, s.section);
            const CrossSection section = crossSectionOf(s.section);
            dims.d2 = askDimension(con, {"Enter duct dimension (or diameter), d2 (in),"}, dims.d2);
            s.b = askDimension(
                con, {"In cylindrical ducts obstruction is diametric.", "Enter obstruction dimension, b (in),"}, s.b);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const ObstructionResult r =
                obstruction({.shape = entry.shape, .section = section, .d2 = dims.d2, .b = s.b, .e = dims.e});
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            // Written only past the confirmation and overflow exits; a run that stops at either
            // leaves the former d1 in the shared record.
            dims.d1 = r.d1;
            con.resultHead().A(section == CrossSection::Circular ? " Circular section" : " Rectangular area", 17);
            con.put(" obstructed by a ").A(entry.word, 9);
            con.rec(' ')
                .put("   b= ")
                .F(s.b, 13, 6)
                .put("   d2= ")
                .F(dims.d2, 13, 6)
                .put("  b/d2= ")
                .F(r.blockage, 13, 6);
            con.rec(' ').put("  a2= ").F(r.a2, 13, 6).put("   a1= ").F(r.a1, 13, 6).put(" a1/a2= ").F(r.ratio, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
            // The one invalid input the dialogue can give: a b that fills the duct.
            if (r.reports.has(Report::Kind::InvalidInput)) {
                // Tested before the chart limit because a b that fills the duct also exceeds that
                // limit. With d2 = 10 in, b = 10 in belongs here, b = 6 in (b/d2 = 0.6) gets the
                // chart message below, and b = 4 in (0.4) gets coefficients.
                con.rec(' ').put(" No free area: the obstruction fills the duct; enter a smaller b.");
            } else if (beyondChart(r.reports, entry.name)) {
                con.rec(' ').put(" No Co for a b/d2 beyond the chart's 0.5; enter a smaller b.");
            } else {
                // The coefficient blocks appear only in this branch, while the dimensions and
                // areas above are printed in all three cases.
                referredBlock(con, " Referred to a1:", r.at1, "  Co= ", r.Co1, heldLengths(r.length1));
                referredBlock(con, " Referred to a2:", r.at2, "  Co= ", r.Co2, heldLengths(r.length2));
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void BARDCT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) { body(con, dims, state, nav, kBar); }
void CYLDCT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kCylinder);
}
void STRDCT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kStrut);
}

}  // namespace vantrosk

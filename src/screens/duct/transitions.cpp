/*
 * Runs the contraction, expansion and equal-area dialogues through one body, where the entry's
 * kind decides which sizes are asked. The sizes go into the shared dimension record, are gathered
 * into a pair of sections and handed to transition, and the result is printed with coefficients
 * referred to both areas. The angle is asked after the sizes because, for a contraction or
 * expansion, the areas decide whether it is needed. An equal-area transformation uses h1 in place
 * of d1 and d2, so the printing works from local copies.
 */
#include "screens/duct/transitions.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/duct/duct_state.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/passages.h"

namespace vantrosk {

namespace {

// The kind both steers the dialogue and is passed on to the calculation.
struct Entry {
    Transition kind;
    std::string_view name;
    std::string_view word;  // 12 columns; none for an equal-area transformation
};

constexpr Entry kContraction{Transition::Contraction, "CNTRAC", "contraction:"};
constexpr Entry kExpansion{Transition::Expansion, "EXPNSN", "expansion:  "};
constexpr Entry kEqualArea{Transition::EqualArea, "EQAREA", ""};

void title(Console& con, const Entry& entry) {
    // The equal-area entry has an empty word, so it needs a title of its own.
    if (entry.kind == Transition::EqualArea) {
        con.titleHead(entry.name).put("Equal-area transformation");
    } else {
        con.titleHead(entry.name).put("Sudden and gradual ").A(entry.word, 11).put(" (axial symmetry)");
    }
    con.rec(' ').put("                Ref. Crane CO., TP 410, 1988");
}

// The one section of an equal-area transformation: its height h1 and width w1.
void askEqualAreaSection(Console& con, DimensionRecord& dims) {
    // The stored value is the one atLeastTiny returns, not the raw answer, so the next prompt and
    // the calculation both start from the adjusted height.
    dims.h1 = detail::atLeastTiny(con.askValue(
        {"Enter the transformation height, h1 (in), or", "the diameter if the section is circular."}, dims.h1));
    dims.w1 = detail::atLeastTiny(
        con.askValue({"Enter the transformation width, w1 (in), or", "0.000001 if the section is circular."}, dims.w1));
}

// Both sections of a contraction or expansion: two diameters, or the depth
// and width of each (a width of 0.000001 making that section circular).
void askSections(Console& con, DimensionRecord& dims, TransitionState& s) {
    s.shape = con.askDigit({"<1> Circular crossection", "<2> Rectangular (or mixed circular) crossection"}, s.shape);
    // Only 1 and 2 are kept: 0 or 7, for instance, becomes 1, and the circular questions follow.
    if (s.shape <= 0 || s.shape > 2) s.shape = 1;
    if (s.shape == 1) {
        // Section 2 is passed before section 1, here and in the INPDIM call below. Exchanging them
        // would swap the ends to which the two coefficients are referred.
        INPDIA(con, dims.d2, dims.d1);
        // Both widths are handed to the area comparison and to the calculation, so widths left by
        // a rectangular entry must not survive here.
        dims.w1 = 0.0f;
        dims.w2 = 0.0f;
    } else {
        con.rec(' ').put("Ref. Crane Co., TP 410, 1988, using a1/a2 only.");
        con.rec(' ').put("For better specificity refer to ASHRAE 1989, pp.32.35,36.");
        con.rec(' ');
        INPDIM(con, dims.w2, dims.d2, dims.w1, dims.d1);
    }
}

// Takes the current angle as a parameter and returns the adjusted answer; the caller stores it in
// the record.
float askAngle(Console& con, float theta) {
    return detail::raisedToTiny(con.askValue({"Enter the average transform. angle, Theta (0-180 deg), "}, theta));
}

void body(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav, const Entry& entry) {
    TransitionState& s = state.transitions;
    const bool equalArea = entry.kind == Transition::EqualArea;
    subprogramCycle(
        con, nav, [&] { title(con, entry); },
        [&] {
            // The angle is asked unconditionally for this kind. The equal areas that make the
            // other two kinds skip the question are its normal situation.
            if (equalArea) {
                askEqualAreaSection(con, dims);
                dims.Theta = askAngle(con, dims.Theta);
            } else {
                askSections(con, dims, s);
                // Sections of equal area lose nothing whatever the angle; sections of
                // equal hydraulic diameter but unequal area (a circle into its square)
                // are a change of area like any other, and the angle is asked.
                if (detail::sameArea(dims.d1, dims.w1, dims.d2, dims.w2)) {
                    // This replaces the stored angle, so the next pass that does ask starts from 0
                    // and not from the angle entered earlier.
                    dims.Theta = 0.0f;
                } else {
                    dims.Theta = askAngle(con, dims.Theta);
                }
            }
            INPEPS(con, dims.e);
            // An unconfirmed pass ends before the calculation, with the new sizes, angle and
            // roughness already in the record.
            if (!con.confirmed()) return;

            // An equal-area transformation has one section, h1 by w1, at both ends.
            const float d1 = equalArea ? dims.h1 : dims.d1;
            // With h1 = 10 and w1 = 6, both ends become 10 by 6. The record's d1, d2 and w2 are
            // left as they were for the other screens.
            const float d2 = equalArea ? dims.h1 : dims.d2;
            const float w2 = equalArea ? dims.w1 : dims.w2;
            const TransitionResult r = transition(
                {.kind = entry.kind, .d1 = d1, .w1 = dims.w1, .d2 = d2, .w2 = w2, .theta = dims.Theta, .e = dims.e});
            // The angle returned by the calculation replaces the entered one, so the Theta printed
            // below is the one that belongs to the coefficients. It is stored before the overflow
            // exit and so is kept even when no result is printed.
            dims.Theta = r.worked.theta;
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            if (equalArea) {
                con.resultHead().put("Equal-area transformation:");
            } else {
                con.resultHead().put("Sudden or gradual ").A(entry.word, 12);
            }
            // Section 2 is printed on the left. The local d1, d2 and w2 are needed because the
            // record's own fields do not describe an equal-area section.
            con.rec(' ').put("  d2= ").F(d2, 13, 6).put("   d1= ").F(d1, 13, 6);
            con.rec(' ').put("  w2= ").F(w2, 13, 6).put("   w1= ").F(dims.w1, 13, 6);
            con.rec(' ').put("Hyd2= ").F(r.section2.Hyd, 13, 6).put(" Hyd1= ").F(r.section1.Hyd, 13, 6);
            con.put(" d1/d2= ").F(r.ratios.diameterRatio, 13, 6);
            con.rec(' ').put("  a2= ").F(r.section2.a, 13, 6).put("   a1= ").F(r.section1.a, 13, 6);
            con.put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft").X(17).put(" Theta= ").F(dims.Theta, 13, 6);
            referredBlock(con, " Referred to a1:", r.at1, " Co1= ", r.Co1, heldLengths(r.length1));
            referredBlock(con, " Referred to a2:", r.at2, " Co2= ", r.Co2, heldLengths(r.length2));
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

// The three entry points differ only in the entry they bind.
void CNTRAC(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kContraction);
}
void EXPNSN(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kExpansion);
}
void EQAREA(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kEqualArea);
}

}  // namespace vantrosk

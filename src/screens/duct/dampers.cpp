/*
 * Asks for a damper and its duct section, calculates the loss and prints it. DAMPRS and CHKDMP
 * share body: the first lets askBladedOrButterfly settle kind and section, the second fixes the
 * kind and asks for a rectangle only. Depth, width and roughness are copied from the shared record
 * into the inputs after confirmation, so the prompts must come first. The kind and shape stay in
 * DamperState between runs.
 */
#include "screens/duct/dampers.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/duct/duct_state.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {

namespace {

enum class Entry { DAMPRS, CHKDMP };

void title(Console& con, Entry entry) {
    if (entry == Entry::DAMPRS) {
        con.titleHead("DAMPRS").put("Parallel/opposed blade or butterfly damper (wide open)");
        con.rec(' ').put("                Ref. 1989 ASHRAE Handbook, Fundamentals,");
        con.rec(' ').put("                  pg.32.46,47.");
    } else {
        con.titleHead("CHKDMP").put("Check damper, multiblade");
        con.rec(' ').put("                Ref. Carrier System Design Manual, 1960, ");
        con.rec(' ').put("                  Part 2, Air Distribution, pg.2-7.");
    }
}

// Depth and width of a rectangular section, one passage.
void askRectangle(Console& con, DimensionRecord& dims) {
    // INPDIM takes two pairs of width and depth. Presetting the first pair to kOneSize leaves one
    // section to ask for, and locals keep that marker out of the shared record.
    float oneWidth = kOneSize, oneDepth = kOneSize;
    INPDIM(con, oneWidth, oneDepth, dims.w, dims.d);
}

// DAMPRS asks the kind and, for a butterfly damper, the section; a bladed
// damper is always rectangular. An answer out of range makes the section
// circular and the damper bladed.
DamperInputs askBladedOrButterfly(Console& con, DimensionRecord& dims, DamperState& s) {
    // After a check damper the remembered kind is 3. Taken as the answer, it is not 2, so the
    // shape becomes 2 (rectangular), and the last test turns the kind into 1 (bladed).
    s.kind = con.askDigit({"<1> Bladed damper", "<2> Butterfly damper"}, s.kind);
    if (s.kind == 2) {
        s.shape = con.askDigit({"<1> Circular crossection", "<2> Rectangular crossection"}, s.shape);
    } else {
        // This replaces the remembered shape too, so the next butterfly prompt offers rectangular.
        s.shape = 2;
    }
    if (s.shape < 1 || s.shape > 2) s.shape = 1;
    if (s.shape == 1) {
        float oneSize = kOneSize;
        INPDIA(con, oneSize, dims.d);
    } else {
        askRectangle(con, dims);
    }
    if (s.kind < 1 || s.kind > 2) s.kind = 1;
    // Only kind and section are filled in here; body adds d, w and e once the input is confirmed.
    return {.kind = s.kind == 2 ? DamperKind::Butterfly : DamperKind::Bladed,
            .section = s.shape == 1 ? CrossSection::Circular : CrossSection::Rectangular};
}

// Each text fills the 12 columns of the result heading. Check leaves the switch for the final
// return.
std::string_view kindWord(DamperKind kind) {
    switch (kind) {
        case DamperKind::Bladed: return "(bladed):   ";
        case DamperKind::Butterfly: return "(butterfly):";
        case DamperKind::Check: break;
    }
    return "(check):    ";
}

void body(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav, Entry entry) {
    DamperState& s = state.dampers;
    subprogramCycle(
        con, nav, [&] { title(con, entry); },
        [&] {
            DamperInputs in;
            if (entry == Entry::DAMPRS) {
                in = askBladedOrButterfly(con, dims, s);
            } else {
                // Stored before the confirmation, so even an unconfirmed check damper changes the
                // kind that DAMPRS offers next.
                s.kind = 3;
                askRectangle(con, dims);
                in = {.kind = DamperKind::Check};
            }
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            in.d = dims.d;
            in.w = dims.w;
            in.e = dims.e;
            const DamperResult r = damper(in);
            // A circular butterfly damper has no width: the shared one is cleared.
            dims.w = r.worked.w;
            // The reports come before the overflow exit, so a run that prints no result still
            // shows them.
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().put("Damper- ").A(kindWord(in.kind), 12);
            con.rec(' ').put("   d= ").F(dims.d, 13, 6).put("    w= ").F(dims.w, 13, 6);
            con.put("   d/w= ").F(detail::limitResult(r.dw), 13, 6);
            con.rec(' ').put(" Hyd= ").F(r.section.Hyd, 13, 6);
            con.rec(' ').put("   a= ").F(r.section.a, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
            referredBlock(con, " Referred to a:", r.friction, "  Co= ", r.Co, heldLengths(r.length));
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void DAMPRS(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, Entry::DAMPRS);
}
void CHKDMP(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, Entry::CHKDMP);
}

}  // namespace vantrosk

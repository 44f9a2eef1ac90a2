/*
 * Runs the standard ell, standard tee and close return bend screens through one body steered by an
 * Entry. The body asks for the diameter, the type where the fitting has one, and e, then prints
 * what screwedFitting returns. The ell and the tee share one stored type, so an answer given for
 * one is offered at the other's prompt. A refused type still shows the heading and dimensions,
 * with the Entry's refusal text in place of the coefficient block.
 */
#include "screens/piping/screwed_fittings.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/piping/piping_state.h"

namespace vantrosk {
namespace {

constexpr int32_t kUndefinedType = 5;

// Result headings by case, 17 columns each; a close return bend has no text
// of its own and shares the undefined type's.
constexpr std::string_view kUndefinedText = "(undefined):     ";
// The chosen text fills the 17-column field after the fitting's name in the result heading.
std::string_view caseText(ScrewedCase kase) {
    switch (kase) {
        case ScrewedCase::Elbow90: return "(90 deg.):       ";
        case ScrewedCase::Elbow45: return "(45 deg.):       ";
        case ScrewedCase::TeeThroughRun: return "(through run):   ";
        case ScrewedCase::TeeThroughBranch: return "(through branch):";
        case ScrewedCase::CloseReturnBend: break;
    }
    return kUndefinedText;
}

struct Entry {
    ScrewedFitting fitting;
    std::string_view name;
    std::string_view word;     // 18 columns
    std::string_view refusal;  // why an undefined type has no coefficient
};

constexpr Entry kElbow{ScrewedFitting::Elbow, "STDELL", "Standard ell      ",
                       " No L/D for an undefined ell type; enter a type of 1 or 2."};
constexpr Entry kTee{ScrewedFitting::Tee, "STDTEE", "Standard tee      ",
                     " No L/D for an undefined tee flow; enter a flow of 1 or 2."};
constexpr Entry kReturnBend{ScrewedFitting::ReturnBend, "CLSBND", "Close pattern bend", ""};

// Returns the raw answer, which the caller must still check against 1 and 2. The return bend has
// no types, so it shows no prompt and gets the current value back.
int32_t askType(Console& con, ScrewedFitting fitting, int32_t current) {
    switch (fitting) {
        case ScrewedFitting::Elbow: return con.askDigit({"Ell type:", "<1> 90 degrees", "<2> 45 degrees"}, current);
        case ScrewedFitting::Tee: return con.askDigit({"Tee flow:", "<1> Through run", "<2> Through branch"}, current);
        case ScrewedFitting::ReturnBend: break;
    }
    return current;
}

void body(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav, const Entry& entry) {
    // A reference into the remembered state, so changes to type last beyond this run, even if the
    // user then declines the confirmation.
    int32_t& type = state.screwedFittings.type;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).A(entry.word, 18);
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pg. A-29.");
        },
        [&] {
            // Stands in for the first diameter, since these fittings have a single size, dims.d;
            // being local, it carries nothing over to the next run.
            float oneSize = kOneSize;
            INPDIA(con, oneSize, dims.d);
            type = askType(con, entry.fitting, type);
            // An answer of 3 becomes 5, and 5 is what the next prompt offers. The test also runs
            // for the return bend, where a type still at 0 becomes 5 without a prompt.
            if (type < 1 || type > 2) type = kUndefinedType;
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const ScrewedFittingResult r =
                screwedFitting({.fitting = entry.fitting, .type = type, .d = dims.d, .e = dims.e});
            showReports(con, r.reports);
            // Leaves before the heading, so after an overflow no figures from r are shown.
            if (r.reports.has(Report::Kind::Overflow)) return;
            // The arithmetic refuses an elbow or tee of an undefined type.
            const bool undefined = r.reports.has(Report::Kind::InvalidInput);
            // The refusal is tested first, so r.kase is read only when the arithmetic accepted the
            // fitting.
            con.resultHead().A(entry.word, 18).put(" ").A(undefined ? kUndefinedText : caseText(r.kase), 17);
            con.rec(' ').put("   d= ").F(dims.d, 13, 6);
            con.rec(' ').put("   a= ").F(r.a, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
            if (!undefined) {
                referredBlock(con, " Referred to a:", r.at, "  Kt= ", r.Kt, {r.LD, r.EqvL});
            } else {
                con.rec(' ').put(entry.refusal);
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void STDELL(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kElbow);
}
void STDTEE(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kTee);
}
void CLSBND(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kReturnBend);
}

}  // namespace vantrosk

/*
 * Runs one dialogue for two kinds of rectangular duct bend and prints the loss figures. VANBND and
 * SPLBND both enter body with their own Entry, whose vanes flag picks the prompts and the
 * calculation, vanedBend or splitterBend. A run asks its values into the shared DimensionRecord
 * and VanedSplitterState, waits for confirmation, calculates, writes the type code and radius
 * back, and then shows the chart row and the result. Answers are stored as they are given, so a
 * run that is not confirmed still changes the remembered values.
 */
#include "screens/duct/bends_vaned_splitter.h"

#include <string_view>

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/duct/bends_common.h"
#include "screens/duct/duct_state.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/duct/bends_vaned_splitter.h"

namespace vantrosk {
namespace {

// Result headings, in type-code order, 15 columns each.
constexpr std::string_view kTypeTexts[] = {"(curved-sheet):", "(sharp-nosed): ", "(blunt-nosed): ", "(1-splitter):  ",
                                           "(2-splitters): ", "(3-splitters): ", "(undefined):   "};

constexpr RowScreen kRadiusRow{"w/d1 = ", "r/d  = ", "Co'  = ", 8};

// The undefined vane type has no coefficient, and r/d1 is shown as the
// thick vanes' 0.80.
constexpr float kUndefinedVanesRadius = 0.80f;

// What sets the two entries apart in body: vanes chooses between the vane-type prompt and the
// splitter prompts, name goes to the title, and kindWord is printed in both the title and the
// result.
struct Entry {
    bool vanes;
    std::string_view name;
    std::string_view kindWord;  // 5 columns
};

constexpr Entry kVaned{true, "VANBND", "Vaned"};
constexpr Entry kSplitter{false, "SPLBND", "Split"};

// Both words fill the 6 columns that resultScreen prints. A vaned bend is a mitre whatever kind
// holds, so kind matters for splitter bends alone.
std::string_view bendWord(const Entry& entry, BendKind kind) {
    if (entry.vanes) return " mitre";
    return kind == BendKind::Radius ? "radius" : "mitre ";
}

// The result of the bend of a type code, with its radius ratio as shown.
void resultScreen(Console& con, const DimensionRecord& dims, const Entry& entry, const VanedSplitterResult& r,
                  int32_t typeCode, float rd) {
    con.resultHead().A(entry.kindWord, 5).put(" rectangular ").A(bendWord(entry, r.kind), 6).put(" bend ");
    // The code counts from 1 and indexes the table unchecked, so the caller must pass 1 to 7; the
    // undefined type, 7, reads element 6.
    con.A(kTypeTexts[typeCode - 1], 15);
    con.rec(' ').put("  Aspect ratio- 0.125 <= w/d <= 8.0");
    con.rec(' ').put("  Radius ratio- 0.500 <= r/d <= 1.0");
    con.rec(' ');
    con.rec(' ').put(" w1= ").F(dims.w1, 13, 6).put("    d1= ").F(dims.d1, 13, 6).put("  w/d1= ").F(r.wd, 13, 6);
    // The skip spans one label and one number, 5 + 13 = 18 columns, so that Hyd1 stands under d1.
    con.rec(' ').X(5 + 13).put("  Hyd1= ").F(r.Hyd1, 13, 6);
    con.rec(' ').put(" a1= ").F(r.a1, 13, 6).put("     r= ").F(dims.r, 13, 6).put("  r/d1= ").F(rd, 13, 6);
    // w1 can be printed as w2 because body has made the two equal.
    con.rec(' ').put(" w2= ").F(dims.w1, 13, 6).put("    d2= ").F(dims.d2, 13, 6);
    con.rec(' ').X(5 + 13).put("  Hyd2= ").F(r.Hyd2, 13, 6);
    con.rec(' ').put(" a2= ").F(r.a2, 13, 6).X(8 + 13).put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
    con.rec(' ').put("  e= ").F(dims.e, 13, 6).put(" ft     ").X(13).put(" Theta= ").F(dims.Theta, 13, 6);
    con.put(" degrees");
    con.rec(' ').put(" CR= ").F(r.CR, 13, 6).put(" Rs/d1= ").F(r.RsD, 13, 6);
    con.rec(' ').put(" Referred to a1:");
    con.rec(' ').put("e/D= ").F(r.at1.eD, 13, 6).put("    fT= ").F(r.at1.fT, 13, 6).put("   Co'= ").F(r.CoBase, 13, 6);
    con.rec(' ').put("Co1= ").F(r.Co1, 13, 6).put("   L/D= ").F(r.length1.LD, 13, 6);
    con.put(" Eqv.L= ").F(r.length1.EqvL, 13, 6).put(" ft");
    con.rec(' ').put(" Referred to a2:");
    con.rec(' ').put("e/D= ").F(r.at2.eD, 13, 6).put("    fT= ").F(r.at2.fT, 13, 6);
    con.rec(' ').put("Co2= ").F(r.Co2, 13, 6).put("   L/D= ").F(r.length2.LD, 13, 6);
    con.put(" Eqv.L= ").F(r.length2.EqvL, 13, 6).put(" ft").put(Colour::Yellow);
}

void body(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav, const Entry& entry) {
    VanedSplitterState& own = state.vanedSplitter;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).A(entry.kindWord, 5).put(" rectangular bend");
            con.rec(' ').put("                Ref. 1989 ASHRAE Handbook, Fundamentals,");
            con.rec(' ').put("                  pg.32.32, par.3-7 (splitter);");
            con.rec(' ').put("                Ref. SAE Aero-space Applied Thermodynamics Manual, 1962,");
            con.rec(' ').put("                  Section 1, pg.A-35ff. (vanes)");
            con.rec(' ').put("                  Aspect ratio- 0.125 <= w/d <= 8.0");
            con.rec(' ').put("                  Radius ratio- 0.500 <= r/d <= 1.0");
        },
        [&] {
            INPDIM(con, dims.w2, dims.d2, dims.w1, dims.d1);
            // The bend has one width: whatever INPDIM leaves in w2 is replaced before the
            // calculation.
            dims.w2 = dims.w1;
            if (entry.vanes) {
                // The answer is normalised before it is stored, so typeCode becomes 1, 2, 3 or 7.
                // The code offered may be one that a splitter bend left; a 5 taken as the answer
                // becomes 7.
                own.typeCode = vaneType(con.askDigit(
                    {"Bend assumed to be 60/120-degree (mitre) with corner radii = r(vanes).",
                     "Vane geometry assumed to be optimal.",
                     "  (Ref. SAE Aero-space Applied Thermodynamics Manual, 1962)",
                     "  As a2 departs from a1 results will be increasingly approximate.",
                     "Vane type:", "<1> Thin  (curve-sheet) vanes; R/d set = 0.75",
                     "<2> Thick (sharp-nosed) vanes; R/d set = 0.80", "<3> Thick (blunt-nosed) vanes; R/d set = 0.80"},
                    own.typeCode));
            } else {
                own.splitters = splitterCount(
                    con.askDigit({"<1> 1-splitter;", "<2> 2-splitters:", "<3> 3-splitters:"}, own.splitters));
                dims.r = con.askValue(
                    {"Solution includes 1990 ASHRAE corrections.", "Splitter geometry assumed to be optimal.",
                     "  As a2 departs from a1 results will be increasingly approximate.",
                     "Enter bend (duct center) radius, r (in)", "         (r/d1 < 0.5 defines mitre bend),"},
                    dims.r);
                // Keeps the radius above zero: an r of 0 becomes 0.000001, which with a d1 of 10
                // in still lies far below the mitre limit of r/d1 = 0.5.
                dims.r = detail::raisedToTiny(dims.r);
            }
            dims.Theta =
                detail::limitAngle(con.askValue({"Enter bend angle, theta, (0-180)/(60/120),"}, dims.Theta), 180.0f);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            // Only the splitter branch asks for r, so a vaned bend passes on the radius already in
            // the shared record.
            const VanedSplitterInputs in{.vanes = static_cast<VaneType>(own.typeCode),
                                         .splitters = own.splitters,
                                         .d1 = dims.d1,
                                         .w1 = dims.w1,
                                         .d2 = dims.d2,
                                         .r = dims.r,
                                         .theta = dims.Theta,
                                         .e = dims.e};
            const VanedSplitterResult r = entry.vanes ? vanedBend(in) : splitterBend(in);
            const bool undefined = entry.vanes && own.typeCode == kUndefinedVanes;
            float rd = r.rd;
            // The undefined type keeps its code 7 and takes its radius from d1: with d1 = 10 in, r
            // becomes 10 × 0.80 = 8 in. Other bends keep the type and radius that the calculation
            // returns. Both are stored before the overflow exit below, so they change even when no
            // result is shown.
            if (undefined) {
                rd = kUndefinedVanesRadius;
                dims.r = dims.d1 * rd;
            } else {
                own.typeCode = static_cast<int32_t>(r.type);
                dims.r = r.worked.r;
            }
            showChartRow(con, kRadiusRow, r.wd, r.row, r.reports, r.reportsBeforeRow);
            if (r.reports.has(Report::Kind::Overflow)) return;
            resultScreen(con, dims, entry, r, own.typeCode, rd);
            con.pause();
        });
}

}  // namespace

// A 2 stays 2, while 0 and 4 both give 7, the last line of the type table.
int32_t vaneType(int32_t answer) { return answer >= 1 && answer <= 3 ? answer : kUndefinedVanes; }

// The fallback also covers a first run, when the remembered count is still 0.
int32_t splitterCount(int32_t answer) { return answer >= 1 && answer <= 3 ? answer : 1; }

void VANBND(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kVaned);
}
void SPLBND(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kSplitter);
}

}  // namespace vantrosk

/*
 * Works out the loss of an orifice at a duct's entrance, along its run or at its exit. The three
 * entries hand body an Entry whose place selects both the references in the title and the
 * calculation. The section choice must come first, since it decides which dimensions
 * askTwoPassages asks for; the passages it returns go straight into the calculation. The loss is
 * then printed twice, referred to a1 and to a2.
 */
#include "screens/duct/orifices.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/duct/duct_state.h"
#include "screens/duct/passages.h"
#include "vantrosk/duct/orifices.h"

namespace vantrosk {

namespace {

struct Entry {
    OrificePlace place;
    std::string_view name;
    // Printed at 8 columns in the title, which cuts the colon of "entrance:", and at all 9 in the
    // result heading.
    std::string_view word;  // 9 columns
};

constexpr Entry kEntrance{OrificePlace::Entrance, "ORFENT", "entrance:"};
constexpr Entry kRun{OrificePlace::Run, "ORFRUN", "run:     "};
constexpr Entry kExit{OrificePlace::Exit, "ORFXIT", "exit:    "};

void title(Console& con, const Entry& entry) {
    con.titleHead(entry.name).put("Orifice in duct ").A(entry.word, 8);
    if (entry.place == OrificePlace::Entrance) {
        con.rec(' ').put("                Ref. 1989 ASHRAE Handbook, Fundamentals,");
        con.rec(' ').put("                  pg.32.28, par.1-8.");
        con.rec(' ').put("                  Re >= 10,000");
    } else {
        con.rec(' ').put("                Ref. 1967 ASHRAE Guide and Data Book, Systems & Equipment,");
        con.rec(' ').put("                  pg.32, Table 4.");
    }
}

void body(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav, const Entry& entry) {
    OrificeState& s = state.orifices;
    subprogramCycle(
        con, nav, [&] { title(con, entry); },
        [&] {
            s.section = askCrossSection(con, s.section);
            const PassageDimensions passages = askTwoPassages(con, dims, crossSectionOf(s.section));
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            // The inputs of the calculation carry no Reynolds number; this value serves the result
            // line and stays in the shared record. An unconfirmed run leaves the former Re, but
            // one that overflows has already replaced it.
            dims.Re = kOrificeReynolds;
            const OrificeResult r = orifice({.place = entry.place, .passages = passages, .e = dims.e});
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().put("Orifice in ").A(entry.word, 9);
            // The dimensions come from the shared record and the derived figures from r, so
            // nothing may change dims between the prompts and this call.
            twoPassageLines(con, dims, r.passages);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft").X(17).put("   Re>= ").F(dims.Re, 13, 6);
            referredBlock(con, " Referred to a1:", r.at1, "  Co= ", r.Co1, heldLengths(r.length1));
            referredBlock(con, " Referred to a2:", r.at2, "  Co= ", r.Co2, heldLengths(r.length2));
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void ORFENT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) {
    body(con, dims, state, nav, kEntrance);
}
void ORFRUN(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) { body(con, dims, state, nav, kRun); }
void ORFXIT(Console& con, DimensionRecord& dims, DuctState& state, int32_t& nav) { body(con, dims, state, nav, kExit); }

}  // namespace vantrosk

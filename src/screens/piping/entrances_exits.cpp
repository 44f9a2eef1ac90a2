/*
 * Runs the pipe entrance and pipe exit dialogues through one body, where the entry's entrance flag
 * decides what is asked, computed and printed. An entrance needs a type and, when flush, a corner
 * radius; an exit needs only diameter and roughness. Both calculations return the same result
 * type, so the report, area and coefficient steps are common. The entrance type persists in the
 * piping state and the sizes in the shared dimension record.
 */
#include "screens/piping/entrances_exits.h"

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/piping/piping_state.h"

namespace vantrosk {
namespace {

// The first two match the numbers in the prompt; the third is stored for any other answer.
constexpr int32_t kBorda = 1, kFlush = 2, kUndefinedType = 5;

// Entrance headings, 14 columns each.
std::string_view kindText(OpeningKind kind) {
    // The exit kind breaks out to the shared return, and so does a value outside the enum. Body
    // calls this for entrances only.
    switch (kind) {
        case OpeningKind::Borda: return "(Borda):      ";
        case OpeningKind::Rounded: return "(rounded):    ";
        case OpeningKind::SharpEdged: return "(sharp-edged}:";
        case OpeningKind::Exit: break;
    }
    return "(undefined):  ";
}

// The exit heading's five columns: the coefficient is the same for an exit
// of any shape.
constexpr std::string_view kExitHeading = "any  ";

struct Entry {
    // Selects the calculation as well as the questions and the layout of the heading.
    bool entrance;
    std::string_view name;
    std::string_view word;  // 8 columns
};

constexpr Entry kEntrance{true, "PIPENT", "Entrance"};
constexpr Entry kExit{false, "PIPXIT", "Exit    "};

void body(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav, const Entry& entry) {
    // A reference into the state, so an assignment in the lambda is remembered for the next visit;
    // an exit pass does not touch it.
    int32_t& type = state.entrancesExits.entranceType;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).A(entry.word, 8);
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pg. A-29.");
        },
        [&] {
            float oneSize = kOneSize;
            INPDIA(con, oneSize, dims.d);
            if (entry.entrance) {
                type = entranceType(con.askDigit({"Entrance type:", "<1> Borda", "<2> Flush"}, type));
                // The radius is asked for a flush entrance alone. Other types leave the record's
                // radius as it was.
                if (type == kFlush) {
                    dims.r = con.askValue({"Enter corner radius, r (in),"}, limitShown(dims.r));
                }
            }
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            // Borda is the only type computed as such; the undefined type 5 goes the same way as
            // flush, with the radius already in the record.
            const EntranceType computed = type == kBorda ? EntranceType::Borda : EntranceType::Flush;
            const PipeOpeningResult r = entry.entrance
                                            ? pipeEntrance({.type = computed, .d = dims.d, .r = dims.r, .e = dims.e})
                                            : pipeExit({.d = dims.d, .e = dims.e});
            // The returned radius replaces the entered one ahead of the overflow exit, so it is
            // kept even when no result is printed.
            dims.r = r.r;
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            con.resultHead().A(entry.word, 8);
            if (entry.entrance) {
                // The text follows the kind in the result, not the answer: a flush entrance can be
                // headed as rounded or sharp-edged.
                con.put(" ").A(kindText(r.kind), 14);
                con.rec(' ').put("   d= ").F(dims.d, 13, 6).put("    r= ").F(r.r, 13, 6);
                con.put("   r/d= ").F(r.rd, 13, 6);
            } else {
                con.put(" (").A(kExitHeading, 5).put("):");
                con.rec(' ').put("   d= ").F(dims.d, 13, 6);
            }
            con.rec(' ').put("   a= ").F(r.a, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
            referredBlock(con, " Referred to a:", r.at, "  Kt= ", r.Kt, {r.LD, r.EqvL});
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

// Examples: 1 and 2 are returned as they are, while 0 and 3 both give 5.
int32_t entranceType(int32_t answer) { return answer == kBorda || answer == kFlush ? answer : kUndefinedType; }

void PIPENT(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kEntrance);
}
void PIPXIT(Console& con, DimensionRecord& dims, PipingState& state, int32_t& nav) {
    body(con, dims, state, nav, kExit);
}

}  // namespace vantrosk

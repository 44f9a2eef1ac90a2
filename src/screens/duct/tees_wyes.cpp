/*
 * Runs the dialogues for a 90-degree tee and a 45-degree wye through one templated body, with a
 * constant Entry supplying the texts, the flow question and the case names of each. A pass asks
 * for cross-section, flow case, passages and roughness, goes no further unless the console reports
 * the input confirmed, then computes and prints. Sizes are kept in the shared dimension record and
 * the two choices in the unit's own JunctionState, so each pass starts from the previous answers.
 * The family selects nothing but the coefficient labels.
 */
#include "screens/duct/tees_wyes.h"

#include <span>

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/duct/duct_state.h"
#include "screens/duct/passages.h"
#include "vantrosk/duct/tees_wyes.h"

namespace vantrosk {
namespace {

// The coefficient lines of the one-size screen and of the two-size screen.
struct Labels {
    // one labels a result with a single coefficient; first and second label the blocks referred to
    // a1 and a2.
    std::string_view one, first, second;
};

constexpr Labels kPipingLabels{"  Kt= ", " Kt1= ", " Kt2= "};
constexpr Labels kDuctworkLabels{"  Co= ", " Co1= ", " Co2= "};

// The flow enum is not held here but given to body as a template argument, so an entry must be
// paired with the enum whose cases its askFlow and caseNames describe.
struct Entry {
    std::string_view name;
    std::string_view description;  // after "Program NAME: "
    std::string_view betterData;   // the title's fourth line
    std::string_view resultTitle;
    // In case order, all of one width; the last names the undefined case.
    std::span<const std::string_view> caseNames;
    // Returns the digit as answered; body passes it through flowCase before anything relies on its
    // range.
    int32_t (*askFlow)(Console& con, int32_t current);
};

// The length of this table is also the number of the undefined case, here 4. Adding or removing a
// name therefore changes which answers count as undefined.
constexpr std::string_view kTeeCases[] = {"thru trunk:", "out branch:", "in branch: ", " undef.:   "};

// Seven names, so the undefined case is 7. The first six must stay in the order of the numbered
// choices in askWyeFlow, because a case is looked up by its number less one.
constexpr std::string_view kWyeCases[] = {
    "thru trunk, \"easy\" way:", "thru trunk, \"hard\" way:", "out branch, \"easy\" way:", "in branch,  \"easy\" way:",
    "out branch, \"hard\" way:", "in branch,  \"hard\" way:", "undefined:             ",
};

// Lists three choices. The fourth case is not offered: it is what flowCase makes of an answer
// outside 1 to 3.
int32_t askTeeFlow(Console& con, int32_t current) {
    return con.askDigit({"<1> Through trunk, branch dead", "    (d1=d2, treat any area changes separately);", "",
                         "<2> Out through branch, trunk dead", "    Co associated with trunk (larger) area;",
                         "<3> In through branch, trunk dead", "    Co associated with branch (smaller) area:"},
                        current);
}

int32_t askWyeFlow(Console& con, int32_t current) {
    return con.askDigit(
        {"D1=d2; treat any area change separately", "<1> Through trunk, the \"easy\" way, branch dead",
         "<2> Through trunk, the \"hard\" way, branch dead", "", "Published loss based on upstream area",
         "If there is a difference, trunk (d2) assumed to be larger than branch (d1)", "",
         "<3> Out through branch, the \"easy\" way, trunk dead", "<4> In through branch, the \"easy\" way, trunk dead",
         "", "<5> Out through branch, the \"hard\" way, trunk dead",
         "<6> In through branch, the \"hard\" way, trunk dead"},
        current);
}

constexpr Entry kTee{"TEES90",
                     "90-degree tee via trunk or branch",
                     "                (Better --but very complex-- data available in 1989 ASHRAE",
                     "90-degree tee ",
                     kTeeCases,
                     askTeeFlow};
constexpr Entry kWye{"WYES45",
                     "45-degree assymetrical wye via trunk or branch",
                     "                (Better--but very complex--data available in 1989 ASHRAE",
                     "45-degree assymetrical wye; ",
                     kWyeCases,
                     askWyeFlow};

void title(Console& con, const Entry& entry) {
    con.titleHead(entry.name).put(entry.description);
    con.rec(' ').put("                Ref. SAE Aeronautical Information Report No.23, 1951, pg.11,");
    con.rec(' ').put("                  par.10.");
    con.rec(' ').put(entry.betterData);
    con.rec(' ').put("                  Handbook, Fundamentals.)");
}

// The passages the flow case needs, asked into the shared dimension record.
// The one passage of a flow through the trunk is passage 1.
template <class Flow>
PassageDimensions askPassages(Console& con, DimensionRecord& dims, Flow flow, CrossSection section) {
    // Flows that join two passages leave here; the rest of the function handles a single passage.
    if (!onePassage(flow)) return askTwoPassages(con, dims, section);
    // This local fills the place of the other size in the calls below, so they are handed no size
    // of a second passage from the record.
    float oneSize = kOneSize;
    PassageDimensions one{.section = section};
    if (section == CrossSection::Circular) {
        INPDIA(con, oneSize, dims.d);
        // Clears a width left by an earlier rectangular entry; the assignment after the branches
        // carries the zero on to w2.
        dims.w1 = 0.0f;
    } else {
        float oneDepth = kOneSize;
        INPDIM(con, oneSize, oneDepth, dims.w, dims.d);
        // The single passage is asked into d and w, not d1 and w1, so the returned struct has to
        // be filled from those two fields.
        one.w1 = dims.w;
    }
    one.d1 = dims.d;
    dims.w2 = dims.w1;
    return one;
}

template <class Flow>
void body(Console& con, DimensionRecord& dims, JunctionState& s, Family family, int32_t& nav, const Entry& entry) {
    const Labels& labels = family == Family::Ductwork ? kDuctworkLabels : kPipingLabels;
    subprogramCycle(
        con, nav, [&] { title(con, entry); },
        [&] {
            // The choice is stored before use, which makes it the current value handed to the
            // question on the next pass.
            s.crossSection = crossSectionChoice(con.askDigit(
                {"<1> Circular crossections", "<2> Rectangular (or mixed circular) crossections"}, s.crossSection));
            const auto undefinedCase = static_cast<int32_t>(entry.caseNames.size());
            // Stored already normalised: for the tee an answer of 0 or 9 becomes 4, and 4 is then
            // the current value next time. The lookup of the case name below depends on this
            // range.
            s.flowCase = flowCase(entry.askFlow(con, s.flowCase), undefinedCase);
            // The undefined case is worked out as the last case, through the
            // branch, and shown on the one-size screen.
            const bool undefined = s.flowCase == undefinedCase;
            // The cast needs the enumerators of Flow to be numbered like the choices, from 1. An
            // undefined tee, case 4, is computed as flow 3, and an undefined wye, case 7, as flow
            // 6.
            const Flow flow = static_cast<Flow>(undefined ? s.flowCase - 1 : s.flowCase);
            const CrossSection section = crossSectionOf(s.crossSection);
            const PassageDimensions passages = askPassages(con, dims, flow, section);
            INPEPS(con, dims.e);
            // Leaves before any calculation; what was entered stays in dims and s.
            if (!con.confirmed()) return;

            const JunctionResult<Flow> r =
                teeWye(JunctionInputs<Flow>{.flow = flow, .passages = passages, .e = dims.e});
            // Reports come first because an overflow among them ends the pass without a result,
            // while other kinds still let the result be printed.
            showReports(con, r.reports);
            if (r.reports.has(Report::Kind::Overflow)) return;
            // Uses the stored case and not flow, so an undefined tee is headed by the fourth name
            // although flow 3 was computed. The index stays in range because flowCase returns 1 up
            // to the table's length.
            const std::string_view caseName = entry.caseNames[static_cast<size_t>(s.flowCase) - 1];
            con.resultHead().put(entry.resultTitle).A(caseName, static_cast<int>(caseName.size()));
            if (onePassage(flow) || undefined) {
                // Passage 1, to which the coefficient refers; a circular
                // passage has no width.
                const float width = section == CrossSection::Circular ? 0.0f : passages.w1;
                // Read from passages and not from dims.d1, which the one-passage branch of
                // askPassages does not set.
                con.rec(' ').put("   d= ").F(passages.d1, 13, 6);
                con.rec(' ').put("   w= ").F(width, 13, 6);
                con.rec(' ').put(" Hyd= ").F(r.sections.smaller.Hyd, 13, 6);
                con.rec(' ').put("   a= ").F(r.sections.smaller.a, 13, 6);
                con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
                referredBlock(con, " Referred to a:", r.at1, labels.one, r.K1, heldLengths(r.length1));
            } else {
                twoPassageLines(con, dims, r.sections);
                con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
                referredBlock(con, " Referred to a1:", r.at1, labels.first, r.K1, heldLengths(r.length1));
                referredBlock(con, " Referred to a2:", r.at2, labels.second, r.K2, heldLengths(r.length2));
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

// Examples: flowCase(3, 4) gives 3, while flowCase(0, 4) and flowCase(5, 4) give 4. Zero, the
// value before a first answer, is thus undefined too.
int32_t flowCase(int32_t answer, int32_t undefinedCase) {
    return answer <= 0 || answer >= undefinedCase ? undefinedCase : answer;
}

// The template argument, the state member and the entry all have to name the same unit; here they
// are the tee's.
void TEES90(Console& con, DimensionRecord& dims, DuctState& state, Family family, int32_t& nav) {
    body<TeeFlow>(con, dims, state.tees90, family, nav, kTee);
}
void WYES45(Console& con, DimensionRecord& dims, DuctState& state, Family family, int32_t& nav) {
    body<WyeFlow>(con, dims, state.wyes45, family, nav, kWye);
}

}  // namespace vantrosk

#include "screens/duct/tees_wyes.h"

#include <span>

#include "console/subprogram_cycle.h"
#include "screens/core/dimension_input.h"
#include "screens/core/report_screens.h"
#include "screens/core/result_lines.h"
#include "screens/duct/duct_state.h"

namespace vantrosk {
namespace {

// The coefficient lines of the one-size screen and of the two-size screen.
struct Labels {
    std::string_view one, first, second;
};

constexpr Labels kPipingLabels{"  Kt= ", " Kt1= ", " Kt2= "};
constexpr Labels kDuctworkLabels{"  Co= ", " Co1= ", " Co2= "};

struct Entry {
    std::string_view name;
    std::string_view description;  // after "Program NAME: "
    std::string_view betterData;   // the title's fourth line
    std::string_view resultTitle;
    std::span<const std::string_view> caseNames;  // in case order, all of one width
    int32_t (*askFlow)(Console& con, int32_t current);
};

constexpr std::string_view kTeeCases[] = {"thru trunk:", "out branch:", "in branch: ", " undef.:   "};

constexpr std::string_view kWyeCases[] = {
    "thru trunk, \"easy\" way:", "thru trunk, \"hard\" way:", "out branch, \"easy\" way:", "in branch,  \"easy\" way:",
    "out branch, \"hard\" way:", "in branch,  \"hard\" way:", "undefined:             ",
};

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
// A circular passage has no width: it is handed on, and shown, as 0.
template <class Flow>
JunctionInputs<Flow> askPassages(Console& con, DimensionRecord& dims, Flow flow, bool circular) {
    JunctionInputs<Flow> in{.flow = flow};
    if (onePassage(flow)) {
        float oneSize = kOneSize;
        if (circular) {
            INPDIA(con, oneSize, dims.d);
            dims.w1 = 0.0f;
            in.branch = {dims.d, 0.0f};
        } else {
            float oneDepth = kOneSize;
            INPDIM(con, oneSize, oneDepth, dims.w, dims.d);
            in.branch = {dims.d, dims.w};
        }
        dims.w2 = dims.w1;
    } else {
        if (circular) {
            INPDIA(con, dims.d2, dims.d1);
            dims.w1 = 0.0f;
            dims.w2 = 0.0f;
        } else {
            INPDIM(con, dims.w2, dims.d2, dims.w1, dims.d1);
        }
        in.branch = {dims.d1, dims.w1};
        in.trunk = {dims.d2, dims.w2};
    }
    return in;
}

template <class Flow>
void body(Console& con, DimensionRecord& dims, JunctionState& s, Family family, int32_t& nav, const Entry& entry) {
    const Labels& labels = family == Family::Ductwork ? kDuctworkLabels : kPipingLabels;
    subprogramCycle(
        con, nav, [&] { title(con, entry); },
        [&] {
            s.crossSection = con.askDigit(
                {"<1> Circular crossections", "<2> Rectangular (or mixed circular) crossections"}, s.crossSection);
            if (s.crossSection <= 0 || s.crossSection > 2) s.crossSection = 1;
            const Flow flow = flowCase<Flow>(entry.askFlow(con, s.flowCase));
            s.flowCase = static_cast<int32_t>(flow);
            JunctionInputs<Flow> in = askPassages(con, dims, flow, s.crossSection == 1);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            in.e = dims.e;
            const JunctionResult r = teeWye(in);
            showReports(con, r.reports);
            if (r.reports.overflowed()) return;
            const std::string_view caseName = entry.caseNames[static_cast<size_t>(flow) - 1];
            con.resultHead().put(entry.resultTitle).A(caseName, static_cast<int>(caseName.size()));
            if (onePassage(flow) || flow == Flow::Undefined) {
                // The passage the coefficient refers to: the one passage, or
                // for the undefined case the branch.
                con.rec(' ').put("   d= ").F(in.branch.d, 13, 6);
                con.rec(' ').put("   w= ").F(in.branch.w, 13, 6);
                con.rec(' ').put(" Hyd= ").F(r.Hyd1, 13, 6);
                con.rec(' ').put("   a= ").F(r.a1, 13, 6);
                con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
                referredBlock(con, " Referred to a:", r.at1, labels.one, r.K1, r.length1);
            } else {
                con.rec(' ').put("  d2= ").F(dims.d2, 13, 6).put("   d1= ").F(dims.d1, 13, 6);
                con.rec(' ').put("  w2= ").F(dims.w2, 13, 6).put("   w1= ").F(dims.w1, 13, 6);
                con.rec(' ').put("Hyd2= ").F(r.Hyd2, 13, 6).put(" Hyd1= ").F(r.Hyd1, 13, 6);
                con.put(" d1/d2= ").F(r.ratios.diameterRatio, 13, 6);
                con.rec(' ').put("  a2= ").F(r.a2, 13, 6).put("   a1= ").F(r.a1, 13, 6);
                con.put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
                con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft");
                referredBlock(con, " Referred to a1:", r.at1, labels.first, r.K1, r.length1);
                referredBlock(con, " Referred to a2:", r.at2, labels.second, r.K2, r.length2);
            }
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void TEES90(Console& con, DimensionRecord& dims, DuctState& state, Family family, int32_t& nav) {
    body<TeeFlow>(con, dims, state.tees90, family, nav, kTee);
}
void WYES45(Console& con, DimensionRecord& dims, DuctState& state, Family family, int32_t& nav) {
    body<WyeFlow>(con, dims, state.wyes45, family, nav, kWye);
}

}  // namespace vantrosk

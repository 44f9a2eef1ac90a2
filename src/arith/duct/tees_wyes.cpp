/*
 * Gives the loss of a tee or a wye from a fixed coefficient chosen by flow case, referred to both
 * the branch and the trunk. Both fittings run through the template junction and differ there only
 * in flow type, input table and unit name, which the teeWye overloads supply. The flow number is
 * the key: it picks a row of the coefficient table, and the row tells whether there is one passage
 * or which of two areas the value belongs to. compute builds the inputs from positional values and
 * lists the result in the order of kOutputs.
 */
#include "vantrosk/duct/tees_wyes.h"

#include <span>
#include <type_traits>

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/duct_entries.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/passages.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

// The area a published coefficient is referred to.
enum class Published { OnePassage, AtTrunk, AtBranch };

// A coefficient means nothing without its area, so the two are kept together; junction converts K
// to the other area according to the second field.
struct Coefficient {
    float K;
    Published at;
};

// In case order.
constexpr Coefficient kTeeCoefficients[] = {
    {0.1f, Published::OnePassage},
    {1.5f, Published::AtTrunk},
    {1.5f, Published::AtBranch},
};

// Row n - 1 belongs to flow n, so the rows must stay in step with the numbers in kWyeFlows. Each
// "hard" case differs from its "easy" one in K alone, not in the area.
constexpr Coefficient kWyeCoefficients[] = {
    {0.05f, Published::OnePassage}, {0.15f, Published::OnePassage}, {1.0f, Published::AtTrunk},
    {0.5f, Published::AtBranch},    {3.0f, Published::AtTrunk},     {3.0f, Published::AtBranch},
};

// The case's coefficient, or nullptr for a flow of none of the cases.
template <class Flow>
const Coefficient* coefficientOf(std::span<const Coefficient> table, Flow flow) {
    // Flows count from 1 and rows from 0: flow 3 of a tee reads row 2, which is 1.5 at the branch.
    // Flow 0 gives -1 and a flow past the table gives an index too large; both return nullptr.
    const auto index = static_cast<int32_t>(flow) - 1;
    return index >= 0 && index < static_cast<int32_t>(table.size()) ? &table[static_cast<size_t>(index)] : nullptr;
}

// These overloads tie a flow type to its table, so that the template junction can ask for a
// coefficient without knowing which fitting it works on.
const Coefficient* coefficientOf(TeeFlow flow) { return coefficientOf(kTeeCoefficients, flow); }
const Coefficient* coefficientOf(WyeFlow flow) { return coefficientOf(kWyeCoefficients, flow); }

// The numbers are the values of the flow enum and, less one, the rows of kTeeCoefficients. A new
// case needs a row in both tables and a higher upper limit in kTeeInputs.
constexpr Choice kTeeFlows[] = {
    {"through_trunk", 1, "through trunk, branch dead (d1 = d2)"},
    {"out_through_branch", 2, "out through branch, trunk dead: Co associated with the trunk (larger) area"},
    {"in_through_branch", 3, "in through branch, trunk dead: Co associated with the branch (smaller) area"},
};
constexpr Choice kWyeFlows[] = {
    {"through_trunk_easy", 1, "through trunk, the \"easy\" way, branch dead (d1 = d2)"},
    {"through_trunk_hard", 2, "through trunk, the \"hard\" way, branch dead (d1 = d2)"},
    {"out_through_branch_easy", 3, "out through branch, the \"easy\" way, trunk dead"},
    {"in_through_branch_easy", 4, "in through branch, the \"easy\" way, trunk dead"},
    {"out_through_branch_hard", 5, "out through branch, the \"hard\" way, trunk dead"},
    {"in_through_branch_hard", 6, "in through branch, the \"hard\" way, trunk dead"},
};

// The section, the flow, the branch (passage 1, or the one passage of a flow
// through the trunk), the trunk (passage 2), the roughness.
constexpr InputSpec kTeeInputs[] = {
    kSectionInput,     {"flow", "flow case", Quantity::Choice, Domain::Choice, 1.0f, 3.0f, NAN, kTeeFlows},
    kPassageInputs[0], kPassageInputs[1],
    kPassageInputs[2], kPassageInputs[3],
    kRoughnessInput,
};
constexpr InputSpec kWyeInputs[] = {
    kSectionInput,     {"flow", "flow case", Quantity::Choice, Domain::Choice, 1.0f, 6.0f, NAN, kWyeFlows},
    kPassageInputs[0], kPassageInputs[1],
    kPassageInputs[2], kPassageInputs[3],
    kRoughnessInput,
};

// The steps depend on each other: the one-passage copy comes before the checks, the checks before
// any use of c, and the sections and K values before the lengths.
template <class Flow>
JunctionResult<Flow> junction(const JunctionInputs<Flow>& in, std::span<const InputSpec> inputs,
                              std::string_view unit) {
    JunctionResult<Flow> r;
    // Null for a flow of none of the cases. It must not be read until checkInputs, which is given
    // the flow as well, has let the call through.
    const Coefficient* c = coefficientOf(in.flow);
    JunctionInputs<Flow>& w = r.worked;
    w = in;
    PassageDimensions& p = w.passages;
    p = workedPassages(in.passages);
    const bool one = onePassage(in.flow);
    // A flow through the trunk has one passage, given as d1 and w1. Copying it over d2 and w2
    // before the checks means that whatever the caller left in those two is neither checked nor
    // used.
    if (one) {
        p.d2 = p.d1;
        p.w2 = p.w1;
    }
    // The values follow the order of the input table, flow second. Since worked is filled before
    // this point, a rejected call still returns its inputs, with the roughness as given.
    if (!checkInputs(r.reports, unit, inputs,
                     {static_cast<float>(p.section), static_cast<float>(in.flow), p.d1, p.w1, p.d2, p.w2, in.e})) {
        return r;
    }
    w.e = workedRoughness(w.e);

    TwoPassages& sections = r.sections;
    // Calls passageSections, not twoPassages, so the area ratio is not held at 0.01 here: no chart
    // is read, and the fixed coefficients need no lower limit on it.
    sections = passageSections(p);
    if (one) {
        sections.larger = sections.smaller;
        // Set outright, not divided out, so the ratios are exactly 1 and BETA has nothing to
        // report for a single passage.
        sections.ratios = {.ratioSquared = 1.0f, .areaRatio = 1.0f, .diameterRatio = 1.0f};
        r.K1 = r.K2 = c->K;
    } else {
        sections.ratios = BETA(r.reports, sections.larger.a, sections.smaller.a);
        const float beta4 = sections.ratios.ratioSquared;
        // One of the two lines keeps K as published and the other converts it. With a1/a2 = 0.5
        // the square is 0.25: a tee's flow out through the branch has K2 = 1.5 and K1 = 0.375, and
        // its flow in through the branch has K1 = 1.5 and K2 = 6.
        r.K1 = c->at == Published::AtBranch ? c->K : c->K * beta4;
        r.K2 = c->at == Published::AtTrunk ? c->K : c->K / beta4;
    }
    r.at1 = friction(r.reports, w.e, sections.smaller.Hyd);
    r.length1 = equivalentLength(r.K1, sections.smaller.Hyd, r.at1.fT);
    if (one) {
        // Copied so that friction, which is handed the reports, runs once for the one passage and
        // cannot report the same thing twice.
        r.at2 = r.at1;
        r.length2 = r.length1;
    } else {
        r.at2 = friction(r.reports, w.e, sections.larger.Hyd);
        r.length2 = equivalentLength(r.K2, sections.larger.Hyd, r.at2.fT);
    }
    // K1 and K2 are tested too, because dividing by the square of a very small ratio can pass the
    // range of a float: a ratio of 0.001 already turns 1.5 into 1.5 million. The values stay in
    // the result beside the report.
    if (overflowed(sections) || !allFinite({r.at1.eD, r.at2.eD, r.K1, r.K2})) r.reports.add(overflowReport(unit));
    return r;
}

}  // namespace

// False for a flow of none of the cases as well, so junction can call it before the flow has been
// checked.
bool onePassage(TeeFlow flow) {
    const Coefficient* c = coefficientOf(flow);
    return c != nullptr && c->at == Published::OnePassage;
}
bool onePassage(WyeFlow flow) {
    const Coefficient* c = coefficientOf(flow);
    return c != nullptr && c->at == Published::OnePassage;
}

// The flow type of the argument selects the overload, and with it the table of inputs and the unit
// named in the reports.
JunctionResult<TeeFlow> teeWye(const JunctionInputs<TeeFlow>& in) { return junction(in, kTeeInputs, "TEES90"); }

JunctionResult<WyeFlow> teeWye(const JunctionInputs<WyeFlow>& in) { return junction(in, kWyeInputs, "WYES45"); }

namespace {

// Shared by both fittings, and in the order of the value list in compute. For a flow through the
// trunk the branch and trunk rows show the same passage twice.
constexpr OutputSpec kOutputs[] = {
    {"d2", "trunk: depth, or diameter (the one passage's through the trunk)", Quantity::Length},
    {"d1", "branch: depth, or diameter (the one passage's through the trunk)", Quantity::Length},
    {"w2", "trunk width (0 if circular)", Quantity::Length},
    {"w1", "branch width (0 if circular)", Quantity::Length},
    {"Hyd2", "hydraulic diameter of the trunk", Quantity::Length},
    {"Hyd1", "hydraulic diameter of the branch", Quantity::Length},
    {"d1_d2", "the square root of a1/a2 (1 through the trunk)", Quantity::None},
    {"a2", "trunk area", Quantity::Area},
    {"a1", "branch area", Quantity::Area},
    {"a1_a2", "area ratio a1/a2 (1 through the trunk)", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD1", "relative roughness at Hyd1", Quantity::None},
    {"fT1", "friction factor at Hyd1", Quantity::None},
    {"K1", "loss coefficient referred to the branch", Quantity::None, "a1"},
    {"LD1", "equivalent length in Hyd1 diameters", Quantity::None},
    {"EqvL1", "equivalent length at Hyd1", Quantity::Distance},
    {"eD2", "relative roughness at Hyd2", Quantity::None},
    {"fT2", "friction factor at Hyd2", Quantity::None},
    {"K2", "loss coefficient referred to the trunk", Quantity::None, "a2"},
    {"LD2", "equivalent length in Hyd2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at Hyd2", Quantity::Distance},
};
constexpr int32_t kK2 = outputNamed(kOutputs, "K2");

// One adapter for both fittings: the flow type picks the input table here and the teeWye overload
// below.
template <class Flow>
Evaluation compute(std::span<const float> v) {
    // Both tables must have the same number of rows: arrays of different length have no common
    // type here that a span could be made from, and this would not compile.
    const std::span<const InputSpec> inputs = std::is_same_v<Flow, TeeFlow> ? kTeeInputs : kWyeInputs;
    // Section and flow are settled one inside the other because both arrive as floats and are
    // needed as integers before the inputs can be built. The dimensions then follow from v[2], in
    // the order d1, w1, d2, w2, and the roughness is v[6].
    return withChoice(inputs[0], v[0], [&](int32_t section) {
        return withChoice(inputs[1], v[1], [&](int32_t flow) {
            const JunctionResult<Flow> r = teeWye(JunctionInputs<Flow>{
                static_cast<Flow>(flow), {static_cast<CrossSection>(section), v[2], v[3], v[4], v[5]}, v[6]});
            const PassageDimensions& p = r.worked.passages;
            const TwoPassages& s = r.sections;
            return outputs(r.reports, {p.d2,
                                       p.d1,
                                       p.w2,
                                       p.w1,
                                       s.larger.Hyd,
                                       s.smaller.Hyd,
                                       s.ratios.diameterRatio,
                                       s.larger.a,
                                       s.smaller.a,
                                       s.ratios.areaRatio,
                                       r.worked.e,
                                       r.at1.eD,
                                       r.at1.fT,
                                       r.K1,
                                       r.length1.LD,
                                       r.length1.EqvL,
                                       r.at2.eD,
                                       r.at2.fT,
                                       r.K2,
                                       r.length2.LD,
                                       r.length2.EqvL});
        });
    });
}

constexpr std::string_view kSource = "SAE Aeronautical Information Report No. 23, 1951, pg. 11, par. 10";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
// The coefficient shown is K2, at the trunk. For flow in through the branch that is the converted
// value, not the 1.5 of the table.
extern const Entry kTEES90{
    .code = "TEES90",
    .pipingItem = 15,
    .ductItem = 20,
    .title = "90-degree tee via trunk or branch",
    .source = kSource,
    .inputs = kTeeInputs,
    .outputs = kOutputs,
    .coefficient = kK2,
    .compute = compute<TeeFlow>,
    .name = "tee_90",
    .method =
        "fixed coefficients by flow case (SAE AIR 23): 0.1 through the trunk, 1.5 through the branch, referred to the "
        "upstream passage and moved to the other by (a1/a2)^2",
};
// Differs from the tee in its input table, whose flow runs to 6, and in the flow type that compute
// is instantiated with; outputs and source are the same.
extern const Entry kWYES45{
    .code = "WYES45",
    .pipingItem = 16,
    .ductItem = 21,
    .title = "45-degree asymmetrical wye via trunk or branch",
    .source = kSource,
    .inputs = kWyeInputs,
    .outputs = kOutputs,
    .coefficient = kK2,
    .compute = compute<WyeFlow>,
    .name = "wye_45",
    .method =
        "fixed coefficients by flow case (SAE AIR 23), referred to the upstream passage and moved to the other by "
        "(a1/a2)^2",
};
}  // namespace detail

}  // namespace vantrosk

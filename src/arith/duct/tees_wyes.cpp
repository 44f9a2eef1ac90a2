#include "vantrosk/duct/tees_wyes.h"

#include <span>

#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

// The area a published coefficient is referred to.
enum class Published { OnePassage, AtTrunk, AtBranch };

struct Coefficient {
    float K;
    Published at;
};

// In case order; the undefined case takes the coefficient of the last one.
constexpr Coefficient kTeeCoefficients[] = {
    {0.1f, Published::OnePassage},
    {1.5f, Published::AtTrunk},
    {1.5f, Published::AtBranch},
    {1.5f, Published::AtBranch},
};

constexpr Coefficient kWyeCoefficients[] = {
    {0.05f, Published::OnePassage}, {0.15f, Published::OnePassage}, {1.0f, Published::AtTrunk},
    {0.5f, Published::AtBranch},    {3.0f, Published::AtTrunk},     {3.0f, Published::AtBranch},
    {3.0f, Published::AtBranch},
};

template <class Flow>
const Coefficient& coefficientOf(std::span<const Coefficient> table, Flow flow) {
    return table[static_cast<size_t>(flow) - 1];
}

JunctionResult junction(const Coefficient& c, const PassageDimensions& passages, float e, std::string_view unit) {
    JunctionResult r;
    r.sections = passageSections(passages);
    TwoPassages& sections = r.sections;
    if (c.at == Published::OnePassage) {
        sections.larger = sections.smaller;
        r.K1 = c.K;
    } else {
        sections.ratios = BETA(r.reports, sections.larger.a, sections.smaller.a);
        const float beta4 = sections.ratios.ratioSquared;
        r.K1 = c.at == Published::AtBranch ? c.K : c.K * beta4;
        r.K2 = c.at == Published::AtTrunk ? c.K : c.K / beta4;
        r.referredToA2 = true;
    }
    r.at1 = friction(r.reports, e, sections.smaller.Hyd);
    r.length1 = equivalentLength(r.K1, sections.smaller.Hyd, r.at1.fT);
    if (r.referredToA2) {
        r.at2 = friction(r.reports, e, sections.larger.Hyd);
        r.length2 = equivalentLength(r.K2, sections.larger.Hyd, r.at2.fT);
    }
    if (overflowed(sections) || !allFinite({r.at1.eD, r.at2.eD, r.K1, r.K2})) r.reports.add(overflowReport(unit));
    return r;
}

}  // namespace

bool onePassage(TeeFlow flow) { return coefficientOf(kTeeCoefficients, flow).at == Published::OnePassage; }
bool onePassage(WyeFlow flow) { return coefficientOf(kWyeCoefficients, flow).at == Published::OnePassage; }

JunctionResult teeWye(const JunctionInputs<TeeFlow>& in) {
    return junction(coefficientOf(kTeeCoefficients, in.flow), in.passages, in.e, "TEES90");
}

JunctionResult teeWye(const JunctionInputs<WyeFlow>& in) {
    return junction(coefficientOf(kWyeCoefficients, in.flow), in.passages, in.e, "WYES45");
}

}  // namespace vantrosk

#include "arith/duct/tees_wyes.h"

#include <span>

#include "arith/core/limits.h"

namespace vantrosk {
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

struct Section {
    float a = 0;    // in2
    float Hyd = 0;  // in
};

// A rectangle when its width is above 0.000001, otherwise a circle.
Section sectionOf(const Passage& p) {
    if (p.w > kTiny) {
        const float a = p.d * p.w;
        return {a, 4.0f * a / (2.0f * (p.d + p.w))};
    }
    return {circleArea(p.d), p.d};
}

JunctionResult junction(const Coefficient& c, const Passage& branch, const Passage& trunk, float e,
                        std::string_view unit) {
    JunctionResult r;
    const Section one = sectionOf(branch);
    r.a1 = one.a;
    r.Hyd1 = one.Hyd;
    if (c.at == Published::OnePassage) {
        r.a2 = r.a1;
        r.Hyd2 = r.Hyd1;
        r.K1 = c.K;
    } else {
        const Section two = sectionOf(trunk);
        r.a2 = two.a;
        r.Hyd2 = two.Hyd;
        r.ratios = BETA(r.reports, r.a2, r.a1);
        const float beta4 = r.ratios.ratioSquared;
        r.K1 = c.at == Published::AtBranch ? c.K : c.K * beta4;
        r.K2 = c.at == Published::AtTrunk ? c.K : c.K / beta4;
        r.referredToA2 = true;
    }
    r.at1 = friction(r.reports, e, r.Hyd1);
    r.length1 = equivalentLength(r.K1, r.Hyd1, r.at1.fT);
    if (r.referredToA2) {
        r.at2 = friction(r.reports, e, r.Hyd2);
        r.length2 = equivalentLength(r.K2, r.Hyd2, r.at2.fT);
    }
    if (!allFinite(
            {r.a1, r.a2, r.Hyd1, r.Hyd2, r.ratios.areaRatio, r.ratios.ratioSquared, r.at1.eD, r.at2.eD, r.K1, r.K2})) {
        r.reports.add(overflowReport(unit));
    }
    return r;
}

}  // namespace

bool onePassage(TeeFlow flow) { return coefficientOf(kTeeCoefficients, flow).at == Published::OnePassage; }
bool onePassage(WyeFlow flow) { return coefficientOf(kWyeCoefficients, flow).at == Published::OnePassage; }

JunctionResult teeWye(const JunctionInputs<TeeFlow>& in) {
    return junction(coefficientOf(kTeeCoefficients, in.flow), in.branch, in.trunk, in.e, "TEES90");
}

JunctionResult teeWye(const JunctionInputs<WyeFlow>& in) {
    return junction(coefficientOf(kWyeCoefficients, in.flow), in.branch, in.trunk, in.e, "WYES45");
}

}  // namespace vantrosk

/*
 * Forms the sections and area ratios of a smaller and a larger passage, and refers a fitting's two
 * coefficients to friction and equivalent length. A fitting calls workedPassages first, then
 * twoPassages or passageSections, and tests the outcome with overflowed.
 */
#include "vantrosk/detail/passages.h"

#include "vantrosk/core/area_ratios.h"
#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"
#include "vantrosk/detail/sections.h"

namespace vantrosk::detail {

PassageDimensions workedPassages(const PassageDimensions& p) {
    PassageDimensions w = p;
    if (p.section == CrossSection::Circular) w.w1 = w.w2 = 0.0f;
    return w;
}

TwoPassages passageSections(const PassageDimensions& p) {
    TwoPassages t;
    if (p.section == CrossSection::Circular) {
        t.smaller = circularSection(p.d1);
        t.larger = circularSection(p.d2);
    } else {
        t.smaller = sectionOf(p.d1, p.w1);
        t.larger = sectionOf(p.d2, p.w2);
    }
    return t;
}

// Compares the floats exactly, with no tolerance.
bool sameArea(float d1, float w1, float d2, float w2) { return sectionOf(d1, w1).a == sectionOf(d2, w2).a; }

TwoPassages twoPassages(Reports& reports, std::string_view unit, const PassageDimensions& p) {
    TwoPassages t = passageSections(p);
    t.ratios = BETA(reports, t.larger.a, t.smaller.a);
    // The real ratio has to be reported before it is replaced. The three values agree with each
    // other: 0.01² = 0.0001 and √0.01 = 0.1. A NaN ratio fails the comparison and is left for
    // overflowed to find.
    if (t.ratios.areaRatio < 0.01f) {
        held(reports, unit, "a1/a2", t.ratios.areaRatio, 0.01f, 0.01f);
        t.ratios = {.ratioSquared = 0.0001f, .areaRatio = 0.01f, .diameterRatio = 0.1f};
    }
    return t;
}

bool overflowed(const TwoPassages& p) {
    return !allFinite({p.smaller.a, p.smaller.Hyd, p.larger.a, p.larger.Hyd, p.ratios.areaRatio, p.ratios.diameterRatio,
                       p.ratios.ratioSquared});
}

// Co1 and Co2 must already be set in r, as the lengths are worked out from them.
void referToPassages(TwoPassageResult& r, float e) {
    const float Hyd1 = r.passages.smaller.Hyd, Hyd2 = r.passages.larger.Hyd;
    r.at1 = friction(r.reports, e, Hyd1);
    r.length1 = equivalentLength(r.Co1, Hyd1, r.at1.fT);
    r.at2 = friction(r.reports, e, Hyd2);
    r.length2 = equivalentLength(r.Co2, Hyd2, r.at2.fT);
}

}  // namespace vantrosk::detail

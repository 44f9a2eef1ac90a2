// Dampers: the coefficient by kind, section and d/w, the section's area and
// hydraulic diameter, and the limits on d/w.
#include "vantrosk/duct/dampers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

// Results are compared as text through f13_6, thirteen characters with six decimals, so the
// leading blanks in the expected strings count and a change in the sixth decimal fails. A
// rectangular section has the area d w and the hydraulic diameter 2 d w / (d + w): for 12 x 24
// that is 288 and 576 / 36 = 16. A circular one of 10 has 78.54 and its own diameter.
TEST(Damper, CoefficientBySectionAndRatio) {
    struct Case {
        const char* name;
        DamperKind kind;
        CrossSection section;
        float d, w;
        const char *a, *Hyd, *dw, *Co;
    };
    using K = DamperKind;
    using S = CrossSection;
    // The butterfly rows pin who owns the edges of the d/w bands: 0.2 gives 0.04, both 0.25 and 1
    // give 0.08, and 2 gives 0.13, so the middle band includes its two ends. The circular
    // butterfly row passes a width of 7 that must leave no trace in the area or d/w. In the last
    // row d/w is about 1.0e11, too many digits for the field, so asterisks are expected.
    const std::vector<Case> cases = {
        {"bladed 12 x 24", K::Bladed, S::Rectangular, 12, 24, "   288.000000", "    16.000000", "     0.500000",
         "     0.520000"},
        {"butterfly, d/w 0.2", K::Butterfly, S::Rectangular, 2, 10, "    20.000000", "     3.333333", "     0.200000",
         "     0.040000"},
        {"butterfly, d/w exactly 0.25", K::Butterfly, S::Rectangular, 3, 12, "    36.000000", "     4.800000",
         "     0.250000", "     0.080000"},
        {"butterfly, d/w exactly 1", K::Butterfly, S::Rectangular, 12, 12, "   144.000000", "    12.000000",
         "     1.000000", "     0.080000"},
        {"butterfly, d/w 2", K::Butterfly, S::Rectangular, 24, 12, "   288.000000", "    16.000000", "     2.000000",
         "     0.130000"},
        {"circular butterfly: no d/w", K::Butterfly, S::Circular, 10, 7, "    78.539749", "    10.000000",
         "     0.000000", "     0.190000"},
        {"multiblade check damper", K::Check, S::Rectangular, 12, 24, "   288.000000", "    16.000000", "     0.500000",
         "     5.200000"},
        {"check damper in a circular duct", K::Check, S::Rectangular, 10, 0.000001f, "    78.539749", "    10.000000",
         "     0.000000", "     5.200000"},
        // A width far below the depth: d/w comes as it is; the screen holds
        // it to its field.
        {"bladed, d/w past its field", K::Bladed, S::Rectangular, 99999, 0.000001f, "     0.099999", "     0.000002",
         "*************", "     0.520000"},
    };
    for (const Case& c : cases) {
        const DamperResult r = damper({.kind = c.kind, .section = c.section, .d = c.d, .w = c.w, .e = 0.00015f});
        EXPECT_EQ(f13_6(r.section.a), c.a) << c.name;
        EXPECT_EQ(f13_6(r.section.Hyd), c.Hyd) << c.name;
        EXPECT_EQ(f13_6(r.dw), c.dw) << c.name;
        EXPECT_EQ(f13_6(r.Co), c.Co) << c.name;
        // Only an overflow is ruled out here, so that the last row's huge but finite d/w is not
        // taken for one.
        EXPECT_FALSE(r.reports.has(Report::Kind::Overflow)) << c.name;
    }
}

TEST(Damper, FrictionReferredToTheHydraulicDiameter) {
    const DamperResult r =
        damper({.kind = DamperKind::Bladed, .section = CrossSection::Rectangular, .d = 12, .w = 24, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.friction.eD), "     0.000113");
    EXPECT_EQ(f13_6(r.friction.fT), "     0.012297");
    EXPECT_EQ(f13_6(r.length.LD), "    42.286900");
    EXPECT_EQ(f13_6(r.length.EqvL), "    56.382530");
    EXPECT_TRUE(r.reports.empty());
}

// The section each damper is worked on: a butterfly damper's as given, a
// bladed damper's rectangular whatever is given, a check damper's
// rectangular unless its width is the circular marker 0.000001 or less.
TEST(Damper, TheSectionEachKindIsWorkedOn) {
    struct Case {
        const char* name;
        DamperKind kind;
        CrossSection section;
        float w;
        CrossSection worked;
        // The width expected in the worked inputs: 0 for a circular butterfly, whose given 7 is
        // dropped, but the given value for a check damper, even one worked as circular.
        float workedWidth;
    };
    using K = DamperKind;
    using S = CrossSection;
    // The two check rows at 0.0000011 and 0.000001 bracket the marker, which itself counts as
    // circular. A check damper with a width of 0 is therefore a valid circular one, while a bladed
    // damper with the same width is refused in the next test.
    const Case cases[] = {
        {"butterfly, circular: no width", K::Butterfly, S::Circular, 7, S::Circular, 0},
        {"butterfly, rectangular", K::Butterfly, S::Rectangular, 7, S::Rectangular, 7},
        {"bladed, given as circular", K::Bladed, S::Circular, 7, S::Rectangular, 7},
        {"check, a width", K::Check, S::Circular, 24, S::Rectangular, 24},
        {"check, just above the marker", K::Check, S::Rectangular, 0.0000011f, S::Rectangular, 0.0000011f},
        {"check, at the marker", K::Check, S::Rectangular, 0.000001f, S::Circular, 0.000001f},
        {"check, no width", K::Check, S::Rectangular, 0, S::Circular, 0},
    };
    for (const Case& c : cases) {
        const DamperResult r = damper({.kind = c.kind, .section = c.section, .d = 12, .w = c.w, .e = 0.00015f});
        EXPECT_FALSE(r.reports.has(Report::Kind::InvalidInput)) << c.name;
        EXPECT_EQ(r.worked.section, c.worked) << c.name;
        // Exact equality is meant, because the width is either passed on unaltered or set to 0,
        // with no rounding in between.
        EXPECT_EQ(r.worked.w, c.workedWidth) << c.name;
    }
}

// Each input is checked where it is read: the width of a circular butterfly
// damper and the section of a bladed or check damper are not.
TEST(Damper, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        // Filled by position in the rows below, in the order kind, section, d, w, e, so reordering
        // the fields of DamperInputs would silently change what the rows test.
        DamperInputs in;
        const char* unit;
        const char* input;
    };
    using K = DamperKind;
    using S = CrossSection;
    const float nan = std::nanf("");
    // Each row has a single fault, so the expected report does not depend on the order in which
    // the inputs are checked. The unit follows the kind: a check damper reports as CHKDMP, the
    // others as DAMPRS, and so does a kind of no case.
    const Case cases[] = {
        {"a kind of none of its cases", {static_cast<K>(7), S::Rectangular, 12, 24, 0.00015f}, "DAMPRS", "kind"},
        {"a butterfly's section of neither", {K::Butterfly, static_cast<S>(0), 12, 24, 0.00015f}, "DAMPRS", "section"},
        {"negative depth", {K::Bladed, S::Rectangular, -1, 24, 0.00015f}, "DAMPRS", "d"},
        {"a bladed damper with no width", {K::Bladed, S::Rectangular, 12, 0, 0.00015f}, "DAMPRS", "w"},
        {"a check damper's width of no value", {K::Check, S::Rectangular, 12, nan, 0.00015f}, "CHKDMP", "w"},
        {"an infinite roughness", {K::Check, S::Rectangular, 12, 24, INFINITY}, "CHKDMP", "e"},
    };
    for (const Case& c : cases) {
        const DamperResult r = damper(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        // Fatal, because the lines after it index the first report.
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(r.reports[0].unit, c.unit) << c.name;
        EXPECT_EQ(r.reports[0].input, c.input) << c.name;
        EXPECT_EQ(r.Co, 0.0f) << c.name;
    }
    // A section of 9 passes for a bladed damper, since that kind is worked as rectangular without
    // reading the section. The same kind of value is refused for a butterfly above.
    const DamperResult unread =
        damper({.kind = K::Bladed, .section = static_cast<S>(9), .d = 12, .w = 24, .e = 0.00015f});
    EXPECT_TRUE(unread.ok());
    // A width of NaN is accepted because a circular butterfly does not read it. The roughness of 0
    // is valid too, and is raised to kTiny rather than reported.
    const DamperResult circular = damper({.kind = K::Butterfly, .section = S::Circular, .d = 12, .w = nan, .e = 0});
    EXPECT_TRUE(circular.ok());
    EXPECT_EQ(circular.worked.e, kTiny);
}

// The product 1.1e19 x 1.1e19 is about 1.21e38 and still fits in a float, whose limit is about
// 3.4e38. The report must therefore cover the intermediate steps of the section's arithmetic and
// not just the finished area.
TEST(Damper, HugeSectionsReportAnOverflow) {
    const DamperResult r = damper(
        {.kind = DamperKind::Check, .section = CrossSection::Rectangular, .d = 1.1e19f, .w = 1.1e19f, .e = 0.00015f});
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
    const DamperResult circular =
        damper({.kind = DamperKind::Butterfly, .section = CrossSection::Circular, .d = 1.1e19f, .e = 0.00015f});
    EXPECT_TRUE(circular.reports.has(Report::Kind::Overflow));
}

}  // namespace
}  // namespace vantrosk

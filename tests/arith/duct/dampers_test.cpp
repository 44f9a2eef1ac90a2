// Dampers: the coefficient by kind, section and d/w, the section's area and
// hydraulic diameter, and the limits on d/w.
#include "vantrosk/duct/dampers.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

TEST(Damper, CoefficientBySectionAndRatio) {
    struct Case {
        const char* name;
        DamperKind kind;
        DamperSection section;
        float d, w;
        const char *a, *Hyd, *dw, *Co;
    };
    using K = DamperKind;
    using S = DamperSection;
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
        {"check damper in a circular duct", K::Check, S::Circular, 10, 0.000001f, "    78.539749", "    10.000000",
         "     0.000000", "     5.200000"},
        // A width far below the depth: d/w stays inside its field.
        {"bladed, d/w limited", K::Bladed, S::Rectangular, 99999, 0.000001f, "     0.099999", "     0.000002",
         "999999.000000", "     0.520000"},
    };
    for (const Case& c : cases) {
        const DamperResult r = damper({.kind = c.kind, .section = c.section, .d = c.d, .w = c.w, .e = 0.00015f});
        EXPECT_EQ(f13_6(r.section.a), c.a) << c.name;
        EXPECT_EQ(f13_6(r.section.Hyd), c.Hyd) << c.name;
        EXPECT_EQ(f13_6(r.dw), c.dw) << c.name;
        EXPECT_EQ(f13_6(r.Co), c.Co) << c.name;
        EXPECT_FALSE(r.reports.has(Report::Kind::Overflow)) << c.name;
    }
}

TEST(Damper, FrictionReferredToTheHydraulicDiameter) {
    const DamperResult r =
        damper({.kind = DamperKind::Bladed, .section = DamperSection::Rectangular, .d = 12, .w = 24, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.friction.eD), "     0.000113");
    EXPECT_EQ(f13_6(r.friction.fT), "     0.012297");
    EXPECT_EQ(f13_6(r.length.LD), "    42.286900");
    EXPECT_EQ(f13_6(r.length.EqvL), "    56.382530");
    EXPECT_TRUE(r.reports.empty());
}

TEST(Damper, CheckDamperSectionFollowsTheWidth) {
    EXPECT_EQ(checkDamperSection(24.0f), DamperSection::Rectangular);
    EXPECT_EQ(checkDamperSection(0.0000011f), DamperSection::Rectangular);
    EXPECT_EQ(checkDamperSection(0.000001f), DamperSection::Circular);
    EXPECT_EQ(checkDamperSection(0.0f), DamperSection::Circular);
}

TEST(Damper, HugeSectionsReportAnOverflow) {
    const DamperResult r = damper(
        {.kind = DamperKind::Check, .section = DamperSection::Rectangular, .d = 1.1e19f, .w = 1.1e19f, .e = 0.00015f});
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
    const DamperResult circular =
        damper({.kind = DamperKind::Butterfly, .section = DamperSection::Circular, .d = 1.1e19f, .e = 0.00015f});
    EXPECT_TRUE(circular.reports.has(Report::Kind::Overflow));
}

}  // namespace
}  // namespace vantrosk

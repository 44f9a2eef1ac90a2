// Obstructions across ducts: the chart by shape and blockage, the free area
// and its diameter, a duct the obstruction closes, a blockage beyond the
// chart, and an overflow.
#include "vantrosk/duct/obstructions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

constexpr CrossSection kCircular = CrossSection::Circular;
constexpr CrossSection kRectangular = CrossSection::Rectangular;

// For a rectangular duct the areas are per unit of width: d2 = 10 and b = 2 leave a1 = 8 of a2 =
// 10. The diameter d1 is that of a circle with the free area, sqrt(4 x 8 / pi) = 3.1915. Index 2
// refers to the whole duct and index 1 to the free area, so Co1 = Co2 x ratio squared: for the
// bar, 1.15 x 0.64 = 0.736.
TEST(Obstruction, CoefficientsByShapeAndBlockage) {
    struct Case {
        const char* name;
        ObstructionShape shape;
        CrossSection section;
        float d2, b;
        const char *a2, *a1, *ratio, *blockage, *d1, *Co1, *Co2, *LD1, *LD2;
    };
    // The circular row blocks b d2 = 1 x 10 of an area of 78.54, so its blockage is 0.127324 and
    // not 0.1. The rows at 0.5 show that the chart's last point is still inside it.
    const std::vector<Case> cases = {
        {"bar, b/d2 = 0.2", ObstructionShape::Bar, kRectangular, 10.0f, 2.0f, "    10.000000", "     8.000000",
         "     0.800000", "     0.200000", "     3.191539", "     0.736000", "     1.150000", "    42.384178",
         "    85.161079"},
        {"cylinder, b/d2 = 0.2", ObstructionShape::Cylinder, kRectangular, 10.0f, 2.0f, "    10.000000",
         "     8.000000", "     0.800000", "     0.200000", "     3.191539", "     0.268800", "     0.420000",
         "    15.479440", "    31.102306"},
        {"strut, b/d2 = 0.2", ObstructionShape::Strut, kRectangular, 10.0f, 2.0f, "    10.000000", "     8.000000",
         "     0.800000", "     0.200000", "     3.191539", "     0.096000", "     0.150000", "     5.528371",
         "    11.107967"},
        {"bar, b/d2 = 0.5, the chart's end", ObstructionShape::Bar, kRectangular, 10.0f, 5.0f, "    10.000000",
         "     5.000000", "     0.500000", "     0.500000", "     2.523134", "     1.000000", "     4.000000",
         "    54.452950", "   296.212433"},
        {"cylinder, b/d2 = 0.5", ObstructionShape::Cylinder, kRectangular, 10.0f, 5.0f, "    10.000000",
         "     5.000000", "     0.500000", "     0.500000", "     2.523134", "     0.500000", "     2.000000",
         "    27.226475", "   148.106216"},
        {"strut, b/d2 = 0.5", ObstructionShape::Strut, kRectangular, 10.0f, 5.0f, "    10.000000", "     5.000000",
         "     0.500000", "     0.500000", "     2.523134", "     0.225000", "     0.900000", "    12.251913",
         "    66.647797"},
        // In a circular duct b/d2 is the blocked share of the area.
        {"bar across a circular duct", ObstructionShape::Bar, kCircular, 10.0f, 1.0f, "    78.539749", "    68.539749",
         "     0.872676", "     0.127324", "     9.341712", "     0.631776", "     0.829578", "    46.132614",
         "    61.432804"},
    };
    for (const Case& c : cases) {
        const ObstructionResult r =
            obstruction({.shape = c.shape, .section = c.section, .d2 = c.d2, .b = c.b, .e = 0.00015f});
        // No report at all is allowed, which for the rows at 0.5 means the lookup must accept the
        // chart's end.
        EXPECT_TRUE(r.reports.empty()) << c.name;
        EXPECT_EQ(f13_6(r.a2), c.a2) << c.name;
        EXPECT_EQ(f13_6(r.a1), c.a1) << c.name;
        EXPECT_EQ(f13_6(r.ratio), c.ratio) << c.name;
        EXPECT_EQ(f13_6(r.blockage), c.blockage) << c.name;
        EXPECT_EQ(f13_6(r.d1), c.d1) << c.name;
        EXPECT_EQ(f13_6(r.Co1), c.Co1) << c.name;
        EXPECT_EQ(f13_6(r.Co2), c.Co2) << c.name;
        // Each length is its coefficient over the friction factor at its own diameter. LD1 / Co1
        // is therefore the same for the three shapes at one blockage: 42.384 / 0.736 and 15.479 /
        // 0.2688 are both about 57.59.
        EXPECT_EQ(f13_6(r.length1.LD), c.LD1) << c.name;
        EXPECT_EQ(f13_6(r.length2.LD), c.LD2) << c.name;
    }
}

// An obstruction as wide as the duct leaves no free area: an invalid b, with
// the areas and ratios the screen shows, and no coefficient, no lookup
// beyond the chart and no friction factor at a diameter of 0.000001.
TEST(Obstruction, ClosedDuctHasNoCoefficient) {
    struct Case {
        const char* name;
        CrossSection section;
        float d2, b;
        const char* blockage;
    };
    // The circular row closes the duct with b still less than d2: the bar is counted as b d2 = 80
    // against an area of 78.54, which makes 1.018592. The limit there is b = 0.785 d2, not b = d2.
    const std::vector<Case> cases = {
        {"b wider than a rectangular duct", kRectangular, 10.0f, 12.0f, "     1.200000"},
        {"b just as wide", kRectangular, 10.0f, 10.0f, "     1.000000"},
        {"a diametric b of 0.8 d2 fills a circular duct", kCircular, 10.0f, 8.0f, "     1.018592"},
    };
    for (const Case& c : cases) {
        const ObstructionResult r =
            obstruction({.shape = ObstructionShape::Bar, .section = c.section, .d2 = c.d2, .b = c.b, .e = 0.00015f});
        EXPECT_FALSE(r.ok()) << c.name;
        // A single report shows that the work stops at the closed duct, since a lookup at 1.2
        // would have added a failure of its own.
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(r.reports[0].input, "b") << c.name;
        EXPECT_EQ(r.reports[0].what, "fills the duct: no free area is left") << c.name;
        EXPECT_EQ(r.Co1, 0.0f) << c.name;
        EXPECT_EQ(r.at1.fT, 0.0f) << c.name;
        // The free area is held at 0: for b = 12 the plain difference 10 - 12 would be -2. The
        // diameter made from it stops at 0.000001.
        EXPECT_EQ(f13_6(r.a1), "     0.000000") << c.name;
        EXPECT_EQ(f13_6(r.d1), "     0.000001") << c.name;
        // The blockage is kept as worked out, even above 1, so the caller can see by how much the
        // obstruction overfills the duct.
        EXPECT_EQ(f13_6(r.blockage), c.blockage) << c.name;
    }
}

// The chart ends at b/d2 = 0.5: between it and a closed duct the lookup
// fails and is reported, and no coefficient or friction follows, so no
// Co = 0 passes for the loss of a heavy blockage.
TEST(Obstruction, BlockageBeyondTheChartHasNoCoefficient) {
    struct Case {
        const char* name;
        ObstructionShape shape;
        CrossSection section;
        float d2, b;
        const char* unit;
        // Compared with the x of the report, so it has five decimals and eleven characters, unlike
        // the six decimals of the results.
        const char* blockage;  // as the report shows it, F11.5
    };
    // The second row lies just past the chart, at 0.501, and the third just short of a closed
    // duct, at 0.999. The last would be inside the chart if b/d2 = 0.4 were looked up, but in a
    // circular duct the share is 40 / 78.54 = 0.5093.
    const std::vector<Case> cases = {
        {"cylinder, b/d2 = 0.6", ObstructionShape::Cylinder, kRectangular, 10.0f, 6.0f, "CYLDCT", "    0.60000"},
        {"bar just past the chart", ObstructionShape::Bar, kRectangular, 10.0f, 5.01f, "BARDCT", "    0.50100"},
        {"strut all but closing the duct", ObstructionShape::Strut, kRectangular, 10.0f, 9.99f, "STRDCT",
         "    0.99900"},
        {"diametric bar of 0.4 d2 in a circular duct", ObstructionShape::Bar, kCircular, 10.0f, 4.0f, "BARDCT",
         "    0.50930"},
    };
    for (const Case& c : cases) {
        const ObstructionResult r =
            obstruction({.shape = c.shape, .section = c.section, .d2 = c.d2, .b = c.b, .e = 0.00015f});
        // Just one report is expected, and the check is fatal because the next line dereferences
        // the first.
        ASSERT_EQ(r.reports.end() - r.reports.begin(), 1) << c.name;
        const Report& failure = *r.reports.begin();
        EXPECT_EQ(failure.kind, Report::Kind::LookupFailure) << c.name;
        EXPECT_EQ(failure.unit, c.unit) << c.name;
        EXPECT_EQ(failure.site, 11) << c.name;
        // The report carries the blockage that was looked up, and its value is 0 because the
        // lookup found none.
        EXPECT_EQ(printedF(failure.x, 11, 5), c.blockage) << c.name;
        EXPECT_EQ(printedF(failure.value, 11, 5), "    0.00000") << c.name;
        EXPECT_EQ(failure.status, 3) << c.name;
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.Co2, 0.0f) << c.name;
        // A friction factor of 0 shows that the work ended at the failed lookup and did not go on
        // to the friction.
        EXPECT_EQ(r.at2.fT, 0.0f) << c.name;
    }
}

// The area, about 0.785 x 1.21e38 = 9.5e37, fits in a float, so the overflow has to be caught in
// the steps around it. The blockage is almost 0 here and stays within the chart, which is why the
// overflow must be the only report.
TEST(Obstruction, HugeDiameterReportsAnOverflow) {
    const ObstructionResult r =
        obstruction({.shape = ObstructionShape::Strut, .section = kCircular, .d2 = 1.1e19f, .b = 1.0f, .e = 0.00015f});
    ASSERT_EQ(r.reports.end() - r.reports.begin(), 1);
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
    EXPECT_EQ(r.reports.begin()->unit, "STRDCT");
}

// A shape or section of none of its cases once read past the chart's
// columns.
TEST(Obstruction, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        ObstructionInputs in;
        const char* sentence;
    };
    // The unit is chosen from the shape before the shape is checked, and a shape of no case
    // reports as BARDCT. Here b must be above 0, so a duct without an obstruction is not a valid
    // input.
    const Case cases[] = {
        {"a shape of none of its cases",
         {static_cast<ObstructionShape>(7), kRectangular, 10, 2, 0.00015f},
         "BARDCT: shape = 7 is not one of its choices."},
        {"a section of neither",
         {ObstructionShape::Cylinder, static_cast<CrossSection>(3), 10, 2, 0.00015f},
         "CYLDCT: section = 3 is not one of its choices."},
        {"no duct", {ObstructionShape::Strut, kRectangular, 0, 2, 0.00015f}, "STRDCT: d2 = 0 must be greater than 0."},
        {"a negative obstruction",
         {ObstructionShape::Bar, kCircular, 10, -2, 0.00015f},
         "BARDCT: b = -2 must be greater than 0."},
        {"an obstruction of no value",
         {ObstructionShape::Bar, kCircular, 10, std::nanf(""), 0.00015f},
         "BARDCT: b is not a finite number."},
    };
    for (const Case& c : cases) {
        const ObstructionResult r = obstruction(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        // An input refused at the start leaves even the areas at 0, unlike a duct closed by its
        // obstruction, where the ratios are worked out first.
        EXPECT_EQ(r.a2, 0.0f) << c.name;
    }
    // A roughness of 0 is not an error: it is worked as kTiny, as the result's worked inputs show.
    const ObstructionResult smooth =
        obstruction({.shape = ObstructionShape::Bar, .section = kRectangular, .d2 = 10, .b = 2, .e = 0});
    EXPECT_TRUE(smooth.ok());
    EXPECT_EQ(smooth.worked.e, kTiny);
}

}  // namespace
}  // namespace vantrosk

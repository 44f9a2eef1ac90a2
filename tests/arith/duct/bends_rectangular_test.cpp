// Rectangular bends: the two-stage reading of the radius and mitre charts
// with the row it shows, the limits of w/d and r/d, the angle and
// Reynolds-number factors, and the result relations at the hydraulic
// diameter.
#include "vantrosk/duct/bends_rectangular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"

namespace vantrosk {
namespace {

// Feeds rectangularBend with sizes, Reynolds number, angle and roughness and compares the results
// with fixed expectations. The function forms w/d and r/d, holds them to their charts, takes the
// bend as a mitre when r/d is under 0.5, reads CoBase through a chart row and applies factors to
// reach Co. Coefficients are compared as text with six decimals, while chart rows, held ratios and
// worked inputs must match as exact floats. The tests share nothing but this roughness, so their
// order does not matter.
constexpr float kRoughness = 0.00015f;

// Co is CoBase times the angle and Reynolds-number factors. The radius bend at 45 degrees goes
// from 0.209991 to 0.133236 through about 0.6345, and the mitre at Re 5,000 from 1.159782 to
// 1.855651 through 1.6. A mitre's chart is already read by angle, so at 45 degrees its Co equals
// CoBase.
TEST(RectangularBend, Coefficients) {
    struct Case {
        const char* name;
        float d, w, r, Re, theta;
        BendKind kind;
        const char *wd, *rd, *CoBase, *Co;
    };
    // Ratios are taken over the depth: 3 / 6 gives r/d 0.5, still a radius bend. A mitre shows r/d
    // 0.5 too, even with 4 / 10 entered, so the kind is what tells the two apart.
    const std::vector<Case> cases = {
        {"square duct, r/d 1.0, 90 degrees, Re 200,000: Co' = 0.21", 10.0f, 10.0f, 10.0f, 200000.0f, 90.0f,
         BendKind::Radius, "1.000000", "1.000000", "0.209991", "0.209991"},
        {"r/d 5 is worked out as 3.0", 10.0f, 10.0f, 50.0f, 200000.0f, 90.0f, BendKind::Radius, "1.000000", "3.000000",
         "0.147501", "0.147501"},
        {"r/d exactly 0.5 is a radius bend", 6.0f, 24.0f, 3.0f, 200000.0f, 90.0f, BendKind::Radius, "4.000000",
         "0.500000", "1.059734", "1.059734"},
        {"45 degrees: KTh from the angle chart", 10.0f, 10.0f, 10.0f, 200000.0f, 45.0f, BendKind::Radius, "1.000000",
         "1.000000", "0.209991", "0.133236"},
        {"an angle of 0.000001 stands for none", 10.0f, 10.0f, 10.0f, 200000.0f, 0.000001f, BendKind::Radius,
         "1.000000", "1.000000", "0.209991", "0.000000"},
        {"w/d 20 is worked out as 10.0", 10.0f, 200.0f, 10.0f, 200000.0f, 90.0f, BendKind::Radius, "10.000000",
         "1.000000", "0.231004", "0.231004"},
        {"w/d 0.05 is worked out as 0.125, on the chart's first row", 10.0f, 0.5f, 10.0f, 200000.0f, 90.0f,
         BendKind::Radius, "0.125000", "1.000000", "0.274979", "0.274979"},
        {"mitre of 90 degrees, w = d, Re 5,000: Co' = 1.16, KRe = 1.6", 10.0f, 10.0f, 4.0f, 5000.0f, 90.0f,
         BendKind::Mitre, "1.000000", "0.500000", "1.159782", "1.855651"},
        {"mitre of 45 degrees", 10.0f, 10.0f, 4.0f, 200000.0f, 45.0f, BendKind::Mitre, "1.000000", "0.500000",
         "0.338887", "0.338887"},
        {"mitre of 10 degrees at w/d 1.25, the mended chart entry", 8.0f, 10.0f, 2.0f, 200000.0f, 10.0f,
         BendKind::Mitre, "1.250000", "0.500000", "0.021092", "0.021092"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RectangularBendResult r =
            rectangularBend({.d = c.d, .w = c.w, .r = c.r, .Re = c.Re, .theta = c.theta, .e = kRoughness});
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(trimmedF13(r.wd), c.wd);
        EXPECT_EQ(trimmedF13(r.rd), c.rd);
        EXPECT_EQ(trimmedF13(r.CoBase), c.CoBase);
        EXPECT_EQ(trimmedF13(r.Co), c.Co);
        EXPECT_TRUE(r.ok());
    }
}

// At r/d 0.6 the factor is a flat 1.6 below 10,000 and 1.0 above 140,000. At r/d 1.0 the chart is
// followed up to 200,000, so Re 150,000 gives 1.0 in one case and 1.120192 in the other.
TEST(RectangularBend, ReynoldsNumberFactor) {
    struct Case {
        const char* name;
        float rd, Re;
        const char* KRe;
    };
    const std::vector<Case> cases = {
        {"r/d 0.6 at 60,000 reads the first column: 1.09", 0.6f, 60000.0f, "1.089947"},
        {"r/d 1.0 at 60,000 reads the second column: 1.46", 1.0f, 60000.0f, "1.460192"},
        {"r/d 0.6 below 10,000: 1.6", 0.6f, 5000.0f, "1.600000"},
        {"r/d 1.0 below 10,000 keeps the chart's 2.0 at 10,000", 1.0f, 5000.0f, "1.999862"},
        {"r/d 1.0 at 140,000: 1.15", 1.0f, 140000.0f, "1.149978"},
        {"r/d 1.0 between 140,000 and 200,000 follows the chart", 1.0f, 150000.0f, "1.120192"},
        {"r/d 0.6 above 140,000: 1.0", 0.6f, 150000.0f, "1.000000"},
        {"r/d 1.0 at 200,000: 1.0", 1.0f, 200000.0f, "1.000000"},
        {"r/d 1.0 above 200,000: 1.0", 1.0f, 500000.0f, "1.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RectangularBendResult r =
            rectangularBend({.d = 10.0f, .w = 10.0f, .r = 10.0f * c.rd, .Re = c.Re, .theta = 90.0f, .e = kRoughness});
        EXPECT_EQ(trimmedF13(r.KRe), c.KRe);
        // Stricter than ok(): Re 5,000 and 500,000 lie outside the charted range, yet must not
        // leave even a Held warning.
        EXPECT_TRUE(r.reports.empty());
    }
}

// With w/d exactly 1 the first stage must hand back the chart row unchanged, hence the exact
// comparison. Values and grid are base-10 logarithms: at grid 0.0, which is r/d 1, the radius row
// holds -0.6778, and 10^-0.6778 is the CoBase of 0.209991 expected above.
TEST(RectangularBend, RowAtAChartRowIsThatRow) {
    const RectangularBendResult radius =
        rectangularBend({.d = 10.0f, .w = 10.0f, .r = 10.0f, .Re = 200000.0f, .theta = 90.0f, .e = kRoughness});
    const float radiusRow[] = {0.0755f, -0.3565f, -0.5591f, -0.6778f, -0.7645f, -0.8125f, -0.8312f};
    const float radiusGrid[] = {-0.3011f, -0.1249f, -0.0706f, 0.0f, 0.1761f, 0.3011f, 0.4772f};
    // Has to stop the test on a mismatch, since the loop below reads seven entries whatever the
    // row holds.
    ASSERT_EQ(radius.row.points, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(radius.row.values[i], radiusRow[i]) << i;
        EXPECT_EQ(radius.row.grid[i], radiusGrid[i]) << i;
    }

    // r/d is 1 / 10, so this is a mitre, and its row runs over angle instead of r/d: from 1.0 for
    // 10 degrees to 1.9543 for 90.
    const RectangularBendResult mitre =
        rectangularBend({.d = 10.0f, .w = 10.0f, .r = 1.0f, .Re = 200000.0f, .theta = 90.0f, .e = kRoughness});
    const float mitreRow[] = {-1.6635f, -1.1308f, -0.7799f, -0.4698f, -0.2708f, -0.0969f, 0.0645f};
    const float angleGrid[] = {1.0f, 1.3011f, 1.4772f, 1.6533f, 1.7782f, 1.8751f, 1.9543f};
    ASSERT_EQ(mitre.row.points, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(mitre.row.values[i], mitreRow[i]) << i;
        EXPECT_EQ(mitre.row.grid[i], angleGrid[i]) << i;
    }
}

// The radius entered for a mitre is replaced: 1 becomes 8 / 2 = 4. For a radius bend the limit
// acts on the ratio alone, so 40 / 8 = 5 is above the chart's 3.0 but worked.r stays 40.
TEST(RectangularBend, MitreIsWorkedOutWithHalfTheDepth) {
    const RectangularBendResult r =
        rectangularBend({.d = 8.0f, .w = 10.0f, .r = 1.0f, .Re = 200000.0f, .theta = 90.0f, .e = kRoughness});
    EXPECT_EQ(r.worked.r, 4.0f);
    EXPECT_EQ(r.rd, 0.5f);
    const RectangularBendResult radius =
        rectangularBend({.d = 8.0f, .w = 10.0f, .r = 40.0f, .Re = 200000.0f, .theta = 90.0f, .e = kRoughness});
    EXPECT_EQ(radius.worked.r, 40.0f);
}

// The area and hydraulic diameter use the entered width of 200, although w/d is held at 10 for the
// chart: Hyd = 2 × 2000 / 210 = 19.047619. Hyd is in inches and the roughness in feet, so eD =
// 0.00015 / (19.047619 / 12). LD is Co / fT, and EqvL is LD × Hyd / 12.
TEST(RectangularBend, ResultRelationsAtTheHydraulicDiameter) {
    const RectangularBendResult r =
        rectangularBend({.d = 10.0f, .w = 200.0f, .r = 10.0f, .Re = 200000.0f, .theta = 90.0f, .e = kRoughness});
    EXPECT_EQ(trimmedF13(r.a), "2000.000000");
    EXPECT_EQ(trimmedF13(r.Hyd), "19.047619");
    EXPECT_EQ(trimmedF13(r.f.eD), "0.000095");
    EXPECT_EQ(trimmedF13(r.f.fT), "0.011895");
    EXPECT_EQ(trimmedF13(r.length.LD), "19.420904");
    EXPECT_EQ(trimmedF13(r.length.EqvL), "30.826830");
}

// The angle chart of mitre bends starts at 10 degrees. A smaller angle is
// worked out at 10, with a warning and no failed lookup: no mitre gets more
// than the 10-degree value (before, 9.99 degrees gave Co' = 1.0, 45 times as
// much).
TEST(RectangularBend, MitreBelowTheAngleChartIsHeldAtTenDegrees) {
    struct Case {
        float theta;
        float worked;
        const char* CoBase;
    };
    const Case cases[] = {
        {20.0f, 20.0f, "0.073972"}, {10.0f, 10.0f, "0.021702"},     {9.99f, 10.0f, "0.021702"},
        {5.0f, 10.0f, "0.021702"},  {0.000001f, 10.0f, "0.021702"},
    };
    for (const Case& c : cases) {
        const RectangularBendResult r =
            rectangularBend({.d = 10.0f, .w = 10.0f, .r = 3.0f, .Re = 200000.0f, .theta = c.theta, .e = kRoughness});
        EXPECT_EQ(r.kind, BendKind::Mitre) << c.theta;
        EXPECT_TRUE(r.ok()) << c.theta;
        EXPECT_FALSE(r.reports.has(Report::Kind::LookupFailure)) << c.theta;
        // The limit itself is on the chart: 10 degrees must give no warning, while 9.99 must.
        EXPECT_EQ(r.reports.has(Report::Kind::Held), c.theta < 10.0f) << c.theta;
        EXPECT_EQ(r.worked.theta, c.worked) << c.theta;
        EXPECT_EQ(trimmedF13(r.CoBase), c.CoBase) << c.theta;
        EXPECT_EQ(r.Co, r.CoBase) << c.theta;  // KRe = 1 at Re 200,000
    }
}

// The 10-degree floor belongs to the mitre chart. A radius bend takes its angle through a factor,
// so 5 degrees passes unchanged.
TEST(RectangularBend, RadiusBendKeepsItsAngle) {
    const RectangularBendResult r =
        rectangularBend({.d = 10.0f, .w = 10.0f, .r = 10.0f, .Re = 200000.0f, .theta = 5.0f, .e = kRoughness});
    EXPECT_EQ(r.kind, BendKind::Radius);
    EXPECT_EQ(r.worked.theta, 5.0f);
}

// The area of 1.21e38 still fits in a float, whose largest value is about 3.4e38, but three times
// as much would not.
TEST(RectangularBend, HugeDuctOverflows) {
    const RectangularBendResult r =
        rectangularBend({.d = 1.1e19f, .w = 1.1e19f, .r = 1.0f, .Re = 200000.0f, .theta = 90.0f, .e = kRoughness});
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
}

// Zero is not treated alike: a zero width is refused, while a zero radius makes a mitre and a zero
// Re is worked out as 5,000, as the limits test below expects. A refused input leaves a single
// report, no row and a Co of 0.
TEST(RectangularBend, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        RectangularBendInputs in;
        const char* input;
    };
    const Case cases[] = {
        {"negative depth", {-1, 10, 10, 200000, 90, kRoughness}, "d"},
        {"no width", {10, 0, 10, 200000, 90, kRoughness}, "w"},
        {"a radius of no value", {10, 10, std::nanf(""), 200000, 90, kRoughness}, "r"},
        {"a negative Reynolds number", {10, 10, 10, -1, 90, kRoughness}, "re"},
        {"an infinite angle", {10, 10, 10, 200000, INFINITY, kRoughness}, "theta"},
        {"a roughness of no value", {10, 10, 10, 200000, 90, std::nanf("")}, "e"},
    };
    for (const Case& c : cases) {
        const RectangularBendResult r = rectangularBend(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(r.reports[0].input, c.input) << c.name;
        EXPECT_EQ(r.row.points, 0) << c.name;
        EXPECT_EQ(r.Co, 0.0f) << c.name;
    }
}

// Ratios are held apart from the inputs: with r = 50, rd is 3 but worked.r stays 50. The upper
// angle depends on the kind, 180 degrees for a radius bend and 90 for a mitre, so the kind must be
// settled before the angle is held.
TEST(RectangularBend, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        RectangularBendInputs in;
        float r, Re, theta, wd, rd;
        std::vector<const char*> held;  // the inputs of the Held warnings, in order
    };
    const std::vector<Case> cases = {
        {"within every range", {10, 10, 10, 200000, 90, kRoughness}, 10, 200000, 90, 1, 1, {}},
        {"w/d and r/d above their charts",
         {10, 200, 50, 200000, 90, kRoughness},
         50,
         200000,
         90,
         10,
         3,
         {"w/d", "r/d"}},
        {"w/d below its chart", {10, 0.5f, 10, 200000, 90, kRoughness}, 10, 200000, 90, 0.125f, 1, {"w/d"}},
        {"a radius bend above 180 degrees", {10, 10, 10, 200000, 200, kRoughness}, 10, 200000, 180, 1, 1, {"theta"}},
        {"a mitre above 90 degrees: r = d/2", {10, 10, 3, 200000, 120, kRoughness}, 5, 200000, 90, 1, 0.5f, {"theta"}},
        {"no radius: a mitre", {10, 10, 0, 200000, 45, kRoughness}, 5, 200000, 45, 1, 0.5f, {}},
        {"Re left at 0", {10, 10, 10, 0, 90, kRoughness}, 10, 5000, 90, 1, 1, {"re"}},
    };
    for (const Case& c : cases) {
        const RectangularBendResult r = rectangularBend(c.in);
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.worked.r, c.r) << c.name;
        EXPECT_EQ(r.worked.Re, c.Re) << c.name;
        EXPECT_EQ(r.worked.theta, c.theta) << c.name;
        EXPECT_EQ(r.wd, c.wd) << c.name;
        EXPECT_EQ(r.rd, c.rd) << c.name;
        // Copied into strings so that the vectors compare by text, not by pointer.
        std::vector<std::string> held;
        for (const Report& report : r.reports) {
            if (report.kind == Report::Kind::Held) held.emplace_back(report.input);
        }
        EXPECT_EQ(held, std::vector<std::string>(c.held.begin(), c.held.end())) << c.name;
    }
}

// The screen shows the row between the reports that arose before it and
// those after: a w/d held to its chart comes before, the friction factor's
// floor after.
TEST(RectangularBend, ReportsBeforeTheRowAreCounted) {
    const RectangularBendResult r =
        rectangularBend({.d = 10.0f, .w = 200.0f, .r = 10.0f, .Re = 200000.0f, .theta = 90.0f, .e = 1.0e-9f});
    // w/d is 200 / 10 = 20, held at 10. reportsBeforeRow splits this list by index: entry 0
    // belongs before the row, entry 1 after it.
    EXPECT_EQ(reportKinds(r.reports), (std::vector<Report::Kind>{Report::Kind::Held, Report::Kind::RoughnessFloor}));
    EXPECT_EQ(r.reportsBeforeRow, 1);
    EXPECT_EQ(r.row.points, 7);
}

}  // namespace
}  // namespace vantrosk

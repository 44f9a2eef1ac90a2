// Vaned and splitter bends: the vane data, the two-stage reading of the
// splitter charts with its limits and mended entries, the curve ratio, and
// the coefficient referred to the inlet and the outlet.
#include "vantrosk/duct/bends_vaned_splitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"

namespace vantrosk {
namespace {

// Checks vanedBend and splitterBend, which share one input type and one result type. Vanes take
// CoBase and r/d1 from the vane type and read no row; splitters hold w/d1 and r/d1 to their
// charts, then read the curve ratio and CoBase, unless r/d1 is under 0.5 and the bend is a mitre.
// Both refer the coefficient to the inlet as Co1 and to the outlet as Co2. Many tests start from
// squareBend and then change single fields, so a different size there would shift their expected
// numbers.
constexpr float kRoughness = 0.00015f;

// A bend with equal inlet and outlet, d1 = d2 = 10 in.
VanedSplitterInputs squareBend(float wd, float rd, float theta = 90.0f) {
    // The depth of 10 turns ratios into sizes: rd 0.3 becomes r = 3. Vane type and splitter count
    // stay at the input type's defaults, so a test that depends on one has to set it.
    return {.d1 = 10.0f, .w1 = 10.0f * wd, .d2 = 10.0f, .r = 10.0f * rd, .theta = theta, .e = kRoughness};
}

// The radius entered is 3, yet worked.r comes out as 10 × 0.75 = 7.5 or 10 × 0.8 = 8, because r/d1
// follows from the vane type and replaces what was entered.
TEST(VanedBend, VaneData) {
    struct Case {
        VaneType vanes;
        const char *CoBase, *rd, *r;
    };
    const std::vector<Case> cases = {
        {VaneType::CurvedSheet, "0.200000", "0.750000", "7.500000"},
        {VaneType::SharpNosed, "0.100000", "0.800000", "8.000000"},
        {VaneType::BluntNosed, "0.050000", "0.800000", "8.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.vanes));
        VanedSplitterInputs in = squareBend(1.0f, 0.3f);
        in.vanes = c.vanes;
        const VanedSplitterResult r = vanedBend(in);
        // Input and result use different enums, compared here by number: the result's vane types
        // must keep the values of VaneType.
        EXPECT_EQ(static_cast<int32_t>(r.type), static_cast<int32_t>(c.vanes));
        EXPECT_EQ(trimmedF13(r.CoBase), c.CoBase);
        EXPECT_EQ(trimmedF13(r.Co1), c.CoBase);  // 90 degrees: KTh = 1
        EXPECT_EQ(trimmedF13(r.Co2), c.CoBase);  // equal sections
        EXPECT_EQ(trimmedF13(r.rd), c.rd);
        EXPECT_EQ(trimmedF13(r.worked.r), c.r);  // d1 × r/d1, whatever r was
        // The curve ratio, Rs/d1 and the row come from the splitter charts, so they must stay at
        // zero for vanes.
        EXPECT_EQ(r.CR, 0.0f);
        EXPECT_EQ(r.RsD, 0.0f);
        EXPECT_EQ(r.row.points, 0);
        EXPECT_TRUE(r.reports.empty());
    }
}

// A vane type of none of the cases (the dialogue's undefined type) is
// reported; with no Co' of its own the bend is still worked through, so
// that its areas, ratios and friction stand beside coefficients of 0.
TEST(VanedBend, AVaneTypeOfNoCaseIsReportedAndTheBendWorkedThrough) {
    for (const int32_t vanes : {0, 4, 7}) {
        SCOPED_TRACE(vanes);
        VanedSplitterInputs in = squareBend(1.0f, 0.3f);
        in.vanes = static_cast<VaneType>(vanes);
        // An outlet unlike the inlet makes the section results telling: a2 = 20 × 10 = 200, the
        // area ratio is 100 / 200 = 0.5 and Hyd2 = 2 × 200 / 30 = 13.333333. They are filled in
        // although ok() is false.
        in.d2 = 20.0f;
        const VanedSplitterResult r = vanedBend(in);
        EXPECT_FALSE(r.ok());
        ASSERT_EQ(r.reports.size(), 1);
        EXPECT_EQ(r.reports[0].input, "vanes");
        EXPECT_EQ(describe(r.reports[0]), "VANBND: vanes = " + std::to_string(vanes) + " is not one of its choices.");
        EXPECT_EQ(r.CoBase, 0.0f);
        EXPECT_EQ(r.Co1, 0.0f);
        EXPECT_EQ(r.Co2, 0.0f);
        EXPECT_EQ(r.length2.EqvL, 0.0f);
        EXPECT_EQ(trimmedF13(r.a2), "200.000000");
        EXPECT_EQ(trimmedF13(r.ratios.areaRatio), "0.500000");
        EXPECT_EQ(trimmedF13(r.Hyd2), "13.333333");
        EXPECT_GT(r.at2.fT, 0.0f);
    }
}

TEST(VanedBend, AngleFactorScalesTheVanes) {
    VanedSplitterInputs in = squareBend(1.0f, 0.3f, 45.0f);
    in.vanes = VaneType::CurvedSheet;
    EXPECT_EQ(trimmedF13(vanedBend(in).Co1), "0.126897");  // 0.2 × KTh(45) = 0.2 × 0.634486
}

// The charts hold base-10 logarithms, so a reading of -1.3143 becomes 0.048495. Readings are held
// to w/d1 from 0.125 to 16 and to r/d1 of at most 1.0, or 0.65 with three splitters, whose row has
// four points instead of eight.
TEST(SplitterBend, Coefficients) {
    struct Case {
        const char* name;
        int32_t splitters;
        float wd, rd;
        BendKind kind;
        BendType type;
        const char *wdShown, *rdShown, *CR, *RsD, *CoBase;
        int32_t rowPoints;
    };
    // r/d1 of exactly 0.5 is a radius bend with a curve ratio of 0 and a row. The mitre case also
    // shows r/d1 0.5 and CR 0, but has no row points, and its type is OneSplitter though two were
    // entered. Kind tells them apart, not the ratios.
    const std::vector<Case> cases = {
        {"one splitter, w/d1 1.0, r/d1 1.0: Co' = 10^-1.3143", 1, 1.0f, 1.0f, BendKind::Radius, BendType::OneSplitter,
         "1.000000", "1.000000", "0.577032", "0.500035", "0.048495", 8},
        {"two splitters below r/d1 0.5: a mitre with Co' = 0.25", 2, 1.0f, 0.4f, BendKind::Mitre, BendType::OneSplitter,
         "1.000000", "0.500000", "0.000000", "0.000000", "0.250000", 0},
        {"w/d1 20 and r/d1 1.5 are worked out as 16.0 and 1.0", 1, 20.0f, 1.5f, BendKind::Radius, BendType::OneSplitter,
         "16.000000", "1.000000", "0.577032", "0.500035", "0.066999", 8},
        {"w/d1 0.1 is worked out as 0.125, on the charts' first row", 2, 0.1f, 0.7f, BendKind::Radius,
         BendType::TwoSplitters, "0.125000", "0.700000", "0.550045", "0.199983", "0.134992", 8},
        {"three splitters: four radius ratios", 3, 16.0f, 0.65f, BendKind::Radius, BendType::ThreeSplitters,
         "16.000000", "0.650000", "0.614884", "0.149870", "0.050597", 4},
        {"three splitters beyond r/d1 0.65 are worked out at 0.65", 3, 1.0f, 0.8f, BendKind::Radius,
         BendType::ThreeSplitters, "1.000000", "0.650000", "0.614884", "0.149870", "0.030041", 4},
        // The mended chart entries, each read at its own point.
        {"three splitters, w/d1 1.0, r/d1 0.5: 10^-0.5784", 3, 1.0f, 0.5f, BendKind::Radius, BendType::ThreeSplitters,
         "1.000000", "0.500000", "0.000000", "0.000000", "0.263608", 4},
        {"three splitters, w/d1 0.25, r/d1 0.6: 10^-1.1757", 3, 0.25f, 0.6f, BendKind::Radius, BendType::ThreeSplitters,
         "0.250000", "0.600000", "0.548935", "0.099928", "0.066762", 4},
        {"three splitters, w/d1 8.0, r/d1 0.5: 10^0.0014", 3, 8.0f, 0.5f, BendKind::Radius, BendType::ThreeSplitters,
         "8.000000", "0.500000", "0.000000", "0.000000", "1.000367", 4},
        {"two splitters, w/d1 1.5, r/d1 1.0: 10^-1.7924", 2, 1.5f, 1.0f, BendKind::Radius, BendType::TwoSplitters,
         "1.500000", "1.000000", "0.670039", "0.454988", "0.016129", 8},
        {"two splitters, w/d1 2.5, r/d1 0.65: 10^-1.0822", 2, 2.5f, 0.65f, BendKind::Radius, BendType::TwoSplitters,
         "2.500000", "0.650000", "0.506860", "0.149870", "0.082846", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VanedSplitterInputs in = squareBend(c.wd, c.rd);
        in.splitters = c.splitters;
        const VanedSplitterResult r = splitterBend(in);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(trimmedF13(r.wd), c.wdShown);
        EXPECT_EQ(trimmedF13(r.rd), c.rdShown);
        EXPECT_EQ(trimmedF13(r.CR), c.CR);
        EXPECT_EQ(trimmedF13(r.RsD), c.RsD);
        EXPECT_EQ(trimmedF13(r.CoBase), c.CoBase);
        EXPECT_EQ(r.row.points, c.rowPoints);
        EXPECT_EQ(r.worked.r, in.r);  // a splitter bend keeps the radius entered
        EXPECT_TRUE(r.ok());
        // A held ratio must land on the chart's edge, not past it: w/d1 20 is read at 16, which
        // may warn but must not fail the lookup.
        EXPECT_FALSE(r.reports.has(Report::Kind::LookupFailure));
    }
}

TEST(SplitterBend, CurveRatioStaysBetweenItsChartPoints) {
    // Read through the chart's first row, the quadratic overshot just past
    // r/d1 = 0.55 (CR 1.8 at 0.57 for one splitter, where the chart reads 0.22
    // to 0.30). Between two radius ratios of the grid, CR and Rs/d1 must lie
    // between their values at those two.
    const float grid[] = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.8f, 0.9f, 1.0f};
    const auto at = [](int32_t splitters, float rd) {
        VanedSplitterInputs in = squareBend(1.0f, rd);
        in.splitters = splitters;
        return splitterBend(in);
    };
    for (int32_t splitters : {1, 2, 3}) {
        // With three splitters the grid ends at its fourth entry, 0.65. Beyond that r/d1 is held,
        // so there is no further interval to test.
        const int32_t points = splitters == 3 ? 4 : 8;
        for (int32_t i = 0; i + 1 < points; ++i) {
            const VanedSplitterResult low = at(splitters, grid[i]), high = at(splitters, grid[i + 1]);
            // Steps 1 to 19 stay inside the interval, whose ends are low and high themselves.
            // Between 0.55 and 0.6, step 8 gives the 0.57 named above.
            for (int32_t step = 1; step < 20; ++step) {
                const float rd = grid[i] + (grid[i + 1] - grid[i]) * static_cast<float>(step) / 20.0f;
                SCOPED_TRACE(testing::Message() << splitters << " splitters, r/d1 = " << rd);
                const VanedSplitterResult r = at(splitters, rd);
                // Using low as the lower bound relies on CR and Rs/d1 not falling as r/d1 grows.
                // Chart data that fell would break these checks even when read correctly.
                EXPECT_GE(r.CR, low.CR);
                EXPECT_LE(r.CR, high.CR);
                EXPECT_GE(r.RsD, low.RsD);
                EXPECT_LE(r.RsD, high.RsD);
            }
        }
    }
}

TEST(SplitterBend, CurveRatioJustPastTheSecondPoint) {
    struct Case {
        int32_t splitters;
        const char *CR, *RsD;
    };
    // At r/d1 = 0.57 the chart reads between its points at 0.55 and 0.6.
    const std::vector<Case> cases = {
        {1, "0.253305", "0.068555"},
        {2, "0.400129", "0.068555"},
        {3, "0.501405", "0.068555"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.splitters);
        VanedSplitterInputs in = squareBend(1.0f, 0.57f);
        in.splitters = c.splitters;
        const VanedSplitterResult r = splitterBend(in);
        EXPECT_EQ(trimmedF13(r.CR), c.CR);
        EXPECT_EQ(trimmedF13(r.RsD), c.RsD);
    }
}

// Co2 is Co1 over the square of the area ratio. With d2 = 20 the ratio is 0.5 and Co2 is four
// times 0.048495; with d2 = 5 it is 2 and Co2 is a quarter, 0.012124. EqvL2 is LD2 × Hyd2 / 12:
// 15.222537 × 13.333333 / 12 = 16.913931.
TEST(SplitterBend, ReferredToInletAndOutlet) {
    struct Case {
        const char* name;
        float d2;
        const char *ratio, *Co2, *LD2, *EqvL2;
        bool ratioReported;
    };
    const std::vector<Case> cases = {
        {"outlet twice as deep: Co2 = 4 Co1", 20.0f, "0.500000", "0.193981", "15.222537", "16.913931", false},
        {"outlet shallower than the inlet: BETA reports it", 5.0f, "2.000000", "0.012124", "0.824326", "0.457959",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VanedSplitterInputs in = squareBend(1.0f, 1.0f);
        in.splitters = 1;
        in.d2 = c.d2;
        const VanedSplitterResult r = splitterBend(in);
        EXPECT_EQ(trimmedF13(r.Co1), "0.048495");
        EXPECT_EQ(trimmedF13(r.ratios.areaRatio), c.ratio);
        EXPECT_EQ(trimmedF13(r.Co2), c.Co2);
        EXPECT_EQ(trimmedF13(r.length2.LD), c.LD2);
        EXPECT_EQ(trimmedF13(r.length2.EqvL), c.EqvL2);
        bool reported = false;
        // Asks whether the warning occurs at all, not how often or where. The outlet results are
        // worked out either way.
        for (const Report& report : r.reports) reported |= report.kind == Report::Kind::RatioAboveOne;
        EXPECT_EQ(reported, c.ratioReported);
    }
}

// The area ratio is 10 / 10000 = 0.001, so Co2 is 0.2 × 1,000,000 = 200,000, and dividing by the
// friction factor makes LD2 larger still. A large but finite length must be neither capped nor
// reported as an overflow.
TEST(VanedBend, EquivalentLengthsAreNotLimited) {
    VanedSplitterInputs in = squareBend(1.0f, 0.3f);
    in.vanes = VaneType::CurvedSheet;
    in.d2 = 10000.0f;
    const VanedSplitterResult r = vanedBend(in);
    EXPECT_GT(r.length2.LD, 999999.0f);
    EXPECT_FALSE(r.reports.has(Report::Kind::Overflow));
}

// No radius is entered, since a vaned bend works out its own from d1. Areas of 1.21e38 are still
// below the largest float, about 3.4e38.
TEST(VanedBend, HugeSectionsOverflow) {
    const VanedSplitterResult r = vanedBend(
        {.vanes = VaneType::CurvedSheet, .d1 = 1.1e19f, .w1 = 1.1e19f, .d2 = 1.1e19f, .theta = 90.0f, .e = kRoughness});
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
}

TEST(VanedSplitterBend, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        bool vanes;
        VanedSplitterInputs in;
        const char* input;
    };
    // NaN compares false with every number, so a bare check for d2 <= 0 would let it through; the
    // case below requires it to be refused by name.
    const float nan = std::nanf("");
    const Case cases[] = {
        {"vanes, negative inlet depth", true, {.d1 = -1, .w1 = 10, .d2 = 10, .theta = 90, .e = kRoughness}, "d1"},
        {"vanes, no width", true, {.d1 = 10, .w1 = 0, .d2 = 10, .theta = 90, .e = kRoughness}, "w1"},
        {"splitters, an outlet of no value", false, {.d1 = 10, .w1 = 10, .d2 = nan, .r = 10, .theta = 90}, "d2"},
        {"splitters, a negative radius", false, {.d1 = 10, .w1 = 10, .d2 = 10, .r = -1, .theta = 90}, "r"},
        {"splitters, an infinite angle", false, {.d1 = 10, .w1 = 10, .d2 = 10, .r = 10, .theta = INFINITY}, "theta"},
        {"no splitters", false, {.splitters = 0, .d1 = 10, .w1 = 10, .d2 = 10, .r = 10, .theta = 90}, "splitters"},
        {"four splitters", false, {.splitters = 4, .d1 = 10, .w1 = 10, .d2 = 10, .r = 10, .theta = 90}, "splitters"},
    };
    for (const Case& c : cases) {
        const VanedSplitterResult r = c.vanes ? vanedBend(c.in) : splitterBend(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(r.reports[0].input, c.input) << c.name;
        // A refused input leaves even the areas at 0, unlike the undefined vane type above, which
        // is reported but worked through.
        EXPECT_EQ(r.a1, 0.0f) << c.name;
    }
}

TEST(VanedSplitterBend, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        int32_t splitters;
        float wd, rd, theta, e;
        float workedTheta, workedE, workedWd, workedRd;
        std::vector<const char*> held;
    };
    const std::vector<Case> cases = {
        {"within every range", 1, 1, 1, 90, kRoughness, 90, kRoughness, 1, 1, {}},
        {"above 180 degrees", 1, 1, 1, 200, kRoughness, 180, kRoughness, 1, 1, {"theta"}},
        {"no angle, smooth", 1, 1, 1, 0, 0, kTiny, kTiny, 1, 1, {}},
        {"w/d1 and r/d1 above their charts", 2, 20, 1.5f, 90, kRoughness, 90, kRoughness, 16, 1, {"w/d1", "r/d1"}},
        {"three splitters beyond r/d1 0.65, held once", 3, 1, 1.5f, 90, kRoughness, 90, kRoughness, 1, 0.65f, {"r/d1"}},
    };
    for (const Case& c : cases) {
        VanedSplitterInputs in = squareBend(c.wd, c.rd, c.theta);
        in.splitters = c.splitters;
        in.e = c.e;
        const VanedSplitterResult r = splitterBend(in);
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.worked.theta, c.workedTheta) << c.name;
        EXPECT_EQ(r.worked.e, c.workedE) << c.name;
        EXPECT_EQ(r.wd, c.workedWd) << c.name;
        EXPECT_EQ(r.rd, c.workedRd) << c.name;
        std::vector<std::string> held;
        for (const Report& report : r.reports) {
            if (report.kind == Report::Kind::Held) held.emplace_back(report.input);
        }
        EXPECT_EQ(held, std::vector<std::string>(c.held.begin(), c.held.end())) << c.name;
    }
    // A zero radius also becomes kTiny, which puts r/d1 under 0.5. worked.r keeps that value and
    // is not raised to half the depth, as it is for a rectangular mitre.
    const VanedSplitterResult noRadius = splitterBend(squareBend(1.0f, 0.0f));
    EXPECT_EQ(noRadius.worked.r, kTiny);
    EXPECT_EQ(noRadius.kind, BendKind::Mitre);
}

// The curve ratio and the row's first stage come before the row; the angle
// factor, BETA and the friction factor after it.
TEST(SplitterBend, ReportsBeforeTheRowAreCounted) {
    VanedSplitterInputs in = squareBend(20.0f, 1.0f);
    in.d2 = 5.0f;
    in.e = 1.0e-12f;
    const VanedSplitterResult r = splitterBend(in);
    // w/d1 20 is held at 16 before the row. After it, d2 = 5 gives an area ratio of 2, and the
    // roughness floor is reported twice, for the inlet's friction factor and the outlet's. The
    // order of this list is therefore part of what is tested.
    EXPECT_EQ(reportKinds(r.reports),
              (std::vector<Report::Kind>{Report::Kind::Held, Report::Kind::RatioAboveOne, Report::Kind::RoughnessFloor,
                                         Report::Kind::RoughnessFloor}));
    EXPECT_EQ(r.reportsBeforeRow, 1);
}

}  // namespace
}  // namespace vantrosk

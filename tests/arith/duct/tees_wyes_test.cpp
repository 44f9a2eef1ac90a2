// Tees and wyes: the flow cases a menu answer names, the passages' areas and
// hydraulic diameters, and the published coefficient moved between the
// branch and the trunk.
#include "vantrosk/duct/tees_wyes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"

namespace vantrosk {
namespace {

// Checks the loss coefficients, areas, hydraulic diameters and reports that the two teeWye
// overloads give, one for a tee's flow and one for a wye's. The small builders below make the
// passage inputs, and most numbers are compared as text printed by f13_6, so a difference beyond
// the sixth decimal does not fail a test. Flows through the trunk are checked with one passage
// standing at both ends, flows through the branch with two passages and a coefficient moved
// between them by the square of the area ratio. The later tests cover values too large to print or
// to hold, inputs that are refused, and the inputs as the calculation finally used them.
float nan() { return std::nanf(""); }

// Circular passages 1 and 2.
constexpr PassageDimensions circular(float d1, float d2 = 0.0f) {
    // A d2 left at 0 suits only a flow through the trunk; a branch flow given it is refused with
    // "d2 = 0 must be greater than 0".
    return {.section = CrossSection::Circular, .d1 = d1, .d2 = d2};
}

// Rectangular (or mixed) passages, each circular by a width of 0.000001.
constexpr PassageDimensions rectangular(float d1, float w1, float d2 = 0.0f, float w2 = 0.0f) {
    return {.section = CrossSection::Rectangular, .d1 = d1, .w1 = w1, .d2 = d2, .w2 = w2};
}

// The answer decides whether passage 2 is read: a one-passage flow takes passage 1 for both
// sections, while a branch flow needs a d2 of its own.
TEST(TeeWye, FlowsThroughTheTrunkHaveOnePassage) {
    EXPECT_TRUE(onePassage(TeeFlow::ThroughTrunk));
    EXPECT_FALSE(onePassage(TeeFlow::OutThroughBranch));
    EXPECT_FALSE(onePassage(TeeFlow::InThroughBranch));
    EXPECT_TRUE(onePassage(WyeFlow::ThroughTrunkEasy));
    EXPECT_TRUE(onePassage(WyeFlow::ThroughTrunkHard));
    EXPECT_FALSE(onePassage(WyeFlow::OutThroughBranchEasy));
    EXPECT_FALSE(onePassage(WyeFlow::InThroughBranchHard));
    // A flow of none of the cases has no passage of its own.
    for (int32_t flow : {0, 4, -1}) EXPECT_FALSE(onePassage(static_cast<TeeFlow>(flow))) << flow;
    // 0 and 7 lie just outside the wye's cases 1 to 6. The tee has only 1 to 3, so 4 is invalid
    // for it although it is a valid wye case.
    for (int32_t flow : {0, 7, 99}) EXPECT_FALSE(onePassage(static_cast<WyeFlow>(flow))) << flow;
}

TEST(TeeWye, OnePassage) {
    struct Case {
        const char* name;
        JunctionResult<TeeFlow> r;
        const char *a, *Hyd, *K, *eD;
    };
    // The expected numbers follow from the dimensions. A 10 by 20 rectangle has Hyd = 4 × 200 / 60
    // = 13.333333. The roughness e is in feet and the diameters in inches, so d = 4 gives eD = 12
    // × 0.00015 / 4 = 0.00045.
    const std::vector<Case> cases = {
        {"tee through the trunk, d = 4",
         teeWye({.flow = TeeFlow::ThroughTrunk, .passages = circular(4.0f), .e = 0.00015f}), "    12.566360",
         "     4.000000", "     0.100000", "     0.000450"},
        {"rectangle 10 by 20",
         teeWye({.flow = TeeFlow::ThroughTrunk, .passages = rectangular(10.0f, 20.0f), .e = 0.00015f}), "   200.000000",
         "    13.333333", "     0.100000", "     0.000135"},
        {"a width of 0.000001 is a circle",
         teeWye({.flow = TeeFlow::ThroughTrunk, .passages = rectangular(10.0f, kTiny), .e = 0.00015f}), "    78.539749",
         "    10.000000", "     0.100000", "     0.000180"},
        {"a circular choice reads no width, stale or not",
         teeWye({.flow = TeeFlow::ThroughTrunk,
                 .passages = {.section = CrossSection::Circular, .d1 = 4.0f, .w1 = 20.0f},
                 .e = 0.00015f}),
         "    12.566360", "     4.000000", "     0.100000", "     0.000450"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.r.ok()) << c.name;
        EXPECT_EQ(f13_6(c.r.sections.smaller.a), c.a) << c.name;
        // Exact equality is meant here: both sections are the same passage, so not even the last
        // bit may differ.
        EXPECT_EQ(c.r.sections.larger.a, c.r.sections.smaller.a) << c.name;
        EXPECT_EQ(f13_6(c.r.sections.smaller.Hyd), c.Hyd) << c.name;
        EXPECT_EQ(c.r.sections.larger.Hyd, c.r.sections.smaller.Hyd) << c.name;
        EXPECT_EQ(f13_6(c.r.K1), c.K) << c.name;
        EXPECT_EQ(f13_6(c.r.at1.eD), c.eD) << c.name;
        // Both sides are printed before comparing, so a rounding difference in the last bits of
        // the quotient does not matter.
        EXPECT_EQ(f13_6(c.r.length1.LD), f13_6(c.r.K1 / c.r.at1.fT)) << c.name;
        // The one passage is the trunk: all referred to a2 repeats a1's.
        EXPECT_EQ(c.r.K2, c.r.K1) << c.name;
        EXPECT_EQ(c.r.at2.fT, c.r.at1.fT) << c.name;
        EXPECT_EQ(c.r.length2.EqvL, c.r.length1.EqvL) << c.name;
        EXPECT_EQ(c.r.sections.ratios.areaRatio, 1.0f) << c.name;
        EXPECT_TRUE(c.r.reports.empty()) << c.name;
    }
    // The direction of flow changes only the wye's coefficient, 0.05 or 0.15; the area is the same
    // for both.
    for (const WyeFlow flow : {WyeFlow::ThroughTrunkEasy, WyeFlow::ThroughTrunkHard}) {
        const JunctionResult<WyeFlow> r = teeWye({.flow = flow, .passages = circular(4.0f), .e = 0.00015f});
        EXPECT_EQ(f13_6(r.K1), flow == WyeFlow::ThroughTrunkEasy ? "     0.050000" : "     0.150000");
        EXPECT_EQ(r.K2, r.K1);
        EXPECT_EQ(f13_6(r.sections.smaller.a), "    12.566360");
        EXPECT_TRUE(r.reports.empty());
    }
}

// A result of a tee's or a wye's flow, by its case number.
template <class Check>
void ofEither(bool tee, int32_t flow, const PassageDimensions& passages, const Check& check) {
    // The overloads return different types, JunctionResult<TeeFlow> and JunctionResult<WyeFlow>,
    // so check must accept either, as a lambda with an auto parameter does. The casts also let
    // through numbers that name no case, which the invalid-input test relies on.
    if (tee) {
        check(teeWye({.flow = static_cast<TeeFlow>(flow), .passages = passages, .e = 0.00015f}));
    } else {
        check(teeWye({.flow = static_cast<WyeFlow>(flow), .passages = passages, .e = 0.00015f}));
    }
}

TEST(TeeWye, TwoPassages) {
    struct Case {
        const char* name;
        bool tee;
        int32_t flow;
        PassageDimensions passages;
        const char *ratio, *K1, *K2;
    };
    const PassageDimensions twoFour = circular(2.0f, 4.0f), fourFour = circular(4.0f, 4.0f);
    // The published value belongs to K2 when flow goes out through the branch and to K1 when it
    // comes in; the other is found through the ratio squared. With d1 = 2 and d2 = 4 the ratio is
    // 0.25, so going out K1 = 1.5 × 0.0625 = 0.09375, and coming in K2 = 1.5 / 0.0625 = 24. Equal
    // diameters leave both the same.
    const std::vector<Case> cases = {
        {"tee out through the branch, d1 = d2", true, 2, fourFour, "     1.000000", "     1.500000", "     1.500000"},
        {"tee out through the branch, d1 = 2, d2 = 4", true, 2, twoFour, "     0.250000", "     0.093750",
         "     1.500000"},
        {"tee in through the branch, d1 = 2, d2 = 4", true, 3, twoFour, "     0.250000", "     1.500000",
         "    24.000000"},
        {"wye out through the branch, easy", false, 3, twoFour, "     0.250000", "     0.062500", "     1.000000"},
        {"wye in through the branch, easy", false, 4, twoFour, "     0.250000", "     0.500000", "     8.000000"},
        {"wye out through the branch, hard, d1 = d2", false, 5, fourFour, "     1.000000", "     3.000000",
         "     3.000000"},
        {"wye in through the branch, hard", false, 6, twoFour, "     0.250000", "     3.000000", "    48.000000"},
    };
    for (const Case& c : cases) {
        ofEither(c.tee, c.flow, c.passages, [&c](const auto& r) {
            EXPECT_TRUE(r.ok()) << c.name;
            EXPECT_EQ(f13_6(r.sections.ratios.areaRatio), c.ratio) << c.name;
            EXPECT_EQ(f13_6(r.K1), c.K1) << c.name;
            EXPECT_EQ(f13_6(r.K2), c.K2) << c.name;
            EXPECT_EQ(f13_6(r.length2.LD), f13_6(r.K2 / r.at2.fT)) << c.name;
        });
    }
}

TEST(TeeWye, MixedPassages) {
    // A circular branch of 4 in on a 6 by 8 in trunk.
    const JunctionResult<TeeFlow> r =
        teeWye({.flow = TeeFlow::InThroughBranch, .passages = rectangular(4.0f, kTiny, 6.0f, 8.0f), .e = 0.00015f});
    EXPECT_EQ(f13_6(r.sections.smaller.a), "    12.566360");
    EXPECT_EQ(f13_6(r.sections.smaller.Hyd), "     4.000000");
    EXPECT_EQ(f13_6(r.sections.larger.a), "    48.000000");
    // Four times the area over the perimeter: 4 × 48 / 28.
    EXPECT_EQ(f13_6(r.sections.larger.Hyd), "     6.857143");
    EXPECT_EQ(f13_6(r.sections.ratios.areaRatio), "     0.261799");
    // This is the square root of the area ratio, √0.261799, not the quotient of the hydraulic
    // diameters, which would be 4 / 6.857143 = 0.583333.
    EXPECT_EQ(f13_6(r.sections.ratios.diameterRatio), "     0.511663");
    EXPECT_EQ(f13_6(r.at2.eD), "     0.000263");
    EXPECT_TRUE(r.reports.empty());
}

TEST(TeeWye, BranchLargerThanTrunkIsReportedFirst) {
    const JunctionResult<TeeFlow> r =
        teeWye({.flow = TeeFlow::InThroughBranch, .passages = circular(4.0f, 2.0f), .e = 1.0e-9f});
    // The list is compared in order: the ratio's report must come before the two on roughness.
    // With e = 1.0e-9 the relative roughness is only 3e-9 at d1 and 6e-9 at d2.
    EXPECT_EQ(reportKinds(r.reports),
              (std::vector<Report::Kind>{Report::Kind::RatioAboveOne, Report::Kind::RoughnessFloor,
                                         Report::Kind::RoughnessFloor}));
    // (4 / 2)² = 4, which makes K2 = 1.5 / 4² = 0.09375, smaller than K1.
    EXPECT_EQ(f13_6(r.sections.ratios.areaRatio), "     4.000000");
    EXPECT_EQ(f13_6(r.K2), "     0.093750");  // computed on with that ratio
}

TEST(TeeWye, EquivalentLengthsComeAsComputed) {
    // a1/a2 = 1.0E-06: K2 = 1.5E+12.
    const JunctionResult<TeeFlow> r =
        teeWye({.flow = TeeFlow::InThroughBranch, .passages = circular(0.01f, 10.0f), .e = 0.00015f});
    EXPECT_FALSE(r.reports.has(Report::Kind::Overflow));
    // Compared as floats, since numbers this large print as a field of asterisks, and two such
    // fields would match whatever their values.
    EXPECT_FLOAT_EQ(r.length2.LD, r.K2 / r.at2.fT);
    // Thirteen characters with six decimals leave room for six digits before the point, so this
    // length is too wide to print yet must not count as an overflow.
    EXPECT_GT(r.length2.EqvL, 999999.0f);
}

TEST(TeeWye, OverflowIsReported) {
    // d² = 1.21e38 still fits a float, and so would the area of about 9.5e37, but π × d² = 3.8e38
    // does not. The case therefore depends on multiplying by π before dividing by 4.
    EXPECT_TRUE(teeWye({.flow = TeeFlow::ThroughTrunk, .passages = circular(1.1e19f), .e = 0.00015f})
                    .reports.has(Report::Kind::Overflow))
        << "a huge diameter";
    // The larger area alone, 1.0e40, is beyond a float.
    EXPECT_TRUE(teeWye({.flow = WyeFlow::OutThroughBranchEasy,
                        .passages = rectangular(1.0f, kTiny, 1.0e20f, 1.0e20f),
                        .e = 0.00015f})
                    .reports.has(Report::Kind::Overflow))
        << "a huge rectangle";
    // The area ratio is (1.0e-6 / 1.0e6)² = 1.0e-24, which a float holds; its square, 1.0e-48, is
    // below the smallest float and becomes 0.
    EXPECT_TRUE(teeWye({.flow = TeeFlow::InThroughBranch, .passages = circular(kTiny, 1.0e6f), .e = 0.00015f})
                    .reports.has(Report::Kind::Overflow))
        << "an area ratio that vanishes: K2 = 1.5 / 0";
}

// A flow of none of the cases once read before the wye's table (under
// AddressSanitizer a global-buffer overflow) or gave the tee K1 = K2 = 0.
TEST(TeeWye, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        bool tee;
        int32_t flow;
        PassageDimensions passages;
        const char* sentence;
    };
    // Each row spoils one input and keeps the others usable, so the sentence can only be about
    // that one. Its first word, TEES90 or WYES45, also shows which overload made the report.
    const Case cases[] = {
        {"a tee's flow of 0", true, 0, circular(2, 4), "TEES90: flow = 0 is not one of its choices."},
        {"a tee's flow of 4", true, 4, circular(2, 4), "TEES90: flow = 4 is not one of its choices."},
        {"a wye's flow of 0", false, 0, circular(2, 4), "WYES45: flow = 0 is not one of its choices."},
        {"a wye's flow of 7", false, 7, circular(2, 4), "WYES45: flow = 7 is not one of its choices."},
        {"a section of neither",
         true,
         2,
         {static_cast<CrossSection>(5), 2, 0, 4, 0},
         "TEES90: section = 5 is not one of its choices."},
        {"a negative branch", true, 3, circular(-2, 4), "TEES90: d1 = -2 must be greater than 0."},
        {"no trunk of a branch flow", false, 4, circular(2, 0), "WYES45: d2 = 0 must be greater than 0."},
        {"a trunk's width of no value", false, 5, rectangular(2, 2, 4, nan()), "WYES45: w2 is not a finite number."},
        {"the one passage of no value", true, 1, circular(nan()), "TEES90: d1 is not a finite number."},
    };
    for (const Case& c : cases) {
        ofEither(c.tee, c.flow, c.passages, [&c](const auto& r) {
            EXPECT_FALSE(r.ok()) << c.name;
            // The next line reads reports[0], so an empty list must stop here. ASSERT returns from
            // the lambda only, and the loop goes on to the next case.
            ASSERT_GE(r.reports.size(), 1) << c.name;
            EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
            // Refused input leaves the coefficients at 0, which also reads as no loss, so ok() has
            // to be looked at first.
            EXPECT_EQ(r.K1, 0.0f) << c.name;
            EXPECT_EQ(r.K2, 0.0f) << c.name;
        });
    }
}

// A flow through the trunk reads no passage 2: its one passage stands for
// both. A circular choice reads no widths; a roughness of 0 is 0.000001.
TEST(TeeWye, WorksOutItsInputs) {
    const JunctionResult<TeeFlow> trunk =
        teeWye({.flow = TeeFlow::ThroughTrunk, .passages = rectangular(10, 20, 0, nan()), .e = 0});
    EXPECT_TRUE(trunk.ok());
    // The d2 of 0 and the w2 of no value would each be refused in a branch flow. Here they are
    // replaced by passage 1's 10 and 20 and raise no error.
    EXPECT_EQ(trunk.worked.passages.d2, 10.0f);
    EXPECT_EQ(trunk.worked.passages.w2, 20.0f);
    EXPECT_EQ(trunk.worked.e, kTiny);
    const JunctionResult<WyeFlow> branch =
        teeWye({.flow = WyeFlow::InThroughBranchEasy, .passages = {CrossSection::Circular, 2, 5, 4, 6}, .e = 0.00015f});
    EXPECT_TRUE(branch.ok());
    EXPECT_EQ(branch.worked.passages.w1, 0.0f);
    EXPECT_EQ(branch.worked.passages.w2, 0.0f);
    // A branch flow keeps the d2 it was given; only the widths, 5 and 6, are cleared because the
    // section is circular.
    EXPECT_EQ(branch.worked.passages.d2, 4.0f);
}

}  // namespace
}  // namespace vantrosk

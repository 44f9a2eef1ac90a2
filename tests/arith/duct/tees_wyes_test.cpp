// Tees and wyes: the flow cases a menu answer names, the passages' areas and
// hydraulic diameters, and the published coefficient moved between the
// branch and the trunk.
#include "vantrosk/duct/tees_wyes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"

namespace vantrosk {
namespace {

// Circular passages 1 and 2.
constexpr PassageDimensions circular(float d1, float d2 = 0.0f) {
    return {.section = CrossSection::Circular, .d1 = d1, .d2 = d2};
}

// Rectangular (or mixed) passages, each circular by a width of 0.000001.
constexpr PassageDimensions rectangular(float d1, float w1, float d2 = 0.0f, float w2 = 0.0f) {
    return {.section = CrossSection::Rectangular, .d1 = d1, .w1 = w1, .d2 = d2, .w2 = w2};
}

TEST(TeeWye, FlowCaseFromTheAnswer) {
    EXPECT_EQ(flowCase<TeeFlow>(1), TeeFlow::ThroughTrunk);
    EXPECT_EQ(flowCase<TeeFlow>(3), TeeFlow::InThroughBranch);
    for (int32_t answer : {0, 4, 5, 9, -1}) EXPECT_EQ(flowCase<TeeFlow>(answer), TeeFlow::Undefined) << answer;
    EXPECT_EQ(flowCase<WyeFlow>(6), WyeFlow::InThroughBranchHard);
    for (int32_t answer : {0, 7, 8, -2}) EXPECT_EQ(flowCase<WyeFlow>(answer), WyeFlow::Undefined) << answer;

    EXPECT_TRUE(onePassage(TeeFlow::ThroughTrunk));
    EXPECT_FALSE(onePassage(TeeFlow::OutThroughBranch));
    EXPECT_FALSE(onePassage(TeeFlow::Undefined));
    EXPECT_TRUE(onePassage(WyeFlow::ThroughTrunkEasy));
    EXPECT_TRUE(onePassage(WyeFlow::ThroughTrunkHard));
    EXPECT_FALSE(onePassage(WyeFlow::OutThroughBranchEasy));
    EXPECT_FALSE(onePassage(WyeFlow::Undefined));
}

TEST(TeeWye, OnePassage) {
    struct Case {
        const char* name;
        JunctionResult r;
        const char *a, *Hyd, *K, *eD;
    };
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
        {"wye, the easy way", teeWye({.flow = WyeFlow::ThroughTrunkEasy, .passages = circular(4.0f), .e = 0.00015f}),
         "    12.566360", "     4.000000", "     0.050000", "     0.000450"},
        {"wye, the hard way", teeWye({.flow = WyeFlow::ThroughTrunkHard, .passages = circular(4.0f), .e = 0.00015f}),
         "    12.566360", "     4.000000", "     0.150000", "     0.000450"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.r.referredToA2) << c.name;
        EXPECT_EQ(f13_6(c.r.sections.smaller.a), c.a) << c.name;
        EXPECT_EQ(c.r.sections.larger.a, c.r.sections.smaller.a) << c.name;
        EXPECT_EQ(f13_6(c.r.sections.smaller.Hyd), c.Hyd) << c.name;
        EXPECT_EQ(c.r.sections.larger.Hyd, c.r.sections.smaller.Hyd) << c.name;
        EXPECT_EQ(f13_6(c.r.K1), c.K) << c.name;
        EXPECT_EQ(f13_6(c.r.at1.eD), c.eD) << c.name;
        EXPECT_EQ(f13_6(c.r.length1.LD), f13_6(c.r.K1 / c.r.at1.fT)) << c.name;
        EXPECT_TRUE(c.r.reports.empty()) << c.name;
    }
}

TEST(TeeWye, TwoPassages) {
    struct Case {
        const char* name;
        JunctionResult r;
        const char *ratio, *K1, *K2;
    };
    const PassageDimensions twoFour = circular(2.0f, 4.0f), fourFour = circular(4.0f, 4.0f);
    const std::vector<Case> cases = {
        {"tee out through the branch, d1 = d2", teeWye({.flow = TeeFlow::OutThroughBranch, .passages = fourFour}),
         "     1.000000", "     1.500000", "     1.500000"},
        {"tee out through the branch, d1 = 2, d2 = 4", teeWye({.flow = TeeFlow::OutThroughBranch, .passages = twoFour}),
         "     0.250000", "     0.093750", "     1.500000"},
        {"tee in through the branch, d1 = 2, d2 = 4", teeWye({.flow = TeeFlow::InThroughBranch, .passages = twoFour}),
         "     0.250000", "     1.500000", "    24.000000"},
        {"tee, undefined: as in through the branch", teeWye({.flow = TeeFlow::Undefined, .passages = twoFour}),
         "     0.250000", "     1.500000", "    24.000000"},
        {"wye out through the branch, easy", teeWye({.flow = WyeFlow::OutThroughBranchEasy, .passages = twoFour}),
         "     0.250000", "     0.062500", "     1.000000"},
        {"wye in through the branch, easy", teeWye({.flow = WyeFlow::InThroughBranchEasy, .passages = twoFour}),
         "     0.250000", "     0.500000", "     8.000000"},
        {"wye out through the branch, hard, d1 = d2",
         teeWye({.flow = WyeFlow::OutThroughBranchHard, .passages = fourFour}), "     1.000000", "     3.000000",
         "     3.000000"},
        {"wye in through the branch, hard", teeWye({.flow = WyeFlow::InThroughBranchHard, .passages = twoFour}),
         "     0.250000", "     3.000000", "    48.000000"},
        {"wye, undefined: as in through the branch, hard", teeWye({.flow = WyeFlow::Undefined, .passages = twoFour}),
         "     0.250000", "     3.000000", "    48.000000"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.r.referredToA2) << c.name;
        EXPECT_EQ(f13_6(c.r.sections.ratios.areaRatio), c.ratio) << c.name;
        EXPECT_EQ(f13_6(c.r.K1), c.K1) << c.name;
        EXPECT_EQ(f13_6(c.r.K2), c.K2) << c.name;
        EXPECT_EQ(f13_6(c.r.length2.LD), f13_6(c.r.K2 / c.r.at2.fT)) << c.name;
    }
}

TEST(TeeWye, MixedPassages) {
    // A circular branch of 4 in on a 6 by 8 in trunk.
    const JunctionResult r =
        teeWye({.flow = TeeFlow::InThroughBranch, .passages = rectangular(4.0f, kTiny, 6.0f, 8.0f), .e = 0.00015f});
    EXPECT_EQ(f13_6(r.sections.smaller.a), "    12.566360");
    EXPECT_EQ(f13_6(r.sections.smaller.Hyd), "     4.000000");
    EXPECT_EQ(f13_6(r.sections.larger.a), "    48.000000");
    EXPECT_EQ(f13_6(r.sections.larger.Hyd), "     6.857143");
    EXPECT_EQ(f13_6(r.sections.ratios.areaRatio), "     0.261799");
    EXPECT_EQ(f13_6(r.sections.ratios.diameterRatio), "     0.511663");
    EXPECT_EQ(f13_6(r.at2.eD), "     0.000263");
    EXPECT_TRUE(r.reports.empty());
}

TEST(TeeWye, BranchLargerThanTrunkIsReportedFirst) {
    const JunctionResult r = teeWye({.flow = TeeFlow::InThroughBranch, .passages = circular(4.0f, 2.0f), .e = 1.0e-9f});
    EXPECT_EQ(reportKinds(r.reports),
              (std::vector<Report::Kind>{Report::Kind::RatioAboveOne, Report::Kind::RoughnessFloor,
                                         Report::Kind::RoughnessFloor}));
    EXPECT_EQ(f13_6(r.sections.ratios.areaRatio), "     4.000000");
    EXPECT_EQ(f13_6(r.K2), "     0.093750");  // computed on with that ratio
}

TEST(TeeWye, EquivalentLengthsComeAsComputed) {
    // a1/a2 = 1.0E-06: K2 = 1.5E+12.
    const JunctionResult r =
        teeWye({.flow = TeeFlow::InThroughBranch, .passages = circular(0.01f, 10.0f), .e = 0.00015f});
    EXPECT_FALSE(r.reports.has(Report::Kind::Overflow));
    EXPECT_FLOAT_EQ(r.length2.LD, r.K2 / r.at2.fT);
    EXPECT_GT(r.length2.EqvL, 999999.0f);
}

TEST(TeeWye, OverflowIsReported) {
    struct Case {
        const char* name;
        JunctionResult r;
    };
    const std::vector<Case> cases = {
        {"a huge diameter", teeWye({.flow = TeeFlow::ThroughTrunk, .passages = circular(1.1e19f), .e = 0.00015f})},
        {"a huge rectangle", teeWye({.flow = WyeFlow::OutThroughBranchEasy,
                                     .passages = rectangular(1.0f, kTiny, 1.0e20f, 1.0e20f),
                                     .e = 0.00015f})},
        {"an area ratio that vanishes: K2 = 1.5 / 0",
         teeWye({.flow = TeeFlow::InThroughBranch, .passages = circular(kTiny, 1.0e6f), .e = 0.00015f})},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.r.reports.has(Report::Kind::Overflow)) << c.name;
}

}  // namespace
}  // namespace vantrosk

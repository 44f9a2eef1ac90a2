// Orifices in ducts: the chart by place and area ratio, the area each
// place's values are referred to, the 0.01 floor of the ratio, and the
// reports of an orifice larger than its duct or too large to compute.
#include "vantrosk/duct/orifices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"

namespace vantrosk {
namespace {

constexpr CrossSection kCircular = CrossSection::Circular;
constexpr CrossSection kRectangular = CrossSection::Rectangular;

// The entrance and run values are referred to the duct (Co2, and Co1 =
// Co2 × beta4); the exit values to the orifice (Co1 = 1, Co2 = 1 / beta4).
TEST(Orifice, CoefficientsByPlaceAndAreaRatio) {
    struct Case {
        const char* name;
        OrificePlace place;
        PassageDimensions passages;
        const char *a1, *ratio, *Co1, *Co2, *LD1, *LD2, *EqvL2;
    };
    const PassageDimensions equal{kCircular, 10.0f, 0.0f, 10.0f, 0.0f};
    const PassageDimensions ratio03{kRectangular, 5.0f, 6.0f, 10.0f, 10.0f};  // 30 in2 in 100 in2
    const PassageDimensions pinhole{kCircular, 0.5f, 0.0f, 10.0f, 0.0f};      // a1/a2 = 0.0025
    const PassageDimensions sixInTwelve{kCircular, 6.0f, 0.0f, 12.0f, 0.0f};  // a1/a2 = 0.25
    const std::vector<Case> cases = {
        {"entrance, equal areas", OrificePlace::Entrance, equal, "    78.539749", "     1.000000", "     0.400000",
         "     0.400000", "    29.621244", "    29.621244", "    24.684370"},
        {"run, equal areas: no loss", OrificePlace::Run, equal, "    78.539749", "     1.000000", "     0.000000",
         "     0.000000", "     0.000000", "     0.000000", "     0.000000"},
        {"exit, equal areas", OrificePlace::Exit, equal, "    78.539749", "     1.000000", "     1.000000",
         "     1.000000", "    74.053108", "    74.053108", "    61.710922"},
        {"exit, d1 = 3 in d2 = 10: Co2 = 1 / 0.0081",
         OrificePlace::Exit,
         {kCircular, 3.0f, 0.0f, 10.0f, 0.0f},
         "     7.068578",
         "     0.090000",
         "     1.000000",
         "   123.456779",
         "    56.752613",
         "  9142.358398",
         "  7618.631348"},
        {"entrance, a table point: Co2 = 23", OrificePlace::Entrance, ratio03, "    30.000000", "     0.300000",
         "     2.070000", "    23.000000", "   134.706055", "  1703.221558", "  1419.351196"},
        {"run, a table point: Co2 = 17.5", OrificePlace::Run, ratio03, "    30.000000", "     0.300000",
         "     1.575000", "    17.500000", "   102.493729", "  1295.929443", "  1079.941162"},
        {"entrance, between table points",
         OrificePlace::Entrance,
         {kCircular, 3.0f, 0.0f, 10.0f, 0.0f},
         "     7.068578",
         "     0.090000",
         "     1.182600",
         "   146.000000",
         "    67.115646",
         " 10811.753906",
         "  9009.794922"},
        // Published data for a thin orifice of half the duct's diameter give
        // about 1.9 on the orifice's velocity and 29.5 on the duct's (it
        // once showed 27.0 and 432).
        {"run, 6 in in a 12 in duct", OrificePlace::Run, sixInTwelve, "    28.274311", "     0.250000", "     1.687500",
         "    27.000002", "   112.140236", "  2074.800049", "  2074.800293"},
        {"exit, 6 in in a 12 in duct", OrificePlace::Exit, sixInTwelve, "    28.274311", "     0.250000",
         "     1.000000", "    16.000000", "    66.453468", "  1229.511108", "  1229.511108"},
        // Below 0.01 the ratio is raised to it.
        {"entrance, a1/a2 = 0.0025", OrificePlace::Entrance, pinhole, "     0.196349", "     0.010000", "     0.025000",
         "   250.000000", "     0.890390", " 18513.277344", " 15427.730469"},
        {"run, a1/a2 = 0.0025", OrificePlace::Run, pinhole, "     0.196349", "     0.010000", "     0.025000",
         "   250.000000", "     0.890390", " 18513.277344", " 15427.730469"},
        {"exit, a1/a2 = 0.0025", OrificePlace::Exit, pinhole, "     0.196349", "     0.010000", "     1.000000",
         " 10000.000000", "    35.615589", "740531.125000", "617109.250000"},
        {"rectangular duct, circular orifice (w1 = 0.000001)",
         OrificePlace::Entrance,
         {kRectangular, 4.0f, 0.000001f, 10.0f, 10.0f},
         "    12.566360",
         "     0.125664",
         "     1.657304",
         "   104.950157",
         "   100.575264",
         "  7771.885742",
         "  6476.571289"},
        {"a circular choice does not read the widths",
         OrificePlace::Entrance,
         {kCircular, 4.0f, 5.0f, 10.0f, 10.0f},
         "    12.566360",
         "     0.160000",
         "     1.934336",
         "    75.559990",
         "   117.387260",
         "  5595.452148",
         "  4662.876953"},
    };
    for (const Case& c : cases) {
        const OrificeResult r = orifice({.place = c.place, .passages = c.passages, .e = 0.00015f});
        EXPECT_TRUE(r.ok()) << c.name;
        // A ratio below the chart's 0.01 is worked out at 0.01 with a warning.
        EXPECT_EQ(reportKinds(r.reports), r.passages.smaller.a / r.passages.larger.a < 0.01f
                                              ? std::vector<Report::Kind>{Report::Kind::Held}
                                              : std::vector<Report::Kind>{})
            << c.name;
        EXPECT_EQ(f13_6(r.passages.smaller.a), c.a1) << c.name;
        EXPECT_EQ(f13_6(r.passages.ratios.areaRatio), c.ratio) << c.name;
        EXPECT_EQ(f13_6(r.Co1), c.Co1) << c.name;
        EXPECT_EQ(f13_6(r.Co2), c.Co2) << c.name;
        EXPECT_EQ(f13_6(r.length1.LD), c.LD1) << c.name;
        EXPECT_EQ(f13_6(r.length2.LD), c.LD2) << c.name;
        EXPECT_EQ(f13_6(r.length2.EqvL), c.EqvL2) << c.name;
    }
}

// At the chart's points from a1/a2 = 0.2 up, the run's coefficient on the
// duct's velocity lies within the scatter of published data (-26 % to +7 %)
// around the thin-orifice formula (1 + 0.707 √(1 - f) - f)² / f²; on the
// orifice's velocity it would be 2.4 to 25 times that formula.
TEST(Orifice, RunFollowsTheThinOrificeFormulaOnTheDuctVelocity) {
    for (const float f : {0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 0.9f}) {
        const float d1 = 10.0f * sqrtf(f);
        const OrificeResult r =
            orifice({.place = OrificePlace::Run, .passages = {kCircular, d1, 0.0f, 10.0f, 0.0f}, .e = 0.00015f});
        const float open = 1.0f + 0.707f * sqrtf(1.0f - f) - f;
        const float thin = open * open / (f * f);
        EXPECT_GT(r.Co2 / thin, 0.74f) << f;
        EXPECT_LT(r.Co2 / thin, 1.07f) << f;
        EXPECT_FLOAT_EQ(r.Co1, r.Co2 * r.passages.ratios.ratioSquared) << f;
    }
}

TEST(Orifice, RaisedRatioShowsItsDiameterRatio) {
    const OrificeResult r =
        orifice({.place = OrificePlace::Exit, .passages = {kCircular, 0.5f, 0.0f, 10.0f, 0.0f}, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.passages.ratios.diameterRatio), "     0.100000");
    EXPECT_EQ(f13_6(r.passages.ratios.ratioSquared), "     0.000100");
    EXPECT_EQ(f13_6(r.passages.smaller.Hyd), "     0.500000");
}

TEST(Orifice, RectangularPassagesHaveTheirHydraulicDiameters) {
    const OrificeResult r =
        orifice({.place = OrificePlace::Run, .passages = {kRectangular, 5.0f, 6.0f, 10.0f, 10.0f}, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.passages.smaller.Hyd), "     5.454545");
    EXPECT_EQ(f13_6(r.passages.larger.Hyd), "    10.000000");
    EXPECT_EQ(f13_6(r.passages.larger.a), "   100.000000");
}

// An orifice larger than its duct: BETA's report, then the failed lookup of
// a ratio beyond the chart, whose 0 the coefficients carry on with.
TEST(Orifice, OrificeLargerThanItsDuctIsReported) {
    const OrificeResult r =
        orifice({.place = OrificePlace::Run, .passages = {kCircular, 12.0f, 0.0f, 10.0f, 0.0f}, .e = 0.00015f});
    ASSERT_EQ(reportKinds(r.reports),
              (std::vector<Report::Kind>{Report::Kind::RatioAboveOne, Report::Kind::LookupFailure}));
    const Report& failure = r.reports.begin()[1];
    EXPECT_EQ(failure.unit, "ORFRUN");
    EXPECT_EQ(failure.site, 11);
    EXPECT_EQ(failure.status, 3);
    EXPECT_EQ(printedF(failure.x, 11, 5), "    1.44000");
    EXPECT_EQ(f13_6(r.Co1), "     0.000000");
    EXPECT_EQ(f13_6(r.Co2), "     0.000000");
}

TEST(Orifice, HugeDimensionsReportAnOverflowAndNothingElse) {
    const OrificeResult r = orifice(
        {.place = OrificePlace::Entrance, .passages = {kCircular, 2.0e19f, 0.0f, 2.0e19f, 0.0f}, .e = 0.00015f});
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
    EXPECT_EQ(reportKinds(r.reports), (std::vector<Report::Kind>{Report::Kind::Overflow}));
    EXPECT_EQ(r.reports.begin()->unit, "ORFENT");
}

// An orifice of no place of its own once read past the chart's columns; a
// negative orifice once computed as a positive one.
TEST(Orifice, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        OrificeInputs in;
        const char* sentence;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"a place of none of its cases",
         {static_cast<OrificePlace>(7), {kCircular, 3, 0, 10, 0}, 0.00015f},
         "ORFENT: place = 7 is not one of its choices."},
        {"a negative orifice",
         {OrificePlace::Entrance, {kCircular, -1, 0, 10, 0}, 0.00015f},
         "ORFENT: d1 = -1 must be greater than 0."},
        {"no duct", {OrificePlace::Run, {kCircular, 3, 0, 0, 0}, 0.00015f}, "ORFRUN: d2 = 0 must be greater than 0."},
        {"a section of neither",
         {OrificePlace::Exit, {static_cast<CrossSection>(0), 3, 0, 10, 0}, 0.00015f},
         "ORFXIT: section = 0 is not one of its choices."},
        {"a rectangular orifice's width of no value",
         {OrificePlace::Run, {kRectangular, 3, nan, 10, 10}, 0.00015f},
         "ORFRUN: w1 is not a finite number."},
        {"a negative width",
         {OrificePlace::Run, {kRectangular, 3, 4, 10, -10}, 0.00015f},
         "ORFRUN: w2 = -10 must be 0 or more."},
        {"a roughness of no value",
         {OrificePlace::Run, {kCircular, 3, 0, 10, 0}, nan},
         "ORFRUN: e is not a finite number."},
    };
    for (const Case& c : cases) {
        const OrificeResult r = orifice(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.Co2, 0.0f) << c.name;
        EXPECT_EQ(r.passages.smaller.a, 0.0f) << c.name;
    }
}

// A circular choice reads no widths, which stand as 0 among the worked
// inputs, whatever they hold; a roughness of 0 is 0.000001.
TEST(Orifice, WorksOutItsInputs) {
    const OrificeResult r = orifice({OrificePlace::Run, {kCircular, 3, std::nanf(""), 10, -4}, 0});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.worked.passages.w1, 0.0f);
    EXPECT_EQ(r.worked.passages.w2, 0.0f);
    EXPECT_EQ(r.worked.e, kTiny);
    const OrificeResult pinhole = orifice({OrificePlace::Run, {kCircular, 0.5f, 0, 10, 0}, 0.00015f});
    ASSERT_NE(pinhole.reports.find(Report::Kind::Held), nullptr);
    EXPECT_EQ(describe(*pinhole.reports.find(Report::Kind::Held)),
              "ORFRUN: a1/a2 = 0.0025 lies outside the range its method covers; worked out at 0.01.");
}

}  // namespace
}  // namespace vantrosk

// Orifices in ducts: the chart by place and area ratio, the 0.01 floor of
// the ratio, the coefficient referred to the duct held to its field, and the
// reports of an orifice larger than its duct or too large to compute.
#include "arith/duct/orifices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"

namespace vantrosk {
namespace {

constexpr CrossSection kCircular = CrossSection::Circular;
constexpr CrossSection kRectangular = CrossSection::Rectangular;

// Suffix 1 refers a value to the orifice, suffix 2 to the duct. Co2 is Co1 divided by the area
// ratio squared: 23 / 0.3^2 = 255.5555 for the entrance at a table point. With equal areas the two
// are the same.
TEST(Orifice, CoefficientsByPlaceAndAreaRatio) {
    struct Case {
        const char* name;
        OrificePlace place;
        PassageDimensions passages;
        // Expected values are whole 13-column fields, leading blanks included, so a change in the
        // last printed digit or in the padding fails the case.
        const char *a1, *ratio, *Co1, *Co2, *LD1, *LD2, *EqvL2;
    };
    // The area 78.539749 is 25 * 3.14159 in float; a more exact pi would print other digits.
    const PassageDimensions equal{kCircular, 10.0f, 0.0f, 10.0f, 0.0f};
    const PassageDimensions ratio03{kRectangular, 5.0f, 6.0f, 10.0f, 10.0f};  // 30 in2 in 100 in2
    // The floor changes the ratio but not the area: a1 still prints as 0.196349, while Co2 at the
    // exit becomes 1 / 0.01^2 = 10000.
    const PassageDimensions pinhole{kCircular, 0.5f, 0.0f, 10.0f, 0.0f};      // a1/a2 = 0.0025
    // LD2 and EqvL2 are held to the field separately. For the entrance with d1 = 3, LD2 comes to
    // about 1334800 and EqvL2, 10/12 of that, to about 1112300, so both show 999999; taken from
    // the held LD2, EqvL2 would be about 833332. In the last case the ratio is 4^2 / 10^2 = 0.16,
    // where reading the widths would give 20 / 100 = 0.2.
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
        {"entrance, a table point", OrificePlace::Entrance, ratio03, "    30.000000", "     0.300000", "    23.000000",
         "   255.555542", "  1496.733765", " 18924.683594", " 15770.568359"},
        {"run, a table point", OrificePlace::Run, ratio03, "    30.000000", "     0.300000", "    17.500000",
         "   194.444443", "  1138.819214", " 14399.215820", " 11999.346680"},
        {"entrance, between table points",
         OrificePlace::Entrance,
         {kCircular, 3.0f, 0.0f, 10.0f, 0.0f},
         "     7.068578",
         "     0.090000",
         "   146.000000",
         " 18024.691406",
         "  8285.881836",
         "999999.000000",
         "999999.000000"},
        // Below 0.01 the ratio is raised to it; the millions Co2 would come
        // to are held at 999999.
        {"entrance, a1/a2 = 0.0025", OrificePlace::Entrance, pinhole, "     0.196349", "     0.010000", "   250.000000",
         "999999.000000", "  8903.897461", "999999.000000", "999999.000000"},
        {"run, a1/a2 = 0.0025", OrificePlace::Run, pinhole, "     0.196349", "     0.010000", "   250.000000",
         "999999.000000", "  8903.897461", "999999.000000", "999999.000000"},
        {"exit, a1/a2 = 0.0025", OrificePlace::Exit, pinhole, "     0.196349", "     0.010000", "     1.000000",
         " 10000.000000", "    35.615589", "740531.125000", "617109.250000"},
        {"rectangular duct, circular orifice (w1 = 0.000001)",
         OrificePlace::Entrance,
         {kRectangular, 4.0f, 0.000001f, 10.0f, 10.0f},
         "    12.566360",
         "     0.125664",
         "   104.950157",
         "  6646.057129",
         "  6369.013184",
         "492161.218750",
         "410134.312500"},
        {"a circular choice does not read the widths",
         OrificePlace::Entrance,
         {kCircular, 4.0f, 5.0f, 10.0f, 10.0f},
         "    12.566360",
         "     0.160000",
         "    75.559990",
         "  2951.561768",
         "  4585.439453",
         "218572.328125",
         "182143.593750"},
    };
    for (const Case& c : cases) {
        const OrificeResult r = orifice({.place = c.place, .passages = c.passages, .e = 0.00015f});
        // Neither raising the ratio to 0.01 nor holding a result at 999999 leaves a report.
        EXPECT_TRUE(r.reports.empty()) << c.name;
        EXPECT_EQ(f13_6(r.passages.smaller.a), c.a1) << c.name;
        EXPECT_EQ(f13_6(r.passages.ratios.areaRatio), c.ratio) << c.name;
        EXPECT_EQ(f13_6(r.Co1), c.Co1) << c.name;
        EXPECT_EQ(f13_6(r.Co2), c.Co2) << c.name;
        EXPECT_EQ(f13_6(r.length1.LD), c.LD1) << c.name;
        EXPECT_EQ(f13_6(r.length2.LD), c.LD2) << c.name;
        EXPECT_EQ(f13_6(r.length2.EqvL), c.EqvL2) << c.name;
    }
}

TEST(Orifice, RaisedRatioShowsItsDiameterRatio) {
    const OrificeResult r =
        orifice({.place = OrificePlace::Exit, .passages = {kCircular, 0.5f, 0.0f, 10.0f, 0.0f}, .e = 0.00015f});
    // The diameter ratio follows the raised area ratio, sqrt(0.01) = 0.1, not the 0.5 / 10 = 0.05
    // of the real dimensions. The hydraulic diameter keeps the real 0.5.
    EXPECT_EQ(f13_6(r.passages.ratios.diameterRatio), "     0.100000");
    EXPECT_EQ(f13_6(r.passages.ratios.ratioSquared), "     0.000100");
    EXPECT_EQ(f13_6(r.passages.smaller.Hyd), "     0.500000");
}

TEST(Orifice, RectangularPassagesHaveTheirHydraulicDiameters) {
    const OrificeResult r =
        orifice({.place = OrificePlace::Run, .passages = {kRectangular, 5.0f, 6.0f, 10.0f, 10.0f}, .e = 0.00015f});
    // Twice the area over the sum of the sides: 2 * 5 * 6 / (5 + 6) = 5.454545. For the square
    // duct this is its side, 10.
    EXPECT_EQ(f13_6(r.passages.smaller.Hyd), "     5.454545");
    EXPECT_EQ(f13_6(r.passages.larger.Hyd), "    10.000000");
    EXPECT_EQ(f13_6(r.passages.larger.a), "   100.000000");
}

// An orifice larger than its duct: BETA's report, then the failed lookup of
// a ratio beyond the chart, whose 0 the coefficients carry on with.
TEST(Orifice, OrificeLargerThanItsDuctIsReported) {
    const OrificeResult r =
        orifice({.place = OrificePlace::Run, .passages = {kCircular, 12.0f, 0.0f, 10.0f, 0.0f}, .e = 0.00015f});
    // The order counts here, and ASSERT stops the test before begin()[1] is read if the second
    // report is absent.
    ASSERT_EQ(reportKinds(r.reports),
              (std::vector<Report::Kind>{Report::Kind::RatioAboveOne, Report::Kind::LookupFailure}));
    const Report& failure = r.reports.begin()[1];
    EXPECT_EQ(failure.site->unit, "ORFRUN");
    EXPECT_EQ(failure.site->message, "In ORFENT at 0011.");
    EXPECT_EQ(failure.subsw, Subsw::OutsideTable);
    // The report keeps the ratio that was looked up, 12^2 / 10^2 = 1.44.
    EXPECT_EQ(printedF(failure.x, 11, 5), "    1.44000");
    EXPECT_EQ(f13_6(r.Co1), "     0.000000");
    EXPECT_EQ(f13_6(r.Co2), "     0.000000");
}

TEST(Orifice, HugeDimensionsReportAnOverflowAndNothingElse) {
    // The square of 2.0e19 is 4.0e38, beyond the largest float of about 3.4e38. The diameters are
    // equal, so an orifice larger than its duct is not what is being tested.
    const OrificeResult r = orifice(
        {.place = OrificePlace::Entrance, .passages = {kCircular, 2.0e19f, 0.0f, 2.0e19f, 0.0f}, .e = 0.00015f});
    EXPECT_TRUE(r.reports.overflowed());
    // A single report means that nothing computed after the overflow adds a ratio or lookup report
    // of its own.
    EXPECT_EQ(reportKinds(r.reports), (std::vector<Report::Kind>{Report::Kind::Overflow}));
    EXPECT_EQ(r.reports.begin()->unit, "ORFENT");
}

// Only 2 selects the rectangular section; 0, negative numbers and those above 2 are kept as 1, so
// a wrong answer at the prompt still yields a valid choice.
TEST(CrossSectionChoice, OutsideOneToTwoIsCircular) {
    struct Case {
        int32_t answer, kept;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {-1, 1}, {1, 1}, {2, 2}, {3, 1}, {9, 1}}) {
        EXPECT_EQ(crossSectionChoice(c.answer), c.kept) << c.answer;
    }
    // crossSectionOf is tested with the two values crossSectionChoice can leave in these cases, 1
    // and 2.
    EXPECT_EQ(crossSectionOf(2), CrossSection::Rectangular);
    EXPECT_EQ(crossSectionOf(1), CrossSection::Circular);
}

}  // namespace
}  // namespace vantrosk

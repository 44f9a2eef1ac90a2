// Screens and perforated plates: the screen in the small or the large
// passage, the plate by t/d, the limits of n and t/d, and the values held to
// their fields.
#include "vantrosk/duct/wire_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"
#include "vantrosk/detail/duct_limits.h"

namespace vantrosk {
namespace {

constexpr CrossSection kCircular = CrossSection::Circular;
constexpr CrossSection kRectangular = CrossSection::Rectangular;

// The second and third rows share their dimensions and n and differ only in where the screen sits,
// so they show what that choice alone changes. The ratio goes from 0.25 to 4, while Co2 stays
// about 16 times Co1 in both, which is (10 / 5) to the fourth power.
TEST(WireScreen, CoefficientsByPassage) {
    struct Case {
        const char* name;
        PassageDimensions passages;
        ScreenPassage passage;
        float n;
        // Expected values are whole 13-character fields, leading blanks included, so a change in
        // width, rounding or the last printed decimal fails the row.
        const char *ratio, *Co1, *Co2, *LD1, *LD2;
    };
    const PassageDimensions equal{kCircular, 10.0f, 0.0f, 10.0f, 0.0f};
    const PassageDimensions half{kCircular, 5.0f, 0.0f, 10.0f, 0.0f};  // d1/d2 = 0.5
    // In the last row (0.5 / 10)² is 0.0025, but the ratio expected is 0.01, and Co2 follows that
    // raised ratio: 43.595863 / 0.01² is about 435958.6. Dividing by a friction factor then takes
    // the second length past 999999.999999, the most the field can show, hence the asterisks.
    const std::vector<Case> cases = {
        {"equal passages, n = 0.5", equal, ScreenPassage::Small, 0.5f, "     1.000000", "     1.681776",
         "     1.681776", "   124.540733", "   124.540733"},
        {"small passage, d1/d2 = 0.5", half, ScreenPassage::Small, 0.5f, "     0.250000", "     1.640695",
         "    26.251122", "   104.723953", "  1943.977173"},
        {"large passage, d1/d2 = 0.5", half, ScreenPassage::Large, 0.5f, "     4.000000", "     0.107743",
         "     1.723886", "     6.877120", "   127.659088"},
        {"equal passages, fully open", equal, ScreenPassage::Small, 1.0f, "     1.000000", "     0.010419",
         "     0.010419", "     0.771583", "     0.771583"},
        {"the least ratio and the least n",
         {kCircular, 0.5f, 0.0f, 10.0f, 0.0f},
         ScreenPassage::Small,
         0.1f,
         "     0.010000",
         "    43.595863",
         "435958.656250",
         "  1552.692383",
         "*************"},
    };
    for (const Case& c : cases) {
        const WireScreenResult r = wireScreen({.passages = c.passages, .passage = c.passage, .n = c.n, .e = 0.00015f});
        // A warning leaves ok() true, so this line does not claim that the list of reports is
        // empty. The plate table below makes that stricter check.
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(f13_6(r.passageRatio), c.ratio) << c.name;
        EXPECT_EQ(f13_6(r.Co1), c.Co1) << c.name;
        EXPECT_EQ(f13_6(r.Co2), c.Co2) << c.name;
        // Each length takes the friction of its own passage. In the second row 1.640695 /
        // 104.723953 is about 0.01567 at diameter 5, and 26.251122 / 1943.977173 is about 0.01350
        // at diameter 10, the same quotient as in the first row.
        EXPECT_EQ(f13_6(r.length1.LD), c.LD1) << c.name;
        EXPECT_EQ(f13_6(r.length2.LD), c.LD2) << c.name;
    }
}

// 100 n in single precision: 0.3 is not exact, and the field shows it.
TEST(WireScreen, OpenAreaInPercent) {
    const WireScreenResult r = wireScreen({.passages = {kRectangular, 10.0f, 10.0f, 10.0f, 10.0f},
                                           .passage = ScreenPassage::Small,
                                           .n = 0.3f,
                                           .e = 0.00015f});
    // Floats near 30 lie about 0.0000019 apart. The exact product of 100 and the float 0.3 is
    // about 30.0000012, which rounds to 30.0000019 and prints as 30.000002.
    EXPECT_EQ(f13_6(r.openArea), "    30.000002");
}

// A "smaller" passage a thousand times the larger's diameter: BETA reports it,
// and the coefficient it leads to is too large for its field, which shows
// asterisks rather than a value held without a word.
TEST(WireScreen, CoefficientOfAnInvertedPassagePairIsTooLargeForItsField) {
    const WireScreenResult r = wireScreen({.passages = {kCircular, 1000.0f, 0.0f, 1.0f, 0.0f},
                                           .passage = ScreenPassage::Large,
                                           .n = 0.5f,
                                           .e = 0.00015f});
    // The count has to stop the test when it fails, because the next line dereferences begin() and
    // an empty list has nothing there.
    ASSERT_EQ(r.reports.end() - r.reports.begin(), 1);
    EXPECT_EQ(r.reports.begin()->kind, Report::Kind::RatioAboveOne);
    EXPECT_EQ(f13_6(r.Co1), "*************");
    // Asterisks say only that the number did not fit, and a large negative one would print the
    // same. This line pins down the sign and the size.
    EXPECT_GT(r.Co1, 999999.0f);
    EXPECT_EQ(f13_6(r.Co2), "     1.314415");
}

// The square of 2.0e19 is 4e38, past the largest float of about 3.4e38. The equal diameters keep
// the ratio at 1, so the overflow is the only report expected.
TEST(WireScreen, HugeDimensionsReportAnOverflow) {
    const WireScreenResult r = wireScreen({.passages = {kCircular, 2.0e19f, 0.0f, 2.0e19f, 0.0f},
                                           .passage = ScreenPassage::Small,
                                           .n = 0.5f,
                                           .e = 0.00015f});
    ASSERT_EQ(r.reports.end() - r.reports.begin(), 1);
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
    EXPECT_EQ(r.reports.begin()->unit, "SCREEN");
}

TEST(PerforatedPlate, CoefficientsByThickness) {
    struct Case {
        const char* name;
        CrossSection section;
        float d, w, td, n;
        const char *a, *Hyd, *Co, *LD, *EqvL;
    };
    // The first two rows differ only in t/d: going from 0.015 to 0.6 lowers the coefficient from
    // 3.986145 to 3.466564. The last row must repeat the second in every column, although it asks
    // for a rectangle.
    const std::vector<Case> cases = {
        {"n = 0.5, the thinnest plate", kCircular, 10.0f, 0.0f, 0.015f, 0.5f, "    78.539749", "    10.000000",
         "     3.986145", "   295.186462", "   245.988708"},
        {"n = 0.5, the thickest plate", kCircular, 10.0f, 0.0f, 0.6f, 0.5f, "    78.539749", "    10.000000",
         "     3.466564", "   256.709839", "   213.924850"},
        {"rectangular passage", kRectangular, 10.0f, 20.0f, 0.1f, 0.25f, "   200.000000", "    13.333333",
         "    27.929308", "  2191.730469", "  2435.256348"},
        // The width prompt's 0.000001 marks a circular passage.
        {"rectangular choice, circular width", kRectangular, 10.0f, 0.000001f, 0.6f, 0.5f, "    78.539749",
         "    10.000000", "     3.466564", "   256.709839", "   213.924850"},
    };
    for (const Case& c : cases) {
        const PlateResult r =
            perforatedPlate({.section = c.section, .d = c.d, .w = c.w, .td = c.td, .n = c.n, .e = 0.00015f});
        // An empty list is stricter than ok(): it also rules out warnings, so t/d of 0.015 and 0.6
        // have to count as inside the range and not as held.
        EXPECT_TRUE(r.reports.empty()) << c.name;
        // The area is worked out with pi as 3.14159, so a diameter of 10 gives 78.539749 and not
        // 78.539816. A more exact constant would change the printed digits.
        EXPECT_EQ(f13_6(r.passage.a), c.a) << c.name;
        // For the 10 by 20 rectangle this is four times the area over the perimeter, 4 × 200 / 60
        // = 13.333333. For a circle it is the diameter itself.
        EXPECT_EQ(f13_6(r.passage.Hyd), c.Hyd) << c.name;
        EXPECT_EQ(f13_6(r.Co), c.Co) << c.name;
        EXPECT_EQ(f13_6(r.length.LD), c.LD) << c.name;
        // The length in feet is L/D times the hydraulic diameter in inches over 12: 295.186462 ×
        // 10 / 12 = 245.988708 in the first row, and 2191.730469 × 13.333333 / 12 = 2435.256348
        // for the rectangle.
        EXPECT_EQ(f13_6(r.length.EqvL), c.EqvL) << c.name;
    }
}

TEST(PerforatedPlate, OpenAreaInPercent) {
    const PlateResult r =
        perforatedPlate({.section = kCircular, .d = 10.0f, .w = 0.0f, .td = 0.015f, .n = 0.5f, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.openArea), "    50.000000");
}

TEST(PerforatedPlate, HugeDiameterReportsAnOverflow) {
    // As with the screen, squaring the diameter leaves the range of a float. The plate names its
    // own unit in the report, which tells the two fittings apart.
    const PlateResult r =
        perforatedPlate({.section = kCircular, .d = 2.0e19f, .w = 0.0f, .td = 0.1f, .n = 0.5f, .e = 0.00015f});
    ASSERT_EQ(r.reports.end() - r.reports.begin(), 1);
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
    EXPECT_EQ(r.reports.begin()->unit, "PRFPLT");
}

// The chart starts at n = 0.1: every n the prompt lets through is inside it,
// so no lookup fails and no coefficient is built from zero logarithms.
TEST(ScreenLimits, OpenAreaIsHeldToTheChart) {
    struct Case {
        float answer, kept;
    };
    // The rows take in both limits themselves, 0.1 and 1.0, as well as values beyond them. Exact
    // comparison works because the expected limits and the values in range are the very same
    // floats.
    for (const Case& c : std::vector<Case>{
             {0.0f, 0.1f}, {-0.5f, 0.1f}, {0.05f, 0.1f}, {0.1f, 0.1f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 1.0f}}) {
        EXPECT_EQ(detail::limitOpenArea(c.answer), c.kept) << c.answer;
    }
    // An answer of 0 has to pass through limitOpenArea first. Given to the plate directly, n = 0
    // is refused as invalid, as InvalidInputsAreReportedByName shows, while the limited 0.1
    // computes without a report.
    const PlateResult r = perforatedPlate(
        {.section = kCircular, .d = 10.0f, .w = 0.0f, .td = 0.015f, .n = detail::limitOpenArea(0.0f), .e = 0.00015f});
    EXPECT_TRUE(r.reports.empty());
    EXPECT_EQ(f13_6(r.openArea), "    10.000000");
}

TEST(ScreenLimits, Thickness) {
    // Here 0 is raised to the least thickness like any other small answer. The plate itself treats
    // t/d = 0 differently and refuses it, so callers that want the limit have to apply it
    // beforehand.
    EXPECT_EQ(detail::limitThickness(0.0f), 0.015f);
    EXPECT_EQ(detail::limitThickness(0.01f), 0.015f);
    EXPECT_EQ(detail::limitThickness(0.3f), 0.3f);
    EXPECT_EQ(detail::limitThickness(0.7f), 0.6f);
}

// What the dialogue holds before it computes, each fitting holds itself,
// with a warning: n to 0.1 ... 1.0, t/d to 0.015 ... 0.600.
TEST(ScreenLimits, TheFittingsHoldTheirInputsThemselves) {
    struct Case {
        float td, n;
        // Names of the inputs expected to be held, in the order of their reports: t/d comes before
        // n.
        std::vector<const char*> held;
    };
    const std::vector<Case> cases = {
        {0.3f, 0.5f, {}},
        {0.01f, 0.5f, {"td"}},
        {0.7f, 0.05f, {"td", "n"}},
        {0.3f, 1.5f, {"n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t/d " << c.td << ", n " << c.n);
        const PlateResult plate =
            perforatedPlate({.section = kCircular, .d = 10.0f, .td = c.td, .n = c.n, .e = 0.00015f});
        // The reference plate gets values already inside the limits, so equal coefficients show
        // that holding inside the fitting and holding beforehand lead to the same computation.
        const PlateResult held = perforatedPlate({.section = kCircular,
                                                  .d = 10.0f,
                                                  .td = detail::limitThickness(c.td),
                                                  .n = detail::limitOpenArea(c.n),
                                                  .e = 0.00015f});
        // Holding an input is a warning and not an error, so the result still stands.
        EXPECT_TRUE(plate.ok());
        EXPECT_EQ(plate.Co, held.Co);
        // The worked inputs give the values the computation used, not those passed in: t/d 0.7
        // comes back as 0.6.
        EXPECT_EQ(plate.worked.td, detail::limitThickness(c.td));
        EXPECT_EQ(plate.worked.n, detail::limitOpenArea(c.n));
        std::vector<std::string> names;
        for (const Report& report : plate.reports) names.emplace_back(report.input);
        // The names are collected from every report, whatever its kind, so an unexpected extra
        // report fails here as well. Copying them into strings makes the comparison one of text
        // and not of pointers.
        EXPECT_EQ(names, std::vector<std::string>(c.held.begin(), c.held.end()));
    }
    // A roughness of 0 is accepted and raised to kTiny, and n = 2 is held to 1. The open area is
    // taken from the held value, so it prints 100 and not 200.
    const WireScreenResult screen = wireScreen(
        {.passages = {kCircular, 5.0f, 0.0f, 10.0f, 0.0f}, .passage = ScreenPassage::Large, .n = 2.0f, .e = 0});
    EXPECT_TRUE(screen.ok());
    EXPECT_EQ(screen.worked.n, 1.0f);
    EXPECT_EQ(screen.worked.e, kTiny);
    EXPECT_EQ(f13_6(screen.openArea), "   100.000000");
}

// A plate with t/d = 0 once gave Co = +inf; a passage of none of its cases
// or an open area of no value are as invalid.
TEST(ScreenLimits, InvalidInputsAreReportedByName) {
    const float nan = std::nanf("");
    struct PlateCase {
        const char* name;
        PlateInputs in;
        const char* sentence;
    };
    // The values are positional, in the order section, d, w, td, n, e. Each row spoils one input
    // and keeps the others valid, so exactly one report is due.
    const PlateCase plates[] = {
        {"t/d = 0", {kCircular, 10, 0, 0, 0.5f, 0.00015f}, "PRFPLT: td = 0 must be greater than 0."},
        {"no open area", {kCircular, 10, 0, 0.1f, 0, 0.00015f}, "PRFPLT: n = 0 must be greater than 0."},
        {"a negative diameter", {kCircular, -10, 0, 0.1f, 0.5f, 0.00015f}, "PRFPLT: d = -10 must be greater than 0."},
        {"a section of neither",
         {static_cast<CrossSection>(0), 10, 0, 0.1f, 0.5f, 0.00015f},
         "PRFPLT: section = 0 is not one of its choices."},
        {"a rectangle's width of no value",
         {kRectangular, 10, nan, 0.1f, 0.5f, 0.00015f},
         "PRFPLT: w is not a finite number."},
    };
    for (const PlateCase& c : plates) {
        const PlateResult r = perforatedPlate(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        // The size is asserted before reports[0] is read. A failure here leaves the whole test, so
        // the rows after it are not run.
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        // A refused input leaves the coefficient at 0, so no infinity or NaN reaches a caller who
        // forgets to ask ok().
        EXPECT_EQ(r.Co, 0.0f) << c.name;
    }
    struct ScreenCase {
        const char* name;
        WireScreenInputs in;
        const char* sentence;
    };
    // The passages come first in their own braces: section, d1, w1, d2, w2. The last row has its
    // fourth value at 0, which is why the sentence names d2.
    const ScreenCase screens[] = {
        {"a passage of neither",
         {{kCircular, 5, 0, 10, 0}, static_cast<ScreenPassage>(0), 0.5f, 0.00015f},
         "SCREEN: passage = 0 is not one of its choices."},
        {"an open area of no value",
         {{kCircular, 5, 0, 10, 0}, ScreenPassage::Small, nan, 0.00015f},
         "SCREEN: n is not a finite number."},
        {"no larger passage",
         {{kCircular, 5, 0, 0, 0}, ScreenPassage::Small, 0.5f, 0.00015f},
         "SCREEN: d2 = 0 must be greater than 0."},
    };
    for (const ScreenCase& c : screens) {
        const WireScreenResult r = wireScreen(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.Co1, 0.0f) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk

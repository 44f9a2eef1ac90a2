// Plug valves and cocks: the opening's equivalent diameter, the coefficient
// by valve position, and the refusal of a position that names none.
#include "vantrosk/piping/plug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
namespace {

// With a roughness this small both e/D are raised to 1.0E-07, so fT is
// 10^-2.25 at the opening and at the pipe.
constexpr float kSmooth = 1.0e-9f;

// Kt1 is the position's L/D (18, 30 or 90) times fT at the opening, and Kt2 refers it to the pipe.
// With a full-bore opening the two are equal: 90 × 0.005623413 = 0.506107. With a reduced one the
// expected numbers follow (Kt1 + (1 - beta²)²) / beta⁴. Half the pipe's area gives beta² = 0.5, so
// Kt2 = (0.101221 + 0.25) / 0.25 = 1.404886, and LD2 is that divided by fT.
TEST(PlugValve, Coefficients) {
    struct Case {
        const char* name;
        PlugPosition position;
        float d2, a1;
        // Expected numbers are kept as the text of a 13-character field with six decimals, leading
        // blanks included, so a difference in the last bits of a float does not fail a case.
        const char *d1, *beta, *Kt2, *LD2;
        bool reduced;
    };
    // The areas come from the library's own circleArea, so that an opening of a2 leads back to d1
    // = d2 and beta = 1 at the six decimals compared.
    const float a2 = detail::circleArea(2.0f);
    // In the pinhole row beta⁴ is about 1.05E-06, which makes Kt2 about 1.05 million. The field
    // has room for six digits before the point, so it fills with asterisks, and so does LD2, which
    // is larger still. The result must nevertheless be ok().
    const std::vector<Case> cases = {
        {"straight-way, a1 = a2: Kt2 = 18 fT1", PlugPosition::StraightWay, 2.0f, a2, "     2.000000", "     1.000000",
         "     0.101221", "    18.000000", false},
        {"3-way, through", PlugPosition::ThreeWayThrough, 2.0f, a2, "     2.000000", "     1.000000", "     0.168702",
         "    30.000000", false},
        {"3-way, side", PlugPosition::ThreeWaySide, 2.0f, a2, "     2.000000", "     1.000000", "     0.506107",
         "    90.000000", false},
        {"straight-way, a1 = a2 / 2: formula 6 at Theta 0", PlugPosition::StraightWay, 2.0f, a2 * 0.5f, "     1.414213",
         "     0.707107", "     1.404886", "   249.827942", true},
        {"3-way side, a quarter of the pipe's diameter", PlugPosition::ThreeWaySide, 6.0f, detail::circleArea(1.5f),
         "     1.500000", "     0.250000", "   354.563446", " 63051.289062", true},
        {"an opening larger than the pipe: Kt2 = Kt1", PlugPosition::ThreeWayThrough, 2.0f, 4.0f, "     2.256759",
         "     1.128380", "     0.168702", "    30.000000", false},
        {"a pinhole opening: too large for the field", PlugPosition::StraightWay, 2.0f, 0.0032192f, "     0.064022",
         "     0.032011", "*************", "*************", true},
    };
    for (const Case& c : cases) {
        const PlugValveResult r = plugValve({.position = c.position, .d2 = c.d2, .a1 = c.a1, .e = kSmooth});
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(f13_6(r.d1), c.d1) << c.name;
        EXPECT_EQ(f13_6(r.ratios.diameterRatio), c.beta) << c.name;
        EXPECT_EQ(f13_6(r.Kt2), c.Kt2) << c.name;
        EXPECT_EQ(f13_6(r.length2.LD), c.LD2) << c.name;
        EXPECT_EQ(r.reducedOpening, c.reduced) << c.name;
    }
}

// Half the pipe's area gives d1 = 1.414213, so e/D is 12 × 0.00015 / 1.414213 = 0.001273 at the
// opening against 0.0018 / 2 = 0.000900 in the pipe.
TEST(PlugValve, ValveCoefficientUsesTheFrictionAtTheOpening) {
    const PlugValveResult r = plugValve(
        {.position = PlugPosition::StraightWay, .d2 = 2.0f, .a1 = detail::circleArea(2.0f) * 0.5f, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.at1.eD), "     0.001273");
    EXPECT_EQ(f13_6(r.at2.eD), "     0.000900");
    EXPECT_EQ(f13_6(r.Kt1), f13_6(18.0f * r.at1.fT));
    // The two factors must differ in the printed decimals, or the line above could not tell which
    // of them Kt1 was formed with.
    EXPECT_NE(f13_6(r.at1.fT), f13_6(r.at2.fT));
}

// The friction lookups at the opening and in the pipe each report the floor before the ratio is
// judged. An area of 4 is more than the 3.14159 of a 2 in pipe, so beta = 1.128380 and
// RatioAboveOne comes last.
TEST(PlugValve, ReportsInTheOrderTheyArise) {
    const PlugValveResult r = plugValve({.position = PlugPosition::ThreeWaySide, .d2 = 2.0f, .a1 = 4.0f, .e = kSmooth});
    EXPECT_EQ(reportKinds(r.reports),
              (std::vector<Report::Kind>{Report::Kind::RoughnessFloor, Report::Kind::RoughnessFloor,
                                         Report::Kind::RatioAboveOne}));
}

// No L/D belongs to a position that names none (the dialogue's undefined
// position, 0): it is refused by name, and the opening and the ratios are
// still formed, but no friction factor and no coefficient.
TEST(PlugValve, APositionOfNoneIsRefused) {
    struct Case {
        const char* name;
        float a1;
        const char *d1, *beta;
        bool reduced;
        // The refusal comes first and the ratio after it. No RoughnessFloor is expected although
        // kSmooth lies below the floor, because the friction lookups are not reached.
        std::vector<Report::Kind> reports;
    };
    const std::vector<Case> cases = {
        {"an opening equal to the pipe",
         detail::circleArea(2.0f),
         "     2.000000",
         "     1.000000",
         false,
         {Report::Kind::InvalidInput}},
        {"a reduced opening",
         detail::circleArea(2.0f) * 0.5f,
         "     1.414213",
         "     0.707107",
         true,
         {Report::Kind::InvalidInput}},
        {"an opening larger than the pipe",
         4.0f,
         "     2.256759",
         "     1.128380",
         false,
         {Report::Kind::InvalidInput, Report::Kind::RatioAboveOne}},
    };
    for (const Case& c : cases) {
        const PlugValveResult r =
            plugValve({.position = static_cast<PlugPosition>(0), .d2 = 2.0f, .a1 = c.a1, .e = kSmooth});
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(describe(r.reports[0]), "PLGVLV: position = 0 is not one of its choices.") << c.name;
        EXPECT_EQ(f13_6(r.d1), c.d1) << c.name;
        EXPECT_EQ(f13_6(r.ratios.diameterRatio), c.beta) << c.name;
        EXPECT_EQ(r.reducedOpening, c.reduced) << c.name;
        EXPECT_EQ(reportKinds(r.reports), c.reports) << c.name;
        // These are compared as exact floats, since a small nonzero value would also print as
        // 0.000000.
        EXPECT_EQ(r.at1.fT, 0.0f) << c.name;
        EXPECT_EQ(r.Kt1, 0.0f) << c.name;
        EXPECT_EQ(r.Kt2, 0.0f) << c.name;
        EXPECT_EQ(r.length2.LD, 0.0f) << c.name;
        EXPECT_EQ(r.length2.EqvL, 0.0f) << c.name;
    }
}

// A number that fails its check stops the work before the opening is formed, so d1 stays 0 here,
// while a bad position alone still gives d1.
TEST(PlugValve, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        PlugValveInputs in;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {"zero pipe", {PlugPosition::StraightWay, 0.0f, 1.0f, 0.00015f}, "PLGVLV: d2 = 0 must be greater than 0."},
        {"negative opening",
         {PlugPosition::ThreeWaySide, 2.0f, -1.0f, 0.00015f},
         "PLGVLV: a1 = -1 must be greater than 0."},
        {"infinite roughness",
         {PlugPosition::ThreeWayThrough, 2.0f, 1.0f, INFINITY},
         "PLGVLV: e = inf is not a finite number."},
    };
    for (const Case& c : cases) {
        const PlugValveResult r = plugValve(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        // A wrong count has to end the test at this point, because the next check indexes the
        // first report.
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.d1, 0.0f) << c.name;
        EXPECT_EQ(r.Kt2, 0.0f) << c.name;
    }
    // A position that names none, with a number that is none either: both
    // are reported, and nothing at all is formed.
    const PlugValveResult both = plugValve({static_cast<PlugPosition>(7), -2.0f, 1.0f, 0.00015f});
    EXPECT_EQ(reportKinds(both.reports),
              (std::vector<Report::Kind>{Report::Kind::InvalidInput, Report::Kind::InvalidInput}));
    EXPECT_EQ(both.d1, 0.0f);
}

// Zero roughness is accepted and raised to kTiny rather than refused, and worked holds the value
// the calculation used, not the one passed in.
TEST(PlugValve, ASmoothValveIsWorkedOutAt0000001) {
    const PlugValveResult r = plugValve({.position = PlugPosition::StraightWay, .d2 = 2.0f, .a1 = 1.0f, .e = 0.0f});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.worked.e, kTiny);
}

}  // namespace
}  // namespace vantrosk

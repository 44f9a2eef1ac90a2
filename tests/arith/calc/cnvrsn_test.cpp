/*
 * Checks convert(), which takes a diameter, a roughness and either Kt or Cv, and works out the
 * other coefficient, the area, the friction factor and the equivalent lengths. The ordinary
 * results are compared as printed text with six decimals, so a drift too small to matter in use
 * still fails here. The remaining tests separate three outcomes: an input refused with no result,
 * a report that leaves ok() true, and a failed chart lookup that still hands back a number. Each
 * case calls convert() afresh and shares no state, so the rows can stand in any order.
 */
#include "vantrosk/calc/cnvrsn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

// A 0 in kt or cv means "not given", so a row fills one of the two, while the expected text names
// both.
struct ConversionCase {
    float d, kt, cv, e;
    const char *Kt, *Cv, *eD, *fT, *LD, *EqvL;
};

// The first row by hand: Cv = 29.9 * 2 * 2 / sqrt(1) = 119.6, e/D = 0.00015 * 12 / 2 = 0.0009, L/D
// = Kt / fT = 1 / 0.019437 = 51.449, and Eqv.L = 51.449 * 2 / 12 = 8.575. The diameter is
// therefore in inches, the roughness and Eqv.L in feet.
TEST(CNVRSN, ConvertsBothWaysWithFrictionAndLengths) {
    const std::vector<ConversionCase> cases = {
        // Kt to Cv, and the Cv back to Kt, which moves in the sixth figure.
        {2.0f, 1.0f, 0.0f, 0.00015f, "     1.000000", "   119.599998", "     0.000900", "     0.019437",
         "    51.448956", "     8.574825"},
        {2.0f, 0.0f, 119.6f, 0.00015f, "     0.999989", "   119.599998", "     0.000900", "     0.019437",
         "    51.448380", "     8.574730"},
        {4.0f, 0.5f, 0.0f, 0.00015f, "     0.500000", "   676.559753", "     0.000450", "     0.016478",
         "    30.343039", "    10.114347"},
        // e/D = 0.001 lies on a point of the friction chart: fT = 10**-1.70.
        {12.0f, 1.0f, 0.0f, 0.001f, "     1.000000", "  4305.600098", "     0.001000", "     0.019953", "    50.118729",
         "    50.118729"},
        // L/D and Eqv.L come as computed, past their fields; the screen
        // holds them at 999999.
        {10.0f, 100000.0f, 0.0f, 0.00015f, "100000.000000", "     9.455211", "     0.000180", "     0.013504",
         "*************", "*************"},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "d=" << c.d << " kt=" << c.kt << " cv=" << c.cv << " e=" << c.e);
        const ConversionResult r = convert({.d = c.d, .kt = c.kt, .cv = c.cv, .e = c.e});
        EXPECT_EQ(f13_6(r.Kt), c.Kt);
        EXPECT_EQ(f13_6(r.Cv), c.Cv);
        EXPECT_EQ(f13_6(r.friction.eD), c.eD);
        EXPECT_EQ(f13_6(r.friction.fT), c.fT);
        EXPECT_EQ(f13_6(r.length.LD), c.LD);
        EXPECT_EQ(f13_6(r.length.EqvL), c.EqvL);
        // The area is compared within a few units in the last place, because the product may be
        // rounded in a different order inside convert().
        EXPECT_FLOAT_EQ(r.a, 3.14159f * c.d * c.d * 0.25f);
        EXPECT_TRUE(r.reports.empty());
    }
}

struct ReportCase {
    float e;
    Report::Kind kind;
    const char* fT;
    bool ok;
};

// With d = 2 the roughness of 2 gives e/D = 2 * 12 / 2 = 12. Both rows produce one report and a
// usable fT, but only the failed lookup turns ok() false.
TEST(CNVRSN, ReportsWhatTheFrictionFactorRaises) {
    const std::vector<ReportCase> cases = {
        // A negative roughness: e/D raised to its floor, fT = 10**-2.25.
        {-0.001f, Report::Kind::RoughnessFloor, "     0.005623", true},
        // e/D = 12 lies beyond the friction chart: fT = 1.
        {2.0f, Report::Kind::LookupFailure, "     1.000000", false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "e=" << c.e);
        const ConversionResult r = convert({.d = 2.0f, .kt = 1.0f, .e = c.e});
        ASSERT_EQ(r.reports.size(), 1);
        EXPECT_EQ(r.reports[0].kind, c.kind);
        EXPECT_EQ(r.ok(), c.ok);
        EXPECT_EQ(f13_6(r.friction.fT), c.fT);
    }
}

TEST(CNVRSN, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        ConversionInputs in;
        const char* sentence;
    };
    // Each row breaks a single rule, since the loop expects exactly one report. A negative
    // roughness has no row because convert() accepts it with a warning; an infinite one is
    // refused.
    const Case cases[] = {
        {"negative diameter", {.d = -1, .kt = 1, .e = 0.00015f}, "CNVRSN: d = -1 must be greater than 0."},
        {"NaN diameter", {.d = std::nanf(""), .kt = 1, .e = 0.00015f}, "CNVRSN: d is not a finite number."},
        {"negative Kt", {.d = 2, .kt = -1, .e = 0.00015f}, "CNVRSN: kt = -1 must be 0 or more."},
        {"negative Cv", {.d = 2, .cv = -119.6f, .e = 0.00015f}, "CNVRSN: cv = -119.6 must be 0 or more."},
        {"infinite roughness", {.d = 2, .kt = 1, .e = INFINITY}, "CNVRSN: e = inf is not a finite number."},
        {"both", {.d = 2, .kt = 1, .cv = 119.6f, .e = 0.00015f}, "CNVRSN: cv = 119.6 may not be given with kt."},
    };
    for (const Case& c : cases) {
        const ConversionResult r = convert(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        // A refused input leaves the results at zero, even those that do not depend on it.
        EXPECT_EQ(r.Cv, 0.0f) << c.name;
        EXPECT_EQ(r.length.EqvL, 0.0f) << c.name;
    }
}

// The dialogue's floors are the calculator's own: a diameter, or a Kt when
// no Cv is given, below 0.000001 is worked out at 0.000001 with a warning;
// a roughness of 0 as 0.000001, silently.
TEST(CNVRSN, WorksOutItsInputsAtTheirFloors) {
    struct Case {
        const char* name;
        ConversionInputs in;
        float d, Kt, e;
        const char* held;  // the input held, "" when none
    };
    // The tiny diameter needs its tiny roughness: e/D = 1e-9 * 12 / 0.000001 = 0.012 stays on the
    // chart, where 0.00015 would give 1800 and a failed lookup. The row also shows that a small
    // positive roughness is kept as it is, and just 0 is raised.
    const Case cases[] = {
        {"tiny diameter", {.d = 0.0000001f, .kt = 1, .e = 1e-9f}, kTiny, 1, 1e-9f, "d"},
        {"no coefficient: raised without a warning", {.d = 2, .e = 0.00015f}, 2, kTiny, 0.00015f, ""},
        {"smooth", {.d = 2, .kt = 1, .e = 0}, 2, 1, kTiny, ""},
    };
    for (const Case& c : cases) {
        const ConversionResult r = convert(c.in);
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.worked.d, c.d) << c.name;
        EXPECT_EQ(r.Kt, c.Kt) << c.name;
        EXPECT_EQ(r.worked.e, c.e) << c.name;
        // A second run with the limits already applied must give identical numbers, which proves
        // that the raised values, not the entered ones, reach the formulas.
        const ConversionResult within = convert({.d = c.d, .kt = c.Kt, .e = c.e});
        EXPECT_EQ(r.Cv, within.Cv) << c.name;
        EXPECT_EQ(r.length.EqvL, within.length.EqvL) << c.name;
        const Report* held = r.reports.find(Report::Kind::Held);
        EXPECT_EQ(held != nullptr ? held->input : "", c.held) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk

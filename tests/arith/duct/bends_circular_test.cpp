// Circular bends: the kind a radius ratio makes, the charts and the power law
// of the coefficient, the Reynolds-number factor, and the result relations.
#include "vantrosk/duct/bends_circular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

// In feet, while diameters are in inches: for d = 10 the relative roughness is 12 × 0.00015 / 10 =
// 0.00018.
constexpr float kRoughness = 0.00015f;

// The kind is not an input but follows from r/d: 0.5 and above makes a radius bend, anything below
// it a mitre. The cases stand on both sides of that limit, since each kind has its own correction
// to the base coefficient.
TEST(CircularBend, Coefficients) {
    struct Case {
        const char* name;
        float d, r, Re, theta;
        BendKind kind;
        // Expected values as text with six decimals. CoBase is the coefficient before correction;
        // Co is CoBase times Ka for a radius bend, or times KRe for a mitre. At Re 5,000 a 90
        // degree mitre gives 1.200089 × 1.6 = 1.92014.
        const char *rd, *CoBase, *Co;
    };
    const std::vector<Case> cases = {
        {"r/d exactly 0.5 is a radius bend: Co' = 0.71", 10.0f, 5.0f, 0.0f, 90.0f, BendKind::Radius, "0.500000",
         "0.709820", "0.709820"},
        {"r/d 1.0 at 90 degrees takes Ka = 1: Co = 0.22", 10.0f, 10.0f, 0.0f, 90.0f, BendKind::Radius, "1.000000",
         "0.219989", "0.219989"},
        {"45 degrees: Ka from the angle chart", 10.0f, 10.0f, 0.0f, 45.0f, BendKind::Radius, "1.000000", "0.219989",
         "0.139580"},
        {"180 degrees: Ka = 1.4", 10.0f, 10.0f, 0.0f, 180.0f, BendKind::Radius, "1.000000", "0.219989", "0.307955"},
        {"an angle of 0.000001 stands for none", 10.0f, 10.0f, 0.0f, 0.000001f, BendKind::Radius, "1.000000",
         "0.219989", "0.000000"},
        {"r/d 10 is worked out as 6.0: Co' = 0.08", 10.0f, 100.0f, 0.0f, 90.0f, BendKind::Radius, "6.000000",
         "0.080006", "0.080006"},
        {"r/d just below 0.5 is a mitre, shown as 0.5; Re 5,000: KRe = 1.6", 10.0f, 4.999f, 5000.0f, 90.0f,
         BendKind::Mitre, "0.500000", "1.200089", "1.920143"},
        {"mitre at 20 degrees: Co' = 0.08", 10.0f, 1.0f, 5000.0f, 20.0f, BendKind::Mitre, "0.500000", "0.080003",
         "0.128004"},
        {"mitre, Re 10,000: KRe = 1.40 from the chart", 10.0f, 1.0f, 10000.0f, 90.0f, BendKind::Mitre, "0.500000",
         "1.200089", "1.680017"},
        {"mitre, Re 60,000: between chart points", 10.0f, 1.0f, 60000.0f, 90.0f, BendKind::Mitre, "0.500000",
         "1.200089", "1.322759"},
        // log10(140,000) = 5.14613 lies just past the chart's 5.1461.
        {"mitre, Re 140,000: KRe = 1.0 (as read)", 10.0f, 1.0f, 140000.0f, 90.0f, BendKind::Mitre, "0.500000",
         "1.200089", "1.200083"},
        {"mitre, Re 500,000: KRe = 1.0", 10.0f, 1.0f, 500000.0f, 90.0f, BendKind::Mitre, "0.500000", "1.200089",
         "1.200089"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CircularBendResult r = circularBend({.d = c.d, .r = c.r, .Re = c.Re, .theta = c.theta, .e = kRoughness});
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(trimmedF13(r.rd), c.rd);
        EXPECT_EQ(trimmedF13(r.CoBase), c.CoBase);
        EXPECT_EQ(trimmedF13(r.Co), c.Co);
        // A held input is only a warning and leaves ok() true, as the case with r/d 10 relies on.
        EXPECT_TRUE(r.ok());
    }
}

// Follows one bend from Co to its lengths. Co is 0.709820, as in the first case above, so L/D = Co
// / fT = 0.709820 / 0.013504, about 52.56, and the equivalent length in feet is 52.564381 × 10 /
// 12 = 43.80365.
TEST(CircularBend, ResultRelationsAtTheDiameter) {
    const CircularBendResult r = circularBend({.d = 10.0f, .r = 5.0f, .Re = 0.0f, .theta = 90.0f, .e = kRoughness});
    EXPECT_EQ(trimmedF13(r.a), "78.539749");
    EXPECT_EQ(trimmedF13(r.f.eD), "0.000180");
    EXPECT_EQ(trimmedF13(r.f.fT), "0.013504");
    EXPECT_EQ(trimmedF13(r.length.LD), "52.564381");
    EXPECT_EQ(trimmedF13(r.length.EqvL), "43.803650");
}

TEST(CircularBend, EquivalentLengthComesAsComputed) {
    // r/d is far below 0.5, so this is a mitre with Co = 1.920143. The relative roughness is so
    // small that fT is the friction chart's lowest value, 0.005623, which gives L/D = 341.455.
    const CircularBendResult r = circularBend({.d = 99999.0f, .r = 1.0f, .Re = 5000.0f, .theta = 90.0f, .e = 1e-9f});
    EXPECT_EQ(trimmedF13(r.length.LD), "341.455109");
    // 341.455 × 99999 / 12 is about 2.85 million feet. A number too wide for a printed field is
    // still returned in full and is not an overflow, which is kept for values beyond single
    // precision.
    EXPECT_GT(r.length.EqvL, 999999.0f);
    EXPECT_FALSE(r.reports.has(Report::Kind::Overflow));
}

TEST(CircularBend, HugeDiameterOverflowsInsteadOfShowingALimit) {
    // d² is 1.21e38, and π times that is about 3.8e38, past the largest float of about 3.4e38. A
    // quarter of it would fit, so the outcome depends on the order in which the area is multiplied
    // out.
    const CircularBendResult r =
        circularBend({.d = 1.1e19f, .r = 1.0f, .Re = 5000.0f, .theta = 90.0f, .e = kRoughness});
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
}

// An input outside its domain is reported by name, and nothing is computed:
// no equivalent length of a negative diameter, no coefficient of a mitre at
// a Reynolds number of no value.
TEST(CircularBend, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        CircularBendInputs in;
        const char* sentence;
    };
    const float nan = std::nanf("");
    // The inputs are given by position, in the order d, r, Re, theta, e, so reordering the members
    // of CircularBendInputs would silently change these cases. Each case spoils one input only,
    // which is why exactly one report is expected.
    const Case cases[] = {
        {"negative diameter", {-1.0f, 10.0f, 0.0f, 90.0f, kRoughness}, "CRCBND: d = -1 must be greater than 0."},
        {"no diameter", {0.0f, 10.0f, 0.0f, 90.0f, kRoughness}, "CRCBND: d = 0 must be greater than 0."},
        {"mitre at a Reynolds number of no value",
         {10.0f, 1.0f, nan, 90.0f, kRoughness},
         "CRCBND: re is not a finite number."},
        {"negative radius", {10.0f, -1.0f, 0.0f, 90.0f, kRoughness}, "CRCBND: r = -1 must be 0 or more."},
        {"negative angle", {10.0f, 10.0f, 0.0f, -1.0f, kRoughness}, "CRCBND: theta = -1 must be 0 or more."},
        {"infinite roughness", {10.0f, 10.0f, 0.0f, 90.0f, INFINITY}, "CRCBND: e = inf is not a finite number."},
    };
    for (const Case& c : cases) {
        const CircularBendResult r = circularBend(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        // An assertion, because the lines below read reports[0].
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        // Here the numbers stay at 0 after an invalid input, whereas the catalogue's evaluate
        // gives NaN, so a caller has to look at ok() and not at the value.
        EXPECT_EQ(r.Co, 0.0f) << c.name;
        EXPECT_EQ(r.length.EqvL, 0.0f) << c.name;
    }
}

// The limits the dialogue applies before it computes are the fitting's own;
// a value outside the range the method covers is held with a warning.
TEST(CircularBend, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        CircularBendInputs in;
        // The values expected in worked, that is, the inputs after their limits, followed by the
        // ratio used.
        float r, Re, theta, e, rd;
        const char* held;  // the input a Held warning names, or ""
    };
    // Raising a zero radius, angle or roughness to 0.000001 gives no warning, while holding a
    // value to the method's range does. For r/d 10 the ratio is held and not the radius: worked.r
    // stays 100 while rd becomes 6. A radius bend sets Re to 0 without a warning, because it does
    // not use it.
    const Case cases[] = {
        {"no radius: 0.000001, a mitre", {10, 0, 5000, 90, kRoughness}, kTiny, 5000, 90, kRoughness, 0.5f, ""},
        {"r/d 10 held to 6.0", {10, 100, 0, 90, kRoughness}, 100, 0, 90, kRoughness, 6.0f, "r/d"},
        {"a radius bend above 180 degrees", {10, 10, 0, 200, kRoughness}, 10, 0, 180, kRoughness, 1.0f, "theta"},
        {"a mitre above 90 degrees", {10, 1, 5000, 120, kRoughness}, 1, 5000, 90, kRoughness, 0.5f, "theta"},
        {"no angle: 0.000001", {10, 10, 0, 0, kRoughness}, 10, 0, kTiny, kRoughness, 1.0f, ""},
        {"a mitre below Re 5,000", {10, 1, 0, 90, kRoughness}, 1, 5000, 90, kRoughness, 0.5f, "re"},
        {"a radius bend does not read Re", {10, 10, 250000, 90, kRoughness}, 10, 0, 90, kRoughness, 1.0f, ""},
        {"smooth: e = 0.000001", {10, 10, 0, 90, 0}, 10, 0, 90, kTiny, 1.0f, ""},
    };
    for (const Case& c : cases) {
        const CircularBendResult r = circularBend(c.in);
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.worked.r, c.r) << c.name;
        EXPECT_EQ(r.worked.Re, c.Re) << c.name;
        EXPECT_EQ(r.worked.theta, c.theta) << c.name;
        EXPECT_EQ(r.worked.e, c.e) << c.name;
        EXPECT_EQ(r.rd, c.rd) << c.name;
        const Report* held = r.reports.find(Report::Kind::Held);
        // find gives null when nothing was held, which is matched to the empty name. Making a
        // std::string compares the text and not the pointers.
        EXPECT_EQ(held == nullptr ? "" : std::string(held->input), c.held) << c.name;
    }
    // Both Re and theta lie outside a mitre's range here. The coefficient must equal that of a
    // bend given at the limits, 5,000 and 90 degrees, and the Held report that find returns is the
    // one for theta.
    const CircularBendResult mitre = circularBend({10, 1, 0, 120, kRoughness});
    EXPECT_EQ(mitre.Co, circularBend({10, 1, 5000, 90, kRoughness}).Co);
    EXPECT_EQ(describe(*mitre.reports.find(Report::Kind::Held)),
              "CRCBND: theta = 120 lies outside the range its method covers; worked out at 90.");
}

}  // namespace
}  // namespace vantrosk

// Circular bends: the kind a radius ratio makes, the charts and the power law
// of the coefficient, the Reynolds-number factor, and the result relations.
#include "vantrosk/duct/bends_circular.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

constexpr float kRoughness = 0.00015f;

TEST(CircularBend, Coefficients) {
    struct Case {
        const char* name;
        float d, r, Re, theta;
        BendKind kind;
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
        EXPECT_TRUE(r.reports.empty());
    }
}

TEST(CircularBend, ResultRelationsAtTheDiameter) {
    const CircularBendResult r = circularBend({.d = 10.0f, .r = 5.0f, .Re = 0.0f, .theta = 90.0f, .e = kRoughness});
    EXPECT_EQ(trimmedF13(r.a), "78.539749");
    EXPECT_EQ(trimmedF13(r.f.eD), "0.000180");
    EXPECT_EQ(trimmedF13(r.f.fT), "0.013504");
    EXPECT_EQ(trimmedF13(r.length.LD), "52.564381");
    EXPECT_EQ(trimmedF13(r.length.EqvL), "43.803650");
}

TEST(CircularBend, EquivalentLengthComesAsComputed) {
    const CircularBendResult r = circularBend({.d = 99999.0f, .r = 1.0f, .Re = 5000.0f, .theta = 90.0f, .e = 1e-9f});
    EXPECT_EQ(trimmedF13(r.length.LD), "341.455109");
    EXPECT_GT(r.length.EqvL, 999999.0f);
    EXPECT_FALSE(r.reports.has(Report::Kind::Overflow));
}

TEST(CircularBend, HugeDiameterOverflowsInsteadOfShowingALimit) {
    const CircularBendResult r =
        circularBend({.d = 1.1e19f, .r = 1.0f, .Re = 5000.0f, .theta = 90.0f, .e = kRoughness});
    EXPECT_TRUE(r.reports.has(Report::Kind::Overflow));
}

}  // namespace
}  // namespace vantrosk

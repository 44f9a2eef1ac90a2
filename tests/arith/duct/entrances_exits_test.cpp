// Duct entrances and exits: the entrance chart against r/d, the lip by the
// corner radius, the fixed exit coefficients, and the duct's section.
#include "vantrosk/duct/entrances_exits.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

TEST(DuctEnd, EntranceCoefficientByRadius) {
    struct Case {
        const char* name;
        EndType type;
        float r;
        const char *rd, *Co;
        Lip lip;
    };
    using E = EndType;
    // A 10 in circular duct throughout.
    const std::vector<Case> cases = {
        {"sharp projecting, r at its floor", E::Projecting, 0.000001f, "     0.000000", "     0.999998",
         Lip::SharpEdged},
        {"sharp flush", E::Flush, 0.000001f, "     0.000000", "     0.499999", Lip::SharpEdged},
        {"r/d 0.1 projecting (a chart point)", E::Projecting, 1.0f, "     0.100000", "     0.130000", Lip::Rounded},
        {"r/d 0.1 flush", E::Flush, 1.0f, "     0.100000", "     0.110000", Lip::Rounded},
        {"r/d 0.1, undefined end: flush", E::Undefined, 1.0f, "     0.100000", "     0.110000", Lip::Rounded},
        // 0.05 in single precision lies nearer 0.06 than 0.04: the points 0.04, 0.06, 0.08.
        {"r/d 0.05, between chart points", E::Projecting, 0.5f, "     0.050000", "     0.406250", Lip::Rounded},
        {"r/d 0.2, the chart's end", E::Flush, 2.0f, "     0.200000", "     0.030000", Lip::Rounded},
        {"r/d 0.3 projecting, beyond the chart", E::Projecting, 3.0f, "     0.300000", "     0.030000", Lip::Rounded},
        {"r/d 0.3 flush, beyond the chart", E::Flush, 3.0f, "     0.300000", "     0.030000", Lip::Rounded},
        {"r = 0.001 is still sharp-edged", E::Projecting, 0.001f, "     0.000100", "     0.998526", Lip::SharpEdged},
        {"r = 0.0011 is rounded", E::Projecting, 0.0011f, "     0.000110", "     0.998378", Lip::Rounded},
    };
    for (const Case& c : cases) {
        const DuctEndResult r =
            ductEnd({.end = DuctEnd::Entrance, .type = c.type, .depth = 10, .width = 0, .r = c.r, .e = 0.00015f});
        EXPECT_EQ(f13_6(r.rd), c.rd) << c.name;
        EXPECT_EQ(f13_6(r.Co), c.Co) << c.name;
        EXPECT_EQ(r.lip, c.lip) << c.name;
        EXPECT_EQ(r.r, c.r) << c.name;
        EXPECT_TRUE(r.reports.empty()) << c.name;
    }
}

TEST(DuctEnd, ExitCoefficientsAndNoRadius) {
    struct Case {
        EndType type;
        const char* Co;
    };
    const std::vector<Case> cases = {{EndType::Projecting, "     1.000000"},
                                     {EndType::Flush, "     0.880000"},
                                     {EndType::Undefined, "     0.880000"}};
    for (const Case& c : cases) {
        const DuctEndResult r =
            ductEnd({.end = DuctEnd::Exit, .type = c.type, .depth = 10, .width = 0, .r = 1.0f, .e = 0.00015f});
        EXPECT_EQ(f13_6(r.Co), c.Co) << static_cast<int>(c.type);
        EXPECT_EQ(r.r, 0.0f);
        EXPECT_EQ(r.rd, 0.0f);
        EXPECT_EQ(r.lip, Lip::Undefined);
    }
}

TEST(DuctEnd, SectionAndFriction) {
    struct Case {
        const char* name;
        float depth, width;
        const char *a, *Hyd, *eD;
    };
    const std::vector<Case> cases = {
        {"circular 10 in", 10, 0, "    78.539749", "    10.000000", "     0.000180"},
        {"rectangular 10 x 20", 10, 20, "   200.000000", "    13.333333", "     0.000135"},
        {"a width at the circular marker", 10, 0.000001f, "    78.539749", "    10.000000", "     0.000180"},
    };
    for (const Case& c : cases) {
        const DuctEndResult r =
            ductEnd({.end = DuctEnd::Exit, .type = EndType::Flush, .depth = c.depth, .width = c.width, .e = 0.00015f});
        EXPECT_EQ(f13_6(r.section.a), c.a) << c.name;
        EXPECT_EQ(f13_6(r.section.Hyd), c.Hyd) << c.name;
        EXPECT_EQ(f13_6(r.friction.eD), c.eD) << c.name;
        EXPECT_EQ(f13_6(r.length.LD), f13_6(r.Co / r.friction.fT)) << c.name;
    }
}

TEST(DuctEnd, AFailedLookupIsReportedWithItsSite) {
    // A negative radius lies below the chart: SUBSW 3, all values 0.
    const DuctEndResult r =
        ductEnd({.end = DuctEnd::Entrance, .type = EndType::Flush, .depth = 10, .width = 0, .r = -1, .e = 0.00015f});
    ASSERT_FALSE(r.reports.empty());
    const Report& report = *r.reports.begin();
    EXPECT_EQ(report.kind, Report::Kind::LookupFailure);
    EXPECT_EQ(report.status, 3);
    EXPECT_EQ(report.unit, "DCTENT");
    EXPECT_EQ(report.site, 11);
    EXPECT_EQ(printedF(report.x, 7, 3), " -0.100");
    EXPECT_EQ(report.value, 0.0f);
    EXPECT_EQ(r.Co, 0.0f);
}

TEST(DuctEnd, HugeSectionsReportAnOverflow) {
    for (DuctEnd end : {DuctEnd::Entrance, DuctEnd::Exit}) {
        const DuctEndResult r =
            ductEnd({.end = end, .type = EndType::Flush, .depth = 1.1e19f, .width = 1.1e19f, .r = 1, .e = 0.00015f});
        EXPECT_TRUE(r.reports.has(Report::Kind::Overflow)) << static_cast<int>(end);
    }
}

}  // namespace
}  // namespace vantrosk

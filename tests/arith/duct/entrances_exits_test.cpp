// Duct entrances and exits: the entrance chart against r/d, the lip by the
// corner radius, the fixed exit coefficients, and the duct's section.
#include "vantrosk/duct/entrances_exits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

// The rows walk r/d up the chart and past its end, where Co stays at 0.03 and no report is made.
// The lip is judged apart from the coefficient: it changes between r = 0.001, still sharp-edged,
// and 0.0011, while Co runs on smoothly from 0.998526 to 0.998378.
TEST(DuctEnd, EntranceCoefficientByRadius) {
    struct Case {
        const char* name;
        EndType type;
        float r;
        const char *rd, *Co;
        // Lip::None is not expected here, since it belongs to exits.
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
        // 0.05 in single precision lies nearer 0.06 than 0.04: the points 0.04, 0.06, 0.08.
        {"r/d 0.05, between chart points", E::Projecting, 0.5f, "     0.050000", "     0.406250", Lip::Rounded},
        {"r/d 0.2, the chart's end", E::Flush, 2.0f, "     0.200000", "     0.030000", Lip::Rounded},
        {"r/d 0.3 projecting, beyond the chart", E::Projecting, 3.0f, "     0.300000", "     0.030000", Lip::Rounded},
        {"r/d 0.3 flush, beyond the chart", E::Flush, 3.0f, "     0.300000", "     0.030000", Lip::Rounded},
        {"r = 0.001 is still sharp-edged", E::Projecting, 0.001f, "     0.000100", "     0.998526", Lip::SharpEdged},
        {"r = 0.0011 is rounded", E::Projecting, 0.0011f, "     0.000110", "     0.998378", Lip::Rounded},
    };
    for (const Case& c : cases) {
        // A width of 0 makes the duct circular, so r/d is simply r / 10.
        const DuctEndResult r =
            ductEnd({.end = DuctEnd::Entrance, .type = c.type, .depth = 10, .width = 0, .r = c.r, .e = 0.00015f});
        EXPECT_EQ(f13_6(r.rd), c.rd) << c.name;
        EXPECT_EQ(f13_6(r.Co), c.Co) << c.name;
        EXPECT_EQ(r.lip, c.lip) << c.name;
        // The radii in the table are at or above the floor of 0.000001, so they must reach the
        // result unaltered.
        EXPECT_EQ(r.worked.r, c.r) << c.name;
        EXPECT_TRUE(r.reports.empty()) << c.name;
    }
}

// An exit's coefficient is fixed by its end type alone, 1.0 projecting and 0.88 flush. The radius
// loop adds a negative value and NaN, both of which an entrance would refuse.
TEST(DuctEnd, ExitCoefficientsAndNoRadius) {
    struct Case {
        EndType type;
        const char* Co;
    };
    const std::vector<Case> cases = {{EndType::Projecting, "     1.000000"}, {EndType::Flush, "     0.880000"}};
    for (const Case& c : cases) {
        // An exit reads no radius, whatever is given.
        for (const float radius : {1.0f, -1.0f, std::nanf("")}) {
            const DuctEndResult r =
                ductEnd({.end = DuctEnd::Exit, .type = c.type, .depth = 10, .width = 0, .r = radius, .e = 0.00015f});
            EXPECT_TRUE(r.ok()) << static_cast<int>(c.type);
            EXPECT_EQ(f13_6(r.Co), c.Co) << static_cast<int>(c.type);
            // The unread radius is replaced by 0 in the worked inputs, so a NaN given there does
            // not reach r/d.
            EXPECT_EQ(r.worked.r, 0.0f);
            EXPECT_EQ(r.rd, 0.0f);
            EXPECT_EQ(r.lip, Lip::None);
        }
    }
}

TEST(DuctEnd, SectionAndFriction) {
    struct Case {
        const char* name;
        float depth, width;
        const char *a, *Hyd, *eD;
    };
    // For 10 x 20 the hydraulic diameter is 2 x 200 / 30 = 13.333, and eD = 0.00015 x 12 / 13.333
    // = 0.000135. A width of 0.000001 counts as circular, so the third row must repeat the first.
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
        // Checks the relation LD = Co / fT from the result's own fields. Both sides are printed
        // first, so a difference in the last bits of the float does not matter.
        EXPECT_EQ(f13_6(r.length.LD), f13_6(r.Co / r.friction.fT)) << c.name;
    }
}

// An input outside its domain is reported by name, and nothing is computed:
// a negative radius once read below the entrance chart, an end type of
// neither case once was worked as flush.
TEST(DuctEnd, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        // The rows fill this by position: end, type, depth, width, r, e.
        DuctEndInputs in;
        const char* sentence;
    };
    const float nan = std::nanf("");
    // The sentences fix the domains: the depth must be above 0, while the width and radius may be
    // 0. The unit comes from the end, DCTENT or DCTXIT, and the names are the short d, w and r,
    // not the field names. A NaN has its own wording, which prints no value.
    const Case cases[] = {
        {"a negative radius",
         {DuctEnd::Entrance, EndType::Flush, 10, 0, -1, 0.00015f},
         "DCTENT: r = -1 must be 0 or more."},
        {"an end type of neither",
         {DuctEnd::Entrance, static_cast<EndType>(3), 10, 0, 1, 0.00015f},
         "DCTENT: type = 3 is not one of its choices."},
        {"an exit's end type of neither",
         {DuctEnd::Exit, static_cast<EndType>(0), 10, 0, 0, 0.00015f},
         "DCTXIT: type = 0 is not one of its choices."},
        {"no depth", {DuctEnd::Exit, EndType::Flush, 0, 0, 0, 0.00015f}, "DCTXIT: d = 0 must be greater than 0."},
        {"a width of no value",
         {DuctEnd::Entrance, EndType::Flush, 10, nan, 1, 0.00015f},
         "DCTENT: w is not a finite number."},
        {"a negative width", {DuctEnd::Exit, EndType::Flush, 10, -2, 0, 0.00015f}, "DCTXIT: w = -2 must be 0 or more."},
    };
    for (const Case& c : cases) {
        const DuctEndResult r = ductEnd(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        // The coefficient keeps its 0 when an input is refused, so ok() has to be asked before Co
        // is used.
        EXPECT_EQ(r.Co, 0.0f) << c.name;
    }
}

TEST(DuctEnd, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        float r, e;
        float workedR, workedE;
    };
    // Zero is a valid radius and a valid roughness, but both are raised to kTiny before use. A
    // radius of 0.0000005 is raised in the same way, and a value above the floor, such as 1, is
    // kept.
    const Case cases[] = {
        {"no radius: 0.000001, sharp-edged", 0, 0.00015f, kTiny, 0.00015f},
        {"a radius below the floor", 0.0000005f, 0.00015f, kTiny, 0.00015f},
        {"smooth: e = 0.000001", 1, 0, 1, kTiny},
    };
    for (const Case& c : cases) {
        const DuctEndResult r =
            ductEnd({.end = DuctEnd::Entrance, .type = EndType::Flush, .depth = 10, .r = c.r, .e = c.e});
        // Raising a value to its floor is silent: the caller learns of it from the worked inputs,
        // not from a report.
        EXPECT_TRUE(r.reports.empty()) << c.name;
        EXPECT_EQ(r.worked.r, c.workedR) << c.name;
        EXPECT_EQ(r.worked.e, c.workedE) << c.name;
    }
}

// Run for both ends, because entrance and exit must each pass on an overflow from the section's
// arithmetic. The area itself, about 1.21e38, would still fit in a float.
TEST(DuctEnd, HugeSectionsReportAnOverflow) {
    for (DuctEnd end : {DuctEnd::Entrance, DuctEnd::Exit}) {
        const DuctEndResult r =
            ductEnd({.end = end, .type = EndType::Flush, .depth = 1.1e19f, .width = 1.1e19f, .r = 1, .e = 0.00015f});
        EXPECT_TRUE(r.reports.has(Report::Kind::Overflow)) << static_cast<int>(end);
    }
}

}  // namespace
}  // namespace vantrosk

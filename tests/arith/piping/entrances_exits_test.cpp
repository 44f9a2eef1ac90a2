// Pipe entrances and exits: the constant coefficients, the rounded-corner
// chart, the kinds they name and the radius they leave.
#include "vantrosk/piping/entrances_exits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

// With a roughness this small fT is 10^-2.25 = 0.005623413.
constexpr float kSmooth = 1.0e-9f;

// The kind follows r/d as well as the type: a flush entrance is sharp-edged at 0.001 and rounded
// at 0.03. Past the chart's end at 0.25 the coefficient stays at 0.01.
TEST(PipeEntrance, CoefficientByKind) {
    struct Case {
        const char* name;
        EntranceType type;
        float d, r;
        OpeningKind kind;
        float rLeft;
        const char *rd, *Kt;
    };
    // At r/d = 0.03 the quadratic weighs the chart's values at 0, 0.02 and 0.04 by -0.125, 0.75
    // and 0.375, so a change to one of those three values moves that row.
    const std::vector<Case> cases = {
        {"Borda: r cleared", EntranceType::Borda, 1.0f, 0.3f, OpeningKind::Borda, 0.0f, "     0.000000",
         "     0.780000"},
        {"flush, r/d = 0.1: the chart's 0.09", EntranceType::Flush, 1.0f, 0.1f, OpeningKind::Rounded, 0.1f,
         "     0.100000", "     0.090000"},
        {"flush, r/d = 0.03: quadratic through 0, 0.02, 0.04", EntranceType::Flush, 1.0f, 0.03f, OpeningKind::Rounded,
         0.03f, "     0.030000", "     0.237500"},
        {"flush, r/d = 0.25: the chart's end", EntranceType::Flush, 2.0f, 0.5f, OpeningKind::Rounded, 0.5f,
         "     0.250000", "     0.010000"},
        {"flush, r/d = 0.3: beyond the chart", EntranceType::Flush, 1.0f, 0.3f, OpeningKind::Rounded, 0.3f,
         "     0.300000", "     0.010000"},
        {"flush, r = 0: sharp-edged", EntranceType::Flush, 1.0f, 0.0f, OpeningKind::SharpEdged, 0.0f, "     0.000000",
         "     0.500000"},
        {"flush, r/d = 0.001: still sharp-edged", EntranceType::Flush, 1.0f, 0.001f, OpeningKind::SharpEdged, 0.001f,
         "     0.001000", "     0.500000"},
        // A radius of 0 or less is a sharp edge.
        {"flush, r = -3: sharp-edged", EntranceType::Flush, 1.0f, -3.0f, OpeningKind::SharpEdged, -3.0f,
         "    -3.000000", "     0.500000"},
    };
    for (const Case& c : cases) {
        const PipeOpeningResult r = pipeEntrance({.type = c.type, .d = c.d, .r = c.r, .e = kSmooth});
        EXPECT_EQ(r.kind, c.kind) << c.name;
        EXPECT_TRUE(r.ok()) << c.name;
        // Exact equality works because the radius is passed through or cleared, not recomputed:
        // 0.3 becomes 0 for Borda, while -3 stays -3 for a flush entrance.
        EXPECT_EQ(r.r, c.rLeft) << c.name;
        EXPECT_EQ(f13_6(r.rd), c.rd) << c.name;
        EXPECT_EQ(f13_6(r.Kt), c.Kt) << c.name;
        // For r/d = 0.1 this is 0.09 / 0.005623413, about 16.0.
        EXPECT_EQ(f13_6(r.LD), f13_6(r.Kt / r.at.fT)) << c.name;
        EXPECT_FALSE(r.reports.has(Report::Kind::Overflow)) << c.name;
    }
}

TEST(PipeEntrance, ResultLines) {
    // d = 2 in, e = 0.00015 ft, a flush entrance with r = 0.2 in.
    const PipeOpeningResult r = pipeEntrance({.type = EntranceType::Flush, .d = 2.0f, .r = 0.2f, .e = 0.00015f});
    // 3.14159 × 2² / 4. A pi carried to full single precision would print 3.141593 here.
    EXPECT_EQ(f13_6(r.a), "     3.141590");
    // The roughness is in feet and the diameter in inches, so the relative roughness is 12 ×
    // 0.00015 / 2 = 0.0009.
    EXPECT_EQ(f13_6(r.at.fT), "     0.019437");
    EXPECT_EQ(f13_6(r.Kt), "     0.090000");
    EXPECT_EQ(f13_6(r.LD), "     4.630406");
    // 4.630406 diameters of 2 in, divided by 12 to give feet.
    EXPECT_EQ(f13_6(r.EqvL), "     0.771734");
    EXPECT_TRUE(r.reports.empty());
}

TEST(PipeExit, EveryExitHasKtOne) {
    // Two diameters show that LD does not depend on d at this roughness, while EqvL grows with it:
    // about 14.82 ft at 1 in and 59.28 ft at 4 in.
    for (float d : {1.0f, 4.0f}) {
        const PipeOpeningResult r = pipeExit({.d = d, .e = kSmooth});
        EXPECT_EQ(r.kind, OpeningKind::Exit);
        EXPECT_EQ(r.r, 0.0f);
        EXPECT_EQ(r.Kt, 1.0f);
        EXPECT_EQ(f13_6(r.LD), "   177.827942");  // 1 / fT
        EXPECT_EQ(f13_6(r.EqvL), f13_6(d / (12.0f * r.at.fT)));
    }
}

TEST(PipeOpenings, HugeDiameterOverflows) {
    // At this diameter d² is 1.21e38, which a float still holds, but 3.14159 × d² is 3.80e38,
    // above the limit of about 3.40e38.
    EXPECT_TRUE(
        pipeEntrance({.type = EntranceType::Borda, .d = 1.1e19f, .e = 0.00015f}).reports.has(Report::Kind::Overflow));
    EXPECT_TRUE(pipeExit({.d = 1.1e19f, .e = 0.00015f}).reports.has(Report::Kind::Overflow));
}

TEST(PipeOpenings, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        PipeOpeningResult r;
        const char* sentence;
    };
    const float nan = std::nanf("");
    // The sentences quote the offending value, infinity included, but a NaN is described without
    // one.
    const Case cases[] = {
        {"entrance, negative d", pipeEntrance({EntranceType::Borda, -1.0f, 0.0f, kSmooth}),
         "PIPENT: d = -1 must be greater than 0."},
        {"entrance, NaN radius", pipeEntrance({EntranceType::Flush, 1.0f, nan, kSmooth}),
         "PIPENT: r is not a finite number."},
        {"entrance, a type of none", pipeEntrance({static_cast<EntranceType>(5), 1.0f, 0.1f, kSmooth}),
         "PIPENT: type = 5 is not one of its choices."},
        {"exit, zero d", pipeExit({0.0f, kSmooth}), "PIPXIT: d = 0 must be greater than 0."},
        {"exit, infinite roughness", pipeExit({1.0f, INFINITY}), "PIPXIT: e = inf is not a finite number."},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.r.ok()) << c.name;
        // Exactly one report is required, and the test stops here otherwise, because the next line
        // reads the first element.
        ASSERT_EQ(c.r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(c.r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(c.r.a, 0.0f) << c.name;
        EXPECT_EQ(c.r.Kt, 0.0f) << c.name;
    }
}

// The values worked with: a Borda entrance and an exit leave no radius, a
// roughness of 0 is worked out as 0.000001.
TEST(PipeOpenings, WorkedValues) {
    const PipeOpeningResult borda = pipeEntrance({EntranceType::Borda, 2.0f, 0.3f, 0.0f});
    // The result carries the values worked with, so these fields can differ from the inputs.
    EXPECT_EQ(borda.d, 2.0f);
    EXPECT_EQ(borda.r, 0.0f);
    EXPECT_EQ(borda.e, kTiny);
    const PipeOpeningResult exit = pipeExit({2.0f, 0.0f});
    EXPECT_EQ(exit.r, 0.0f);
    EXPECT_EQ(exit.e, kTiny);
}

}  // namespace
}  // namespace vantrosk

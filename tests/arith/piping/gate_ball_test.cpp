// Gate and ball valves: the full-bore and associated-pipe rules, and the
// coefficients referred to the valve and to the associated pipe.
#include "vantrosk/piping/gate_ball.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"

namespace vantrosk {
namespace {

TEST(GateBall, FullBore) {
    struct Case {
        float d1, d2;
        bool full;
    };
    const std::vector<Case> cases = {
        {0.005f, 4.0f, true}, {0.01f, 4.0f, true}, {0.0101f, 4.0f, false},
        {4.0f, 4.0f, true},   {3.0f, 4.0f, false}, {5.0f, 4.0f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(fullBore(c.d1, c.d2), c.full) << c.d1 << " in " << c.d2;
}

// With a roughness this small every e/D is raised to 1.0E-07, so fT is
// 10^-2.25 at every diameter and the coefficients follow from the geometry.
constexpr float kSmooth = 1.0e-9f;

// The expected values are single-precision results, each formula evaluated
// left to right as written; the last digits of the larger values show it.
TEST(GateBall, Coefficients) {
    struct Case {
        const char* name;
        GateBall kind;
        float d1, d2, d3, theta;
        const char *Kt2, *LD2, *Kt3, *LD3;
    };
    const std::vector<Case> cases = {
        {"full-bore gate: Kt2 = 8 fT2", GateBall::Gate, 4.0f, 4.0f, 4.0f, 0.0f, "     0.044987", "     8.000000",
         "     0.044987", "     8.000000"},
        {"full-bore ball: Kt2 = 3 fT2", GateBall::Ball, 4.0f, 4.0f, 4.0f, 0.0f, "     0.016870", "     3.000000",
         "     0.016870", "     3.000000"},
        {"reduced seat, Theta 30: formula 5", GateBall::Gate, 3.0f, 4.0f, 4.0f, 30.0f, "     0.835562", "   148.586227",
         "     0.835562", "   148.586227"},
        {"reduced seat, Theta 60: formula 6", GateBall::Gate, 3.0f, 4.0f, 4.0f, 60.0f, "     1.235984", "   219.792542",
         "     1.235984", "   219.792542"},
        {"Theta exactly 45: formula 5", GateBall::Ball, 3.0f, 4.0f, 4.0f, 45.0f, "     1.078532", "   191.793167",
         "     1.078532", "   191.793167"},
        {"Theta just above 45: formula 6", GateBall::Ball, 3.0f, 4.0f, 4.0f, 45.00001f, "     1.085941",
         "   193.110580", "     1.085941", "   193.110580"},
        {"d3 = 2 d2: Kt3 = 16 Kt2", GateBall::Gate, 3.0f, 4.0f, 8.0f, 30.0f, "     0.835562", "   148.586227",
         "    13.368988", "  2377.379639"},
        {"a pipe smaller than the valve", GateBall::Ball, 1.0f, 2.0f, 1.0f, 180.0f, "    15.269924", "  2715.419189",
         "     0.954370", "   169.713699"},
        {"seat larger than the valve: Kt2 = Kt1", GateBall::Gate, 5.0f, 4.0f, 4.0f, 60.0f, "     0.044987",
         "     8.000000", "     0.044987", "     8.000000"},
        // Coefficients and lengths too large for their fields (the screen
        // holds the lengths at 999999).
        {"a nearly closed seat: too large for the field", GateBall::Gate, 3.31f, 100.0f, 100.0f, 45.0f,
         "*************", "*************", "*************", "*************"},
        // a1/a2 below 0.001 once gave 0 for every coefficient.
        {"a vanishing seat, a1/a2 = 0.0009", GateBall::Gate, 0.3f, 10.0f, 10.0f, 180.0f, "*************",
         "*************", "*************", "*************"},
    };
    for (const Case& c : cases) {
        const SeatedValveResult r =
            gateBallValve({.kind = c.kind, .d1 = c.d1, .d2 = c.d2, .d3 = c.d3, .theta = c.theta, .e = kSmooth});
        EXPECT_EQ(f13_6(r.Kt2), c.Kt2) << c.name;
        EXPECT_EQ(f13_6(r.length2.LD), c.LD2) << c.name;
        EXPECT_EQ(f13_6(r.Kt3), c.Kt3) << c.name;
        EXPECT_EQ(f13_6(r.length3.LD), c.LD3) << c.name;
    }
}

TEST(GateBall, EqualPipeShowsTheSameFriction) {
    const SeatedValveResult r =
        gateBallValve({.kind = GateBall::Gate, .d1 = 3.0f, .d2 = 4.0f, .d3 = 4.0f, .theta = 30.0f, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.at3.eD), f13_6(r.at2.eD));
    EXPECT_EQ(f13_6(r.at3.fT), f13_6(r.at2.fT));
    EXPECT_EQ(f13_6(r.Kt3), f13_6(r.Kt2));
}

TEST(GateBall, ValveCoefficientUsesTheFrictionAtTheSeat) {
    const SeatedValveResult r =
        gateBallValve({.kind = GateBall::Gate, .d1 = 3.0f, .d2 = 4.0f, .d3 = 8.0f, .theta = 30.0f, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.at1.eD), "     0.000600");
    EXPECT_EQ(f13_6(r.at2.eD), "     0.000450");
    EXPECT_EQ(f13_6(r.at3.eD), "     0.000225");
    EXPECT_EQ(f13_6(r.Kt1), f13_6(8.0f * r.at1.fT));
    EXPECT_NE(f13_6(r.at1.fT), f13_6(r.at2.fT));
    EXPECT_EQ(f13_6(r.d2ByD3), "     0.500000");
    EXPECT_EQ(f13_6(r.a2ByA3), "     0.250000");
}

TEST(GateBall, ReportsInTheOrderTheyArise) {
    // Three friction factors below the chart's floor, then the seat larger
    // than the valve.
    const SeatedValveResult r =
        gateBallValve({.kind = GateBall::Gate, .d1 = 5.0f, .d2 = 4.0f, .d3 = 4.0f, .theta = 60.0f, .e = kSmooth});
    EXPECT_EQ(reportKinds(r.reports),
              (std::vector<Report::Kind>{Report::Kind::RoughnessFloor, Report::Kind::RoughnessFloor,
                                         Report::Kind::RoughnessFloor, Report::Kind::RatioAboveOne}));
    EXPECT_EQ(f13_6(r.ratios.diameterRatio), "     1.250000");
}

}  // namespace
}  // namespace vantrosk

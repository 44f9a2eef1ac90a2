// Gate and ball valves: the full-bore and associated-pipe limits, the
// coefficients referred to the valve and to the associated pipe, and the
// inputs refused.
#include "vantrosk/piping/gate_ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"

namespace vantrosk {
namespace {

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
        {"a nearly closed seat: too large for the field", GateBall::Gate, 3.31f, 100.0f, 100.0f, 45.0f, "*************",
         "*************", "*************", "*************"},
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

// The limits the dialogue applies before it computes are the valve's own: a
// seat of 0.01 in or less, or equal to the valve, is a full bore (the seat
// worked out as d2, Theta as 0); no associated pipe is the valve's own; a
// reduced seat's angle is held to 0.000001 ... 180; a roughness of 0 is
// worked out as 0.000001.
TEST(GateBall, WorksOutItsInputsWithinTheirLimits) {
    struct Case {
        const char* name;
        float d1, d2, d3, theta, e;
        float workedD1, workedD3, workedTheta, workedE;
        bool heldWarning;
    };
    const std::vector<Case> cases = {
        {"a seat of 0.005 in is a full bore", 0.005f, 4, 4, 30, 0.00015f, 4, 4, 0, 0.00015f, false},
        {"so is a seat of 0.01 in", 0.01f, 4, 4, 30, 0.00015f, 4, 4, 0, 0.00015f, false},
        {"and a seat of 0", 0, 4, 4, 30, 0.00015f, 4, 4, 0, 0.00015f, false},
        {"a seat just above 0.01 in is reduced", 0.0101f, 4, 4, 30, 0.00015f, 0.0101f, 4, 30, 0.00015f, false},
        {"a seat equal to the valve has no angle", 4, 4, 8, 60, 0.00015f, 4, 8, 0, 0.00015f, false},
        {"no associated pipe is the valve's own", 3, 4, 0, 30, 0.00015f, 3, 4, 30, 0.00015f, false},
        {"a reduced seat with no angle", 3, 4, 4, 0, 0.00015f, 3, 4, kTiny, 0.00015f, false},
        {"200 degrees is held to 180", 3, 4, 4, 200, 0.00015f, 3, 4, 180, 0.00015f, true},
        {"a smooth valve", 3, 4, 4, 30, 0, 3, 4, 30, kTiny, false},
    };
    for (const Case& c : cases) {
        const SeatedValveResult r =
            gateBallValve({.kind = GateBall::Gate, .d1 = c.d1, .d2 = c.d2, .d3 = c.d3, .theta = c.theta, .e = c.e});
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.worked.d1, c.workedD1) << c.name;
        EXPECT_EQ(r.worked.d2, c.d2) << c.name;
        EXPECT_EQ(r.worked.d3, c.workedD3) << c.name;
        EXPECT_EQ(r.theta, c.workedTheta) << c.name;
        EXPECT_EQ(r.worked.e, c.workedE) << c.name;
        EXPECT_EQ(r.worked.LD, 8.0f) << c.name;
        EXPECT_EQ(r.reports.has(Report::Kind::Held), c.heldWarning) << c.name;
    }
}

// The full bore changes the result: a seat of 0.005 in computes as the
// valve's own bore, not as a nearly closed seat.
TEST(GateBall, AFullBoreSeatIsTheValvesOwnBore) {
    const SeatedValveResult pinhole =
        gateBallValve({.kind = GateBall::Ball, .d1 = 0.005f, .d2 = 4, .d3 = 4, .theta = 30, .e = kSmooth});
    const SeatedValveResult full =
        gateBallValve({.kind = GateBall::Ball, .d1 = 4, .d2 = 4, .d3 = 4, .theta = 0, .e = kSmooth});
    EXPECT_EQ(pinhole.Kt2, full.Kt2);
    EXPECT_EQ(f13_6(pinhole.Kt2), "     0.016870");  // 3 fT2
    EXPECT_EQ(pinhole.ratios.diameterRatio, 1.0f);
}

// An input outside its domain is reported by name and nothing is computed.
TEST(GateBall, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        GateBallInputs in;
        const char* sentence;
    };
    const float nan = std::nanf("");
    const std::vector<Case> cases = {
        {"negative seat", {GateBall::Gate, -1, 4, 4, 30, 0.00015f}, "GATVLV: d1 = -1 must be 0 or more."},
        {"zero valve", {GateBall::Ball, 3, 0, 4, 30, 0.00015f}, "BALVLV: d2 = 0 must be greater than 0."},
        {"NaN valve", {GateBall::Gate, 3, nan, 4, 30, 0.00015f}, "GATVLV: d2 is not a finite number."},
        {"negative pipe", {GateBall::Gate, 3, 4, -4, 30, 0.00015f}, "GATVLV: d3 = -4 must be 0 or more."},
        {"negative angle", {GateBall::Gate, 3, 4, 4, -1, 0.00015f}, "GATVLV: theta = -1 must be 0 or more."},
        {"infinite angle",
         {GateBall::Gate, 3, 4, 4, INFINITY, 0.00015f},
         "GATVLV: theta = inf is not a finite number."},
        {"NaN roughness", {GateBall::Ball, 3, 4, 4, 30, nan}, "BALVLV: e is not a finite number."},
        {"a kind of neither",
         {static_cast<GateBall>(7), 3, 4, 4, 30, 0.00015f},
         "BALVLV: kind = 7 is not one of its choices."},
    };
    for (const Case& c : cases) {
        const SeatedValveResult r = gateBallValve(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.Kt2, 0.0f) << c.name;
        EXPECT_EQ(r.a2, 0.0f) << c.name;
    }
}

}  // namespace
}  // namespace vantrosk

// Answers too large for single precision: each unit reports the overflow,
// naming itself, instead of a result computed from an infinity or a NaN;
// answers just inside the range are computed as usual.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "vantrosk/calc/cnvrsn.h"
#include "vantrosk/calc/ntype8.h"
#include "vantrosk/calc/vpress.h"
#include "vantrosk/calc/zpress.h"
#include "vantrosk/piping/contraction.h"
#include "vantrosk/piping/gate_ball.h"
#include "vantrosk/piping/globe_check.h"
#include "vantrosk/piping/plug.h"
#include "vantrosk/piping/swing_foot.h"
#include "vantrosk/piping/tilt_butterfly.h"

namespace vantrosk {
namespace {

constexpr float kE = 0.00015f;

struct Case {
    const char* name;
    std::function<Reports()> run;
    std::string_view unit;  // the unit the overflow report names; empty: no overflow
};

SeatedValveInputs valve(float LD, float d1, float d2, float d3, float e = kE) {
    return {.LD = LD, .d1 = d1, .d2 = d2, .d3 = d3, .e = e};
}

Reports globe(GlobeCheckValve kind, const SeatedValveInputs& in) { return globeCheck({kind, in}).valve.reports; }

Reports change(DiameterChange kind, float d1, float d2) {
    return diameterChange({.kind = kind, .d1 = d1, .d2 = d2, .theta = 30, .e = kE}).reports;
}

TEST(Overflow, IsReportedByTheUnitInsteadOfAResult) {
    const Case cases[] = {
        // The area of 1.1e19 in overflows; that of 1.0e19 in does not.
        {"contraction to 1.1e19 in", [] { return change(DiameterChange::Contraction, 1, 1.1e19f); }, "CNTRCT"},
        {"contraction to 1.0e19 in", [] { return change(DiameterChange::Contraction, 1, 1.0e19f); }, ""},
        // d1 > d2, both areas overflow.
        {"expansion, d1 > d2, both huge", [] { return change(DiameterChange::Expansion, 1.2e19f, 1.1e19f); }, "EXPANS"},
        {"gate valve of 1.1e19 in",
         [] { return gateBallValve({.kind = GateBall::Gate, .d1 = 1.1e19f, .d2 = 1.1e19f, .d3 = 1.1e19f}).reports; },
         "GATVLV"},
        // (d3/d2)^4 referring Kt to the pipe.
        {"ball valve in a pipe 1e30 times larger",
         [] { return gateBallValve({.kind = GateBall::Ball, .d1 = 1, .d2 = 1, .d3 = 1e30f, .e = kE}).reports; },
         "BALVLV"},
        // Every area fits; only the flow coefficient 29.9 d² overflows.
        {"globe valve's Cv", [] { return globe(GlobeCheckValve::Globe, valve(340, 1e19f, 1e19f, 1e19f)); }, "GLBVLV"},
        {"lift check, no Cv", [] { return globe(GlobeCheckValve::LiftCheck, valve(600, 1e19f, 1e19f, 1e19f)); }, ""},
        {"stop check, roughness 1e38 ft", [] { return globe(GlobeCheckValve::StopCheck, valve(400, 2, 2, 2, 1e38f)); },
         "STPCHK"},
        {"swing check, seat 1.1e19 in",
         [] { return swingFoot({.kind = SwingFootValve::SwingCheck, .valve = valve(100, 1.1e19f, 1, 1)}).reports; },
         "SWGCHK"},
        // The valve and pipe areas are held at 999999, whatever their size.
        {"swing check, valve and pipe 1.1e19 in",
         [] {
             return swingFoot({.kind = SwingFootValve::SwingCheck, .valve = valve(100, 1, 1.1e19f, 1.1e19f)}).reports;
         },
         ""},
        {"foot valve of 1.1e19 in",
         [] {
             return swingFoot({.kind = SwingFootValve::Foot, .valve = valve(75, 1.1e19f, 1.1e19f, 1.1e19f)}).reports;
         },
         "FTSVLV"},
        {"plug opening of 3e38 in2",
         [] { return plugValve({.position = PlugPosition::StraightWay, .d2 = 2, .a1 = 3e38f, .e = kE}).reports; },
         "PLGVLV"},
        // Nothing is computed for a position that names none, but a2 is shown.
        {"undefined plug in a 1.1e19 in pipe",
         [] { return plugValve({.position = static_cast<PlugPosition>(0), .d2 = 1.1e19f, .a1 = 1, .e = kE}).reports; },
         "PLGVLV"},
        {"tilting disc in a pipe 1e30 times larger",
         [] { return tiltButterfly({.kind = ValveKind::FiveDegreeTilt, .d = 1, .d2 = 1e30f, .e = kE}).reports; },
         "TLTCHK"},
        {"butterfly valve of 1.1e19 in",
         [] { return tiltButterfly({.kind = ValveKind::Butterfly, .d = 1.1e19f, .d2 = 1, .e = kE}).reports; },
         "FLYVLV"},
        // Kt = 894 d^4 / Cv² is 894, but d^4 and Cv² both overflow.
        {"Cv of 1e20 for 1e10 in", [] { return convert({.d = 1e10f, .cv = 1e20f, .e = kE}).reports; }, "CNVRSN"},
        {"Kt of 1 for 2 in", [] { return convert({.d = 2, .kt = 1, .e = kE}).reports; }, ""},
        {"node constant C1", [] { return nodeConstants({.q = kTiny, .dp = 1e9f, .x = 5}).reports; }, "NTYPE8"},
        // C1 underflows to 0, and the trial flow from a pressure drop is then infinite.
        {"node trial flow", [] { return nodeConstants({.q = 1e30f, .dp = 1, .x = 5, .trialDp = 40}).reports; },
         "NTYPE8"},
        {"node trial pressure drop",
         [] { return nodeConstants({.q = 100, .dp = 10, .x = 2, .trialFlow = 50}).reports; }, ""},
        {"velocity 1e20 ft/sec", [] { return velocityPressure({.rho = 62.4f, .v = 1e20f}).reports; }, "VPRESS"},
        {"velocity of a trial pressure",
         [] { return velocityPressure({.rho = kTiny, .v = 1, .trialPv = 1e38f}).reports; }, "VPRESS"},
        {"velocity 10 ft/sec", [] { return velocityPressure({.rho = 62.4f, .v = 10}).reports; }, ""},
        {"density 1e38 lb/ft3", [] { return elevationPressure({.rho = 1e38f, .dz = 10}).reports; }, "ZPRESS"},
        {"pressure 1e38 psi", [] { return elevationPressure({.rho = kTiny, .pz = 1e38f}).reports; }, "ZPRESS"},
    };
    for (const Case& c : cases) {
        const Reports reports = c.run();
        EXPECT_EQ(reports.has(Report::Kind::Overflow), !c.unit.empty()) << c.name;
        for (const Report& report : reports) {
            if (report.kind == Report::Kind::Overflow) {
                EXPECT_EQ(report.unit, c.unit) << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace vantrosk

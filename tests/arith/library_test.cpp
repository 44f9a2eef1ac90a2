// The arithmetic as another program links it: this executable has the
// arithmetic library alone, so a fitting that needs the console does not
// build here.
#include <gtest/gtest.h>

#include "vantrosk/calc/cnvrsn.h"
#include "vantrosk/core/ffturb.h"
#include "vantrosk/piping/contraction.h"
#include "vantrosk/piping/gate_ball.h"
#include "vantrosk/piping/tilt_butterfly.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
namespace {

TEST(ArithmeticLibrary, ComputesFittingsWithoutTheConsole) {
    // A sudden contraction from 2 in to 1 in: K2 = 0.5 (1 - beta^2) / beta^4.
    const DiameterChangeResult contraction =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = 1.0f, .d2 = 2.0f, .theta = 180.0f, .e = 0.00015f});
    EXPECT_TRUE(contraction.reports.empty());
    EXPECT_FLOAT_EQ(contraction.Kt2, 0.5f * (1.0f - 0.25f) / 0.0625f);
    EXPECT_FLOAT_EQ(contraction.Kt1, contraction.Kt2 * 0.0625f);

    // A full-bore gate valve: Kt = 8 fT at its own diameter.
    const SeatedValveResult gate =
        gateBallValve({.kind = GateBall::Gate, .d1 = 4.0f, .d2 = 4.0f, .d3 = 4.0f, .theta = 0.0f, .e = 0.00015f});
    Reports reports;
    EXPECT_FLOAT_EQ(gate.Kt2, 8.0f * FFTURB(reports, 12.0f * 0.00015f / 4.0f));

    // A butterfly valve with no tilt to ask for is always computed.
    const ValveResult butterfly = tiltButterfly({.kind = ValveKind::Butterfly, .d = 6.0f, .d2 = 6.0f, .e = 0.00015f});
    EXPECT_TRUE(butterfly.computed);
    EXPECT_GT(butterfly.Kt, 0.0f);

    // Kt/Cv: a Kt of 1 in a 1 in pipe is Cv = 29.9.
    EXPECT_FLOAT_EQ(convert(1.0f, 1.0f, 0.00015f).Cv, 29.9f);
}

TEST(ArithmeticLibrary, ReportsAnOverflowInsteadOfAPlausibleNumber) {
    Reports reports;
    EXPECT_FALSE(reports.has(Report::Kind::Overflow));
    reports.add(detail::overflowReport("CNTRCT"));
    EXPECT_TRUE(reports.has(Report::Kind::Overflow));
    EXPECT_FALSE(detail::allFinite({1.0f, 2.0e19f * 2.0e19f}));
    EXPECT_TRUE(detail::allFinite({1.0f, 3.0e38f}));
}

}  // namespace
}  // namespace vantrosk

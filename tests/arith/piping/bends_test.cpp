// Mitre and pipe bends: the charts, the series-of-bends formula, the angle
// limits, and a pipe bend below or beyond its chart.
#include "vantrosk/piping/bends.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/printed.h"
#include "support/report_kinds.h"
#include "vantrosk/detail/pipe_bends.h"

namespace vantrosk {
namespace {

// With a roughness this small e/D is raised to 1.0E-07 (one report), so fT is
// 10^-2.25 = 0.005623413.
constexpr float kSmooth = 1.0e-9f;

// The angles as the dialogue stores them, through the bends' own limits.
TEST(BendAngles, HeldToTheirCharts) {
    struct Case {
        const char* name;
        float alpha, d, r;
        // The same angle is put through both limits, so each row shows where they part: 120 at r/d
        // = 0.5 becomes 90 for a mitre bend and stays 120 for a pipe bend.
        float mitre, pipe;
    };
    // A negative angle becomes kTiny while 0 stays 0, so the two must not be folded into one test
    // for "not above 0".
    const std::vector<Case> cases = {
        {"within range", 45.0f, 1.0f, 2.0f, 45.0f, 45.0f},
        {"a negative angle", -3.0f, 1.0f, 2.0f, kTiny, kTiny},
        {"0 stays 0", 0.0f, 1.0f, 2.0f, 0.0f, 0.0f},
        {"270 from a pipe bend: 90 for a mitre bend", 270.0f, 1.0f, 2.0f, 90.0f, 270.0f},
        {"r/d = 0.4 is a mitre bend: 120 becomes 90", 120.0f, 1.0f, 0.4f, 90.0f, 90.0f},
        {"r/d = 0.5 is not below 0.5: 120 stays", 120.0f, 1.0f, 0.5f, 90.0f, 120.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detail::mitreAngle(c.alpha), c.mitre) << c.name;
        // The pipe-bend limit needs d and r as well as the angle, because below r/d = 0.5 it falls
        // back on the mitre limit of 90.
        EXPECT_EQ(detail::pipeBendAngle(c.alpha, c.d, c.r), c.pipe) << c.name;
    }
}

// The same limits inside the bends: an angle beyond the mitre chart is
// worked out at 90, with a warning; a roughness of 0 as 0.000001.
TEST(BendAngles, TheBendsWorkOutTheirAngles) {
    struct Case {
        const char* name;
        // The negative r is only this table's mark for calling mitreBend. It is never passed to
        // pipeBend, which would report it as invalid.
        float r, alpha;  // r < 0: a mitre bend
        float worked;
        bool heldWarning;
    };
    const std::vector<Case> cases = {
        {"a mitre bend of 45", -1.0f, 45.0f, 45.0f, false},
        {"a mitre bend of 120", -1.0f, 120.0f, 90.0f, true},
        {"a pipe bend at r/d 0.4 of 120", 0.4f, 120.0f, 90.0f, true},
        {"a pipe bend at r/d 0.5 of 120", 0.5f, 120.0f, 120.0f, false},
        {"a pipe bend at r/d 2 of 270", 2.0f, 270.0f, 270.0f, false},
    };
    for (const Case& c : cases) {
        float worked = 0;
        // Both branches copy their outcome into these two variables, so the checks after them are
        // the same for either kind of bend.
        Reports reports;
        if (c.r < 0.0f) {
            const MitreBendResult r = mitreBend({.d = 1.0f, .alpha = c.alpha, .e = 0.0f});
            EXPECT_EQ(r.worked.e, kTiny) << c.name;
            worked = r.worked.alpha;
            reports = r.reports;
        } else {
            // With d = 1 the radius passed is also r/d, which lets the rows state the ratio
            // directly.
            const PipeBendResult r = pipeBend({.d = 1.0f, .r = c.r, .alpha = c.alpha, .e = 0.0f});
            EXPECT_EQ(r.worked.e, kTiny) << c.name;
            worked = r.worked.alpha;
            reports = r.reports;
        }
        EXPECT_TRUE(reports.ok()) << c.name;
        EXPECT_EQ(worked, c.worked) << c.name;
        // Raising the roughness from 0 to kTiny gives no Held warning. Otherwise the rows with an
        // angle in range would fail here.
        EXPECT_EQ(reports.has(Report::Kind::Held), c.heldWarning) << c.name;
    }
    const MitreBendResult at90 = mitreBend({.d = 1.0f, .alpha = 90.0f, .e = kSmooth});
    const MitreBendResult at120 = mitreBend({.d = 1.0f, .alpha = 120.0f, .e = kSmooth});
    // Exact equality is meant: 120 is replaced by 90 before the chart is read, so both calls do
    // the same arithmetic.
    EXPECT_EQ(at120.Kt, at90.Kt);
    // The pointer-like result of find is dereferenced unchecked, so this line relies on the Held
    // warning being present, as the mitre row of 120 above establishes.
    EXPECT_EQ(describe(*at120.reports.find(Report::Kind::Held)),
              "MITBND: alpha = 120 lies outside the range its method covers; worked out at 90.");
}

TEST(Bends, InvalidInputsAreReportedByName) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        Reports reports;
        const char* sentence;
    };
    // The bends are computed while the table is built, and each row keeps its own copy of the
    // reports. The values are positional: d, alpha, e for a mitre bend and d, r, alpha, e for a
    // pipe bend.
    const std::vector<Case> cases = {
        {"mitre, negative d", mitreBend({-1.0f, 45.0f, kSmooth}).reports, "MITBND: d = -1 must be greater than 0."},
        {"mitre, negative angle", mitreBend({1.0f, -3.0f, kSmooth}).reports, "MITBND: alpha = -3 must be 0 or more."},
        {"mitre, NaN angle", mitreBend({1.0f, nan, kSmooth}).reports, "MITBND: alpha is not a finite number."},
        {"pipe, negative d", pipeBend({-1.0f, 1.5f, 90.0f, kSmooth}).reports, "PIPBND: d = -1 must be greater than 0."},
        {"pipe, negative radius", pipeBend({1.0f, -1.5f, 90.0f, kSmooth}).reports,
         "PIPBND: r = -1.5 must be 0 or more."},
        {"pipe, infinite angle", pipeBend({1.0f, 1.5f, INFINITY, kSmooth}).reports,
         "PIPBND: alpha = inf is not a finite number."},
        {"pipe, NaN roughness", pipeBend({1.0f, 1.5f, 90.0f, nan}).reports, "PIPBND: e is not a finite number."},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.reports.ok()) << c.name;
        ASSERT_EQ(c.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(c.reports[0]), c.sentence) << c.name;
    }
    // A refused bend keeps its numbers at 0. Here only d is invalid, and still nothing is worked
    // out from the valid inputs.
    const PipeBendResult r = pipeBend({-1.0f, 1.5f, 90.0f, kSmooth});
    EXPECT_EQ(r.Kt, 0.0f);
    EXPECT_EQ(r.EqvL, 0.0f);
}

TEST(MitreBend, ChartAtTheAngle) {
    struct Case {
        float alpha;
        const char *LD, *Kt;
    };
    // At 37.5 a straight line from 8 at 30 to 15 at 45 would give 11.5. The expected 11.125 comes
    // from a curve through three points, which weights those two by 0.75 and 0.375 and the value
    // at 15 degrees by -0.125.
    const std::vector<Case> cases = {
        {0.0f, "     2.000000", "     0.011247"},  {45.0f, "    15.000000", "     0.084351"},
        {90.0f, "    60.000000", "     0.337405"}, {37.5f, "    11.125000", "     0.062560"},  // 15, 30, 45
        {kTiny, "     2.000000", "     0.011247"},
    };
    for (const Case& c : cases) {
        const MitreBendResult r = mitreBend({.d = 2.0f, .alpha = c.alpha, .e = kSmooth});
        EXPECT_EQ(f13_6(r.LD), c.LD) << c.alpha;
        // Kt is the chart's value times fT: at 90 degrees 60 × 0.005623413 = 0.337405.
        EXPECT_EQ(f13_6(r.Kt), c.Kt) << c.alpha;
        // The roughness is in feet and d in inches, so e/D is 1.0e-9 × 12 / 2 = 6e-9, below the
        // floor. The list must hold that one report and nothing else.
        EXPECT_EQ(reportKinds(r.reports), std::vector<Report::Kind>{Report::Kind::RoughnessFloor}) << c.alpha;
    }
}

TEST(MitreBend, ResultLines) {
    // d = 2 in, e = 0.00015 ft: e/D = 0.0009.
    const MitreBendResult r = mitreBend({.d = 2.0f, .alpha = 45.0f, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.a), "     3.141590");
    EXPECT_EQ(f13_6(r.at.eD), "     0.000900");
    EXPECT_EQ(f13_6(r.at.fT), "     0.019437");
    EXPECT_EQ(f13_6(r.Kt), "     0.291551");
    EXPECT_EQ(f13_6(r.EqvL), "     2.500000");  // 15 diameters of 2 in
    EXPECT_TRUE(r.reports.empty());
}

TEST(PipeBend, ChartAndSeriesOfBends) {
    struct Case {
        const char* name;
        float r, alpha;
        PipeBendKind kind;
        const char *Kt, *LD;
    };
    // With n = alpha / 90 and K the chart's value, Kt is (n - 1)(0.25 pi fT r/d + 0.5 K) + K. At
    // r/d = 1 and 180 degrees K is 20 fT, so Kt is 0.7853975 + 10 + 20 = 30.7853975 fT. At r/d =
    // 20 and 45 degrees n - 1 is -0.5 and K is 50 fT: 50 - 0.5 × (15.70795 + 25) = 29.646025 fT.
    const std::vector<Case> cases = {
        // L/D is Kt / fT in single precision, not the chart's value.
        {"r/d = 1.5 at 90: the chart's 14", 1.5f, 90.0f, PipeBendKind::Pipe, "     0.078728", "    13.999999"},
        {"r/d = 1 at 180: 30.7853975 fT", 1.0f, 180.0f, PipeBendKind::Pipe, "     0.173119", "    30.785397"},
        {"r/d = 0.5 at 120: a mitre heading, the pipe-bend chart", 0.5f, 120.0f, PipeBendKind::Mitre, "     0.197556",
         "    35.130901"},
        {"r/d = 2.5 at 90", 2.5f, 90.0f, PipeBendKind::Pipe, "     0.064669", "    11.500000"},
        {"r/d = 20 at 45: n - 1 negative, Kt still positive", 20.0f, 45.0f, PipeBendKind::Pipe, "     0.166712",
         "    29.646025"},
    };
    for (const Case& c : cases) {
        const PipeBendResult r = pipeBend({.d = 1.0f, .r = c.r, .alpha = c.alpha, .e = kSmooth});
        EXPECT_TRUE(r.ok()) << c.name;
        // The kind does not tell which chart was used: r/d = 0.5 is headed as a mitre bend but
        // still takes its value from the pipe-bend chart.
        EXPECT_EQ(r.kind, c.kind) << c.name;
        EXPECT_EQ(f13_6(r.Kt), c.Kt) << c.name;
        EXPECT_EQ(f13_6(r.LD), c.LD) << c.name;
        EXPECT_EQ(f13_6(r.EqvL), f13_6(r.LD / 12.0f)) << c.name;  // d = 1 in
        EXPECT_EQ(reportKinds(r.reports), std::vector<Report::Kind>{Report::Kind::RoughnessFloor}) << c.name;
    }
}

// Below r/d = 0.5 the pipe-bend chart has no value: the bend is a mitre bend,
// taken whole from the mitre-bend chart, and never negative.
TEST(PipeBend, BelowTheChartIsAMitreBend) {
    struct Case {
        float r, alpha;
        const char *Kt, *LD;
    };
    // These L/D values are the mitre chart's own at 90, 45 and 30 degrees, with no term for the
    // radius. A radius of 0 is valid input and lands here too.
    const std::vector<Case> cases = {
        {0.4f, 90.0f, "     0.337405", "    60.000000"},
        {0.4f, 45.0f, "     0.084351", "    15.000000"},
        {0.0f, 30.0f, "     0.044987", "     8.000000"},
    };
    for (const Case& c : cases) {
        const PipeBendResult r = pipeBend({.d = 1.0f, .r = c.r, .alpha = c.alpha, .e = kSmooth});
        EXPECT_TRUE(r.ok()) << c.r << " " << c.alpha;
        EXPECT_EQ(r.kind, PipeBendKind::Mitre);
        EXPECT_EQ(f13_6(r.Kt), c.Kt) << c.r << " " << c.alpha;
        EXPECT_EQ(f13_6(r.LD), c.LD) << c.r << " " << c.alpha;
        EXPECT_GT(r.Kt, 0.0f);
        // Leaving the pipe-bend chart at its lower end is not a failed lookup, so the raised
        // roughness stays the only report.
        EXPECT_EQ(reportKinds(r.reports), std::vector<Report::Kind>{Report::Kind::RoughnessFloor});
    }
}

// Beyond r/d = 20 the lookup fails: it is reported, the result is not ok(),
// and no coefficient is formed from the zero the lookup leaves.
TEST(PipeBend, BeyondTheChartIsRefused) {
    // The three angles matter because a chart value of 0 would not always give 0. The radius term
    // alone would leave about 19.6 fT at 180 degrees and a negative -9.8 fT at 45.
    for (float alpha : {45.0f, 90.0f, 180.0f}) {
        const PipeBendResult r = pipeBend({.d = 1.0f, .r = 25.0f, .alpha = alpha, .e = kSmooth});
        EXPECT_FALSE(r.ok()) << alpha;
        EXPECT_EQ(r.Kt, 0.0f) << alpha;
        EXPECT_EQ(r.LD, 0.0f) << alpha;
        EXPECT_EQ(r.EqvL, 0.0f) << alpha;
        // The order is part of the check: the roughness is reported before the failed lookup, and
        // the next line reads the second report by its position.
        ASSERT_EQ(reportKinds(r.reports),
                  (std::vector<Report::Kind>{Report::Kind::RoughnessFloor, Report::Kind::LookupFailure}));
        const Report& failure = *(r.reports.begin() + 1);
        EXPECT_EQ(failure.unit, "PIPBND");
        EXPECT_EQ(failure.input, "r/d");
        EXPECT_EQ(failure.site, 11);
        // The report carries the value that was looked up, here r/d = 25 / 1, so a reader can see
        // how far beyond the chart it lies.
        EXPECT_EQ(failure.x, 25.0f);
        EXPECT_EQ(failure.status, 3);
    }
}

TEST(Bends, HugeDiameterOverflows) {
    // The square of 1.1e19 is 1.21e38 and still fits a float, but pi times that, about 3.8e38,
    // does not.
    EXPECT_TRUE(mitreBend({.d = 1.1e19f, .alpha = 45.0f, .e = 0.00015f}).reports.has(Report::Kind::Overflow));
    EXPECT_TRUE(
        pipeBend({.d = 1.1e19f, .r = 1.1e19f, .alpha = 90.0f, .e = 0.00015f}).reports.has(Report::Kind::Overflow));
    // The counterpart: 99999 squared is only about 1e10, so a merely large bend must not be
    // reported as an overflow.
    EXPECT_FALSE(
        pipeBend({.d = 99999.0f, .r = 99999.0f, .alpha = 90.0f, .e = 0.00015f}).reports.has(Report::Kind::Overflow));
}

}  // namespace
}  // namespace vantrosk

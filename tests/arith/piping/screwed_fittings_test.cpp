// Standard screwed elbows, tees and close return bends: the case of each
// fitting type, its L/D, and the refusal of a type that names none.
#include "vantrosk/piping/screwed_fittings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

// With a roughness this small fT is 10^-2.25 = 0.005623413.
constexpr float kSmooth = 1.0e-9f;

// Kt is the case's L/D times fT, so a tee through its branch gives 60 × 0.005623413 = 0.337405.
// The type picks the case for elbows and tees. For a return bend it has no influence, which is why
// 0, 2 and 5 all lead to the same L/D of 50 without a refusal.
TEST(ScrewedFitting, CaseByFittingAndType) {
    struct Case {
        ScrewedFitting fitting;
        int32_t type;
        ScrewedCase kase;
        const char *LD, *Kt;
    };
    const std::vector<Case> cases = {
        {ScrewedFitting::Elbow, 1, ScrewedCase::Elbow90, "    30.000000", "     0.168702"},
        {ScrewedFitting::Elbow, 2, ScrewedCase::Elbow45, "    16.000000", "     0.089975"},
        {ScrewedFitting::Tee, 1, ScrewedCase::TeeThroughRun, "    20.000000", "     0.112468"},
        {ScrewedFitting::Tee, 2, ScrewedCase::TeeThroughBranch, "    60.000000", "     0.337405"},
        {ScrewedFitting::ReturnBend, 0, ScrewedCase::CloseReturnBend, "    50.000000", "     0.281171"},
        {ScrewedFitting::ReturnBend, 2, ScrewedCase::CloseReturnBend, "    50.000000", "     0.281171"},
        {ScrewedFitting::ReturnBend, 5, ScrewedCase::CloseReturnBend, "    50.000000", "     0.281171"},
    };
    for (const Case& c : cases) {
        const ScrewedFittingResult r = screwedFitting({.fitting = c.fitting, .type = c.type, .d = 1.0f, .e = kSmooth});
        EXPECT_EQ(r.kase, c.kase) << static_cast<int>(c.kase);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(f13_6(r.LD), c.LD) << static_cast<int>(c.kase);
        EXPECT_EQ(f13_6(r.Kt), c.Kt) << static_cast<int>(c.kase);
        // The equivalent length in feet is Kt × d / (12 × fT), which comes back to L/D × d / 12.
        // Both sides are compared as printed, since the division need not return the same last
        // bit.
        EXPECT_EQ(f13_6(r.EqvL), f13_6(r.Kt / (12.0f * r.at.fT)));  // d = 1 in
    }
}

// The lines hang together: e/D = 12 × 0.00015 / 2 = 0.0009, Kt is 30 times the friction factor
// found there, and EqvL = 30 × 2 / 12 = 5 ft whatever that factor is. The area ends in 590 because
// pi is taken as 3.14159.
TEST(ScrewedFitting, ResultLines) {
    // A 90-degree elbow, d = 2 in, e = 0.00015 ft.
    const ScrewedFittingResult r =
        screwedFitting({.fitting = ScrewedFitting::Elbow, .type = 1, .d = 2.0f, .e = 0.00015f});
    EXPECT_EQ(f13_6(r.a), "     3.141590");
    EXPECT_EQ(f13_6(r.at.eD), "     0.000900");
    EXPECT_EQ(f13_6(r.Kt), "     0.583102");
    EXPECT_EQ(f13_6(r.EqvL), "     5.000000");
    EXPECT_TRUE(r.reports.empty());
}

// No L/D belongs to an elbow or tee of a type other than 1 or 2 (the
// dialogue's undefined type, 5): it is refused by the fitting's name for it,
// with the area the screen still shows, and nothing else.
TEST(ScrewedFitting, ATypeOfNoneIsRefused) {
    struct Case {
        ScrewedFitting fitting;
        const char* unit;
        // The same bad number is reported as "type" for an elbow and as "flow" for a tee, so the
        // input's name has to follow the fitting.
        const char* input;
    };
    const Case cases[] = {{ScrewedFitting::Elbow, "STDELL", "type"}, {ScrewedFitting::Tee, "STDTEE", "flow"}};
    for (const Case& c : cases) {
        // The values lie on both sides of the valid 1 and 2, with 3 as the nearest one above.
        for (int32_t type : {0, 3, 5}) {
            const ScrewedFittingResult r =
                screwedFitting({.fitting = c.fitting, .type = type, .d = 2.0f, .e = kSmooth});
            EXPECT_FALSE(r.ok());
            // One report and no more: the refusal must not be followed by others from steps that
            // were skipped. The assertion also guards the indexing below.
            ASSERT_EQ(r.reports.size(), 1);
            EXPECT_EQ(r.reports[0].kind, Report::Kind::InvalidInput);
            EXPECT_EQ(r.reports[0].unit, c.unit);
            EXPECT_EQ(r.reports[0].input, c.input);
            EXPECT_EQ(r.reports[0].x, static_cast<float>(type));
            EXPECT_EQ(f13_6(r.a), "     3.141590");
            EXPECT_EQ(r.at.fT, 0.0f);
            EXPECT_EQ(r.LD, 0.0f);
            EXPECT_EQ(r.Kt, 0.0f);
            EXPECT_EQ(r.EqvL, 0.0f);
        }
    }
}

// Unlike a refused type, each of these inputs leaves even the area at 0. A fitting that names none
// is reported under the return bend's name, CLSBND, so that name alone does not prove a return
// bend was asked for.
TEST(ScrewedFitting, InvalidInputsAreReportedByName) {
    struct Case {
        const char* name;
        ScrewedFittingInputs in;
        const char* sentence;
    };
    const Case cases[] = {
        {"zero diameter", {ScrewedFitting::Elbow, 1, 0.0f, kSmooth}, "STDELL: d = 0 must be greater than 0."},
        {"NaN roughness", {ScrewedFitting::ReturnBend, 1, 2.0f, std::nanf("")}, "CLSBND: e is not a finite number."},
        {"a fitting of none",
         {static_cast<ScrewedFitting>(7), 1, 2.0f, kSmooth},
         "CLSBND: fitting = 7 is not one of its choices."},
    };
    for (const Case& c : cases) {
        const ScrewedFittingResult r = screwedFitting(c.in);
        EXPECT_FALSE(r.ok()) << c.name;
        ASSERT_EQ(r.reports.size(), 1) << c.name;
        EXPECT_EQ(describe(r.reports[0]), c.sentence) << c.name;
        EXPECT_EQ(r.a, 0.0f) << c.name;
    }
    // A roughness of exactly 0 is no error: it is raised to kTiny, and worked shows the raised
    // value.
    const ScrewedFittingResult smooth = screwedFitting({ScrewedFitting::Tee, 2, 2.0f, 0.0f});
    EXPECT_TRUE(smooth.ok());
    EXPECT_EQ(smooth.worked.e, kTiny);
}

// At d = 1.1E19 the square, 1.21E38, still fits in a float, but pi times it, 3.8E38, exceeds the
// limit of about 3.4E38. The finished area, 9.5E37, would fit again, so a step on the way to a
// result can be enough for the report.
TEST(ScrewedFitting, HugeDiameterOverflows) {
    EXPECT_TRUE(screwedFitting({.fitting = ScrewedFitting::Tee, .type = 2, .d = 1.1e19f, .e = 0.00015f})
                    .reports.has(Report::Kind::Overflow));
}

}  // namespace
}  // namespace vantrosk

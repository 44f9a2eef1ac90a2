#include "vantrosk/calc/cnvrsn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printed.h"

namespace vantrosk {
namespace {

struct ConversionCase {
    float d, entry, e;
    const char *Kt, *Cv, *eD, *fT, *LD, *EqvL;
};

TEST(CNVRSN, ConvertsBothWaysWithFrictionAndLengths) {
    const std::vector<ConversionCase> cases = {
        // Kt to Cv, and the Cv back to Kt, which moves in the sixth figure.
        {2.0f, 1.0f, 0.00015f, "     1.000000", "   119.599998", "     0.000900", "     0.019437", "    51.448956",
         "     8.574825"},
        {2.0f, -119.6f, 0.00015f, "     0.999989", "   119.599998", "     0.000900", "     0.019437", "    51.448380",
         "     8.574730"},
        {4.0f, 0.5f, 0.00015f, "     0.500000", "   676.559753", "     0.000450", "     0.016478", "    30.343039",
         "    10.114347"},
        // e/D = 0.001 lies on a point of the friction chart: fT = 10**-1.70.
        {12.0f, 1.0f, 0.001f, "     1.000000", "  4305.600098", "     0.001000", "     0.019953", "    50.118729",
         "    50.118729"},
        // L/D and Eqv.L come as computed, past their fields; the screen
        // holds them at 999999.
        {10.0f, 100000.0f, 0.00015f, "100000.000000", "     9.455211", "     0.000180", "     0.013504",
         "*************", "*************"},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "d=" << c.d << " entry=" << c.entry << " e=" << c.e);
        const Conversion r = convert(c.d, c.entry, c.e);
        EXPECT_EQ(f13_6(r.Kt), c.Kt);
        EXPECT_EQ(f13_6(r.Cv), c.Cv);
        EXPECT_EQ(f13_6(r.friction.eD), c.eD);
        EXPECT_EQ(f13_6(r.friction.fT), c.fT);
        EXPECT_EQ(f13_6(r.length.LD), c.LD);
        EXPECT_EQ(f13_6(r.length.EqvL), c.EqvL);
        EXPECT_TRUE(r.reports.empty());
    }
}

struct ReportCase {
    float e;
    Report::Kind kind;
    const char* fT;
};

TEST(CNVRSN, ReportsWhatTheFrictionFactorRaises) {
    const std::vector<ReportCase> cases = {
        // A negative roughness: e/D raised to its floor, fT = 10**-2.25.
        {-0.001f, Report::Kind::RoughnessFloor, "     0.005623"},
        // e/D = 12 lies beyond the friction chart: fT = 1.
        {2.0f, Report::Kind::LookupFailure, "     1.000000"},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "e=" << c.e);
        const Conversion r = convert(2.0f, 1.0f, c.e);
        ASSERT_EQ(r.reports.end() - r.reports.begin(), 1);
        EXPECT_EQ(r.reports.begin()->kind, c.kind);
        EXPECT_EQ(f13_6(r.friction.fT), c.fT);
    }
}

}  // namespace
}  // namespace vantrosk

// The arithmetic as another program uses it: this executable links the
// library alone and includes only its public header, so a fitting that
// needs the console, or a caller that needs the internals, does not build
// here.
#include <vantrosk/vantrosk.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vantrosk {
namespace {

TEST(ArithmeticLibrary, ComputesAFittingAndSaysWhetherItsNumbersStand) {
    // A sudden contraction from 2 in to 1 in: K2 = 0.5 (1 - beta^2) / beta^4.
    const DiameterChangeResult sudden =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = 1.0f, .d2 = 2.0f, .theta = 180.0f, .e = 0.00015f});
    EXPECT_TRUE(sudden.ok());
    EXPECT_FLOAT_EQ(sudden.Kt2, 0.5f * (1.0f - 0.25f) / 0.0625f);

    const DiameterChangeResult wrong =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = NAN, .d2 = 2.0f, .theta = 180.0f, .e = 0.00015f});
    EXPECT_FALSE(wrong.ok());
    ASSERT_FALSE(wrong.reports.empty());
    EXPECT_EQ(describe(wrong.reports[0]), "CNTRCT: d1 is not a finite number.");
}

TEST(ArithmeticLibrary, EveryCatalogueEntryComputesAtTypicalValues) {
    ASSERT_FALSE(catalogue().empty());
    for (const Entry& entry : catalogue()) {
        // Given values for what must be given: sizes growing from input to
        // input, so that a smaller passage comes before a larger one.
        float values[kMaxInputs];
        float size = 1.0f;
        for (size_t i = 0; i < entry.inputs.size(); ++i) {
            const InputSpec& in = entry.inputs[i];
            values[i] = in.required() ? (in.domain == Domain::Choice ? in.choices[0].value : size++) : in.fallback;
        }
        const Evaluation e = evaluate(entry, std::span<const float>(values, entry.inputs.size()));
        EXPECT_TRUE(e.ok()) << entry.code << ": " << (e.reports.empty() ? "" : describe(e.reports[0]));
        EXPECT_EQ(e.count, static_cast<int>(entry.outputs.size())) << entry.code;
        if (entry.coefficient >= 0) {
            EXPECT_TRUE(std::isfinite(e.values[entry.coefficient])) << entry.code;
        }
    }
}

}  // namespace
}  // namespace vantrosk

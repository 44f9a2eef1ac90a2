// The ductwork entries of the catalogue: their menu items, the same numbers
// by name as from each fitting's own function, choices refused when they are
// none of their options, and held ranges that are the dialogue's limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/detail/duct_limits.h"
#include "vantrosk/detail/two_way_chart.h"
#include "vantrosk/duct.h"

namespace vantrosk {
namespace {

// Reads an output by its name. A missing name is recorded as a failure and gives NaN, which keeps
// the negative index out of the values and also fails the caller's comparison, since NaN equals
// nothing. The check is an EXPECT because gtest's fatal assertions need a function that returns
// void.
float output(const Evaluation& e, const Entry& entry, std::string_view name) {
    const int i = outputIndex(entry, name);
    EXPECT_GE(i, 0) << entry.code << " has no output " << name;
    return i < 0 ? NAN : e.values[i];
}

// The code must be one the catalogue holds, because the reference returned is made from the
// pointer that was found.
const Entry& entryOf(std::string_view code) {
    const Entry* entry = findEntry(code);
    EXPECT_NE(entry, nullptr) << code;
    return *entry;
}

TEST(DuctCatalogue, EveryDuctworkMenuItemOnce) {
    // The order is the test's data: the position in this list, counted from 1, is the menu number
    // the entry must carry.
    const char* const menu[] = {"CRCBND", "RCTBND", "VANBND", "SPLBND", "DAMPRS", "CHKDMP", "CNTRAC",
                                "EXPNSN", "EQAREA", "DCTENT", "DCTXIT", "ORFENT", "ORFRUN", "ORFXIT",
                                "BARDCT", "CYLDCT", "STRDCT", "SCREEN", "PRFPLT", "TEES90", "WYES45"};
    for (int32_t item = 1; item <= 21; ++item) {
        const Entry& entry = entryOf(menu[item - 1]);
        EXPECT_EQ(entry.ductItem, item) << entry.code;
        const bool junction = entry.code == "TEES90" || entry.code == "WYES45";
        // The two junctions also stand in the piping menu, five places lower: TEES90 is 20 here
        // and 15 there, WYES45 is 21 and 16. The other entries have no piping item, which is shown
        // by 0.
        EXPECT_EQ(entry.pipingItem, junction ? item - 5 : 0) << entry.code;
    }
}

// Each entry computed by name gives what its own function gives.
TEST(DuctCatalogue, ComputesByNameAsTheFittingItself) {
    {
        const Entry& e = entryOf("CRCBND");
        const NamedValue v[] = {{"d", 10}, {"r", 4}, {"re", 60000}, {"theta", 45}, {"e", 0.0003f}};
        const CircularBendResult r = circularBend({10, 4, 60000, 45, 0.0003f});
        const Evaluation ev = evaluate(e, v);
        EXPECT_EQ(output(ev, e, "Co"), r.Co);
        EXPECT_EQ(output(ev, e, "EqvL"), r.length.EqvL);
        // Evaluation holds floats only, so a result that is a choice comes out as the number of
        // its option.
        EXPECT_EQ(output(ev, e, "kind"), 2.0f);
    }
    {
        const Entry& e = entryOf("RCTBND");
        // The roughness is left out, and the direct call below spells out 0.00015, the value the
        // entry has to fall back on.
        const NamedValue v[] = {{"d", 8}, {"w", 12}, {"r", 9}, {"re", 150000}, {"theta", 60}};
        const RectangularBendResult r = rectangularBend({8, 12, 9, 150000, 60, 0.00015f});
        EXPECT_EQ(output(evaluate(e, v), e, "Co"), r.Co);
    }
    {
        const Entry& e = entryOf("SPLBND");
        const NamedValue v[] = {{"splitters", 2}, {"d1", 10}, {"w1", 15}, {"d2", 12}, {"r", 8}, {"theta", 75}};
        const VanedSplitterResult r =
            splitterBend({.splitters = 2, .d1 = 10, .w1 = 15, .d2 = 12, .r = 8, .theta = 75, .e = 0.00015f});
        const Evaluation ev = evaluate(e, v);
        EXPECT_EQ(output(ev, e, "Co1"), r.Co1);
        EXPECT_EQ(output(ev, e, "Co2"), r.Co2);
        EXPECT_EQ(output(ev, e, "CR"), r.CR);
    }
    {
        const Entry& e = entryOf("DAMPRS");
        // These numbers select the rectangular butterfly damper: d/w = 6 / 30 = 0.2 falls in its
        // lowest band, with Co = 0.04. The choice numbers are thus part of what callers rely on,
        // and renumbering the enums would break this block.
        const NamedValue v[] = {{"kind", 2}, {"section", 2}, {"d", 6}, {"w", 30}};
        EXPECT_FLOAT_EQ(output(evaluate(e, v), e, "Co"), 0.04f);
    }
    {
        const Entry& e = entryOf("EXPNSN");
        const NamedValue v[] = {{"d1", 10}, {"w1", 20}, {"d2", 20}, {"w2", 20}, {"theta", 30}};
        // The caller of the entry names no transition kind: the entry supplies Expansion itself,
        // which the direct call has to state.
        const TransitionResult r = transition({Transition::Expansion, 10, 20, 20, 20, 30, 0.00015f});
        EXPECT_EQ(output(evaluate(e, v), e, "Co1"), r.Co1);
    }
    {
        const Entry& e = entryOf("EQAREA");
        // No second side is given, yet a2 must come out as 10 x 20 = 200, the area of the first.
        const NamedValue v[] = {{"h1", 10}, {"w1", 20}};
        const Evaluation ev = evaluate(e, v);
        EXPECT_FLOAT_EQ(output(ev, e, "Co1"), 0.15f);
        EXPECT_EQ(output(ev, e, "a2"), 200.0f);
    }
    {
        const Entry& e = entryOf("DCTENT");
        // With r/d = 1 / 10 = 0.1, type 1 must give the projecting entrance's 0.13, where a flush
        // one would give 0.11. No width is given, so the duct is circular.
        const NamedValue v[] = {{"type", 1}, {"d", 10}, {"r", 1}};
        EXPECT_FLOAT_EQ(output(evaluate(e, v), e, "Co"), 0.13f);
    }
    {
        const Entry& e = entryOf("ORFXIT");
        const NamedValue v[] = {{"d1", 3}, {"d2", 10}};
        const Evaluation ev = evaluate(e, v);
        EXPECT_FLOAT_EQ(output(ev, e, "Co1"), 1.0f);
        // Of the two coefficients this entry gives, the one at its coefficient index must be Co2.
        EXPECT_EQ(ev.values[e.coefficient], output(ev, e, "Co2"));
    }
    {
        const Entry& e = entryOf("CYLDCT");
        // b/d2 = 2 / 10 = 0.2 in a rectangular duct, where the cylinder's Co2 is 0.42.
        const NamedValue v[] = {{"section", 2}, {"b", 2}, {"d2", 10}};
        EXPECT_FLOAT_EQ(output(evaluate(e, v), e, "Co2"), 0.42f);
    }
    {
        const Entry& e = entryOf("PRFPLT");
        // Section and width are omitted; the entry has to fill in the circular section and the
        // width of 0 that the direct call passes.
        const NamedValue v[] = {{"d", 10}, {"td", 0.015f}, {"n", 0.5f}};
        const PlateResult r = perforatedPlate({CrossSection::Circular, 10, 0, 0.015f, 0.5f, 0.00015f});
        EXPECT_EQ(output(evaluate(e, v), e, "Co"), r.Co);
    }
}

// A plain call gives the coefficient referred to the passage the fitting
// sits in: the screen's own passage; the trunk of a tee, which through the
// trunk is its one passage.
TEST(DuctCatalogue, APlainCallGivesTheCoefficientOfThePassageTheFittingSitsIn) {
    const Entry& screen = entryOf("SCREEN");
    // The coefficient index stays the same for both passages, so the value stored there must
    // itself follow the choice: Co1 for passage 1 and Co2 for passage 2, with the area a switching
    // along with it.
    for (const float passage : {1.0f, 2.0f}) {
        const NamedValue v[] = {{"d1", 5}, {"d2", 10}, {"passage", passage}, {"n", 0.5f}};
        const Evaluation e = evaluate(screen, v);
        ASSERT_TRUE(e.ok());
        EXPECT_EQ(e.values[screen.coefficient], output(e, screen, passage == 1.0f ? "Co1" : "Co2")) << passage;
        EXPECT_EQ(output(e, screen, "a"), output(e, screen, passage == 1.0f ? "a1" : "a2")) << passage;
    }
    const Entry& tee = entryOf("TEES90");
    // The d2 of 99 is a decoy: flow through the trunk has one passage, so the output d2 must
    // repeat d1 = 4.
    const NamedValue trunk[] = {{"flow", 1}, {"d1", 4}, {"d2", 99}};
    const Evaluation e = evaluate(tee, trunk);
    ASSERT_TRUE(e.ok());
    EXPECT_FLOAT_EQ(e.values[tee.coefficient], 0.1f);
    EXPECT_EQ(output(e, tee, "d2"), 4.0f);  // the one passage stands for both
}

// A value of a choice that is none of its options is refused by name before
// it becomes an enum: a fraction, an infinity, a number of no option.
TEST(DuctCatalogue, ChoicesOfNoOptionAreRefused) {
    struct Case {
        const char* code;
        const char* input;
        float value;
    };
    // The values cover the ways to miss an option: a fraction between two, a whole number outside
    // them, a negative one, and 1.0001, which must not be rounded to 1. An infinity has to be
    // caught before any cast, since converting it to an integer is undefined in C++.
    const Case cases[] = {
        {"VANBND", "vanes", 1.5f},   {"SPLBND", "splitters", 4}, {"DAMPRS", "kind", INFINITY},
        {"DCTENT", "type", 0},       {"ORFRUN", "section", 3},   {"SCREEN", "passage", -1},
        {"TEES90", "flow", 4},       {"WYES45", "flow", 0.5f},   {"PRFPLT", "section", 1.0001f},
        {"BARDCT", "section", 2.5f},
    };
    for (const Case& c : cases) {
        const Entry& entry = entryOf(c.code);
        std::vector<float> values(entry.inputs.size(), NAN);
        for (size_t i = 0; i < entry.inputs.size(); ++i) {
            const InputSpec& in = entry.inputs[i];
            // The remaining inputs get acceptable values, so that the single bad choice is what
            // gets reported: the first option of a choice, the fallback of an optional input, and
            // for a required one its position plus 1, for example 3 for the third input.
            values[i] = in.domain == Domain::Choice ? static_cast<float>(in.choices[0].value)
                                                    : (in.required() ? 1.0f + static_cast<float>(i) : in.fallback);
        }
        values[inputIndex(entry, c.input)] = c.value;
        const Evaluation e = evaluate(entry, values);
        EXPECT_FALSE(e.ok()) << c.code;
        ASSERT_EQ(e.reports.size(), 1) << c.code;
        EXPECT_EQ(e.reports[0].input, c.input) << c.code;
        // A refused call still has its full count of outputs, each set to NaN, so a caller that
        // skips the check on ok() gets no number that looks like a result.
        EXPECT_EQ(e.count, static_cast<int>(entry.outputs.size())) << c.code;
        for (int i = 0; i < e.count; ++i) EXPECT_TRUE(std::isnan(e.values[i])) << c.code;
    }
}

// The ranges the catalogue says each input is held to are the ones the
// dialogue holds its answers to.
TEST(DuctCatalogue, HeldRangesAreTheDialoguesLimits) {
    // The return type is written out because a lambda would otherwise return a copy of the
    // InputSpec instead of a reference to the catalogue's own.
    const auto inputOf = [](std::string_view code, std::string_view name) -> const InputSpec& {
        const Entry& entry = entryOf(code);
        return entry.inputs[inputIndex(entry, name)];
    };
    // The limit functions are used to reveal their own bounds: a value far outside the range comes
    // back as the nearest end. A Reynolds number of 0 thus returns the lower bound, and an angle
    // of 1.0e9 the upper one for a radius bend.
    for (const char* code : {"CRCBND", "RCTBND"}) {
        EXPECT_EQ(inputOf(code, "re").lo, detail::limitReynolds(0.0f)) << code;
        EXPECT_EQ(inputOf(code, "theta").hi, detail::limitBendAngle(BendKind::Radius, 1.0e9f)) << code;
    }
    // An open area of 0 lies below the range and 2 above it, so the two calls give its two ends.
    for (const char* code : {"SCREEN", "PRFPLT"}) {
        EXPECT_EQ(inputOf(code, "n").lo, detail::limitOpenArea(0.0f)) << code;
        EXPECT_EQ(inputOf(code, "n").hi, detail::limitOpenArea(2.0f)) << code;
    }
    EXPECT_EQ(inputOf("PRFPLT", "td").lo, detail::limitThickness(0.0f));
    EXPECT_EQ(inputOf("PRFPLT", "td").hi, detail::limitThickness(1.0f));
}

}  // namespace
}  // namespace vantrosk

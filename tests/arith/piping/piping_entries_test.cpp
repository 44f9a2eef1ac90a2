// The piping fittings' entries in the catalogue: a generic computation by
// name gives each fitting's own numbers, its plain coefficient is the one
// the fitting is quoted by, the inputs left out take their fallbacks, and a
// choice that is none of its options is reported with the value given.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/piping.h"

namespace vantrosk {
namespace {

constexpr float kE = 0.00015f;

struct Case {
    const char* code;
    std::vector<NamedValue> values;
    const char* output;          // the entry's plain coefficient's name
    std::function<float()> own;  // the same coefficient from the fitting's own function
};

SeatedValveInputs valve(float LD, float d1, float d2, float d3) { return {LD, d1, d2, d3, kE}; }

TEST(PipingEntries, GiveTheFittingsOwnNumbers) {
    const std::vector<Case> cases = {
        {"GATVLV",
         {{"d1", 3}, {"d2", 4}, {"theta", 30}, {"d3", 4.1f}, {"e", kE}},
         "Kt2",
         [] {
             return gateBallValve({GateBall::Gate, 3, 4, 4.1f, 30, kE}).Kt2;
         }},
        {"BALVLV",
         {{"d1", 3}, {"d2", 4}, {"theta", 60}, {"d3", 4}, {"e", kE}},
         "Kt2",
         [] {
             return gateBallValve({GateBall::Ball, 3, 4, 4, 60, kE}).Kt2;
         }},
        {"GLBVLV",
         {{"d1", 3}, {"d2", 4}, {"ld", 340}, {"d3", 4}, {"e", kE}},
         "Kt2",
         [] {
             return globeCheck({GlobeCheckValve::Globe, valve(340, 3, 4, 4)}).valve.Kt2;
         }},
        {"LFTCHK",
         {{"d1", 4}, {"d2", 4}, {"ld", 600}, {"d3", 5}, {"e", kE}},
         "Kt2",
         [] {
             return globeCheck({GlobeCheckValve::LiftCheck, valve(600, 4, 4, 5)}).valve.Kt2;
         }},
        {"STPCHK",
         {{"d1", 4}, {"d2", 4}, {"ld", 400}, {"d3", 4}, {"e", kE}},
         "Kt2",
         [] {
             return globeCheck({GlobeCheckValve::StopCheck, valve(400, 4, 4, 4)}).valve.Kt2;
         }},
        {"SWGCHK",
         {{"d1", 2}, {"d2", 4}, {"ld", 100}, {"d3", 4}, {"e", kE}},
         "Kt2",
         [] {
             return swingFoot({SwingFootValve::SwingCheck, valve(100, 2, 4, 4)}).Kt2;
         }},
        {"FTSVLV",
         {{"d2", 4}, {"ld", 420}, {"d3", 4}, {"e", kE}},
         "Kt2",
         [] {
             return swingFoot({SwingFootValve::Foot, valve(420, 4, 4, 4)}).Kt2;
         }},
        {"TLTCHK",
         {{"d", 5}, {"tilt", 2}, {"d2", 6}, {"e", kE}},
         "Kt",
         [] {
             return tiltButterfly({ValveKind::FifteenDegreeTilt, 5, 6, kE}).Kt;
         }},
        {"FLYVLV",
         {{"d", 6}, {"d2", 6.065f}, {"e", kE}},
         "Kt",
         [] {
             return tiltButterfly({ValveKind::Butterfly, 6, 6.065f, kE}).Kt;
         }},
        {"PLGVLV",
         {{"d2", 2}, {"a1", 1.5f}, {"position", 3}, {"e", kE}},
         "Kt2",
         [] {
             return plugValve({PlugPosition::ThreeWaySide, 2, 1.5f, kE}).Kt2;
         }},
        {"MITBND",
         {{"d", 2}, {"alpha", 45}, {"e", kE}},
         "Kt",
         [] {
             return mitreBend({2, 45, kE}).Kt;
         }},
        {"PIPBND",
         {{"d", 2}, {"r", 3}, {"alpha", 180}, {"e", kE}},
         "Kt",
         [] {
             return pipeBend({2, 3, 180, kE}).Kt;
         }},
        {"STDELL",
         {{"d", 2}, {"type", 2}, {"e", kE}},
         "Kt",
         [] {
             return screwedFitting({ScrewedFitting::Elbow, 2, 2, kE}).Kt;
         }},
        {"STDTEE",
         {{"d", 2}, {"flow", 2}, {"e", kE}},
         "Kt",
         [] {
             return screwedFitting({ScrewedFitting::Tee, 2, 2, kE}).Kt;
         }},
        {"CLSBND",
         {{"d", 2}, {"e", kE}},
         "Kt",
         [] {
             return screwedFitting({ScrewedFitting::ReturnBend, 1, 2, kE}).Kt;
         }},
        {"PIPENT",
         {{"d", 2}, {"type", 2}, {"r", 0.2f}, {"e", kE}},
         "Kt",
         [] {
             return pipeEntrance({EntranceType::Flush, 2, 0.2f, kE}).Kt;
         }},
        {"PIPXIT",
         {{"d", 2}, {"e", kE}},
         "Kt",
         [] {
             return pipeExit({2, kE}).Kt;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Entry* entry = findEntry(c.code);
        ASSERT_NE(entry, nullptr);
        const Evaluation e = evaluate(*entry, std::span<const NamedValue>(c.values));
        ASSERT_TRUE(e.ok());
        ASSERT_EQ(e.count, static_cast<int>(entry->outputs.size()));
        EXPECT_EQ(entry->outputs[entry->coefficient].name, c.output);
        EXPECT_EQ(e.values[entry->coefficient], c.own());
        EXPECT_EQ(e.values[outputIndex(*entry, c.output)], c.own());
    }
}

// The catalogue lists the piping fittings in the piping menu's order, with
// TEES90 and WYES45 (items 15 and 16) among the ductwork fittings.
TEST(PipingEntries, StandAtTheirMenuItems) {
    const char* const codes[] = {"CNTRCT", "EXPANS", "GATVLV", "BALVLV", "GLBVLV", "LFTCHK", "STPCHK",
                                 "SWGCHK", "FTSVLV", "TLTCHK", "FLYVLV", "PLGVLV", "MITBND", "PIPBND",
                                 "",       "",       "STDELL", "STDTEE", "CLSBND", "PIPENT", "PIPXIT"};
    for (int item = 1; item <= 21; ++item) {
        const std::string code = codes[item - 1];
        if (code.empty()) continue;
        const Entry* entry = findEntry(code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_EQ(entry->pipingItem, item) << code;
        EXPECT_EQ(entry->ductItem, 0) << code;
    }
}

// What a caller may leave out: a valve's seat (a full bore), its associated
// pipe (the valve's own), the roughness, a mitre bend's angle (90), the
// plug's position (straight-way), the elbow's type (90 degrees), the
// entrance's type and radius (a sharp-edged flush entrance).
TEST(PipingEntries, InputsLeftOutTakeTheirFallbacks) {
    struct Fallback {
        const char* code;
        std::vector<NamedValue> given;
        std::vector<NamedValue> full;
    };
    const std::vector<Fallback> cases = {
        {"GATVLV", {{"d2", 4}}, {{"d1", 4}, {"d2", 4}, {"theta", 0}, {"d3", 4}, {"e", kE}}},
        {"GLBVLV", {{"d2", 4}, {"ld", 340}}, {{"d1", 4}, {"d2", 4}, {"ld", 340}, {"d3", 4}, {"e", kE}}},
        {"FLYVLV", {{"d", 6}}, {{"d", 6}, {"d2", 6}, {"e", kE}}},
        {"MITBND", {{"d", 2}}, {{"d", 2}, {"alpha", 90}, {"e", kE}}},
        {"PLGVLV", {{"d2", 2}, {"a1", 1.5f}}, {{"d2", 2}, {"a1", 1.5f}, {"position", 1}, {"e", kE}}},
        {"STDELL", {{"d", 2}}, {{"d", 2}, {"type", 1}, {"e", kE}}},
        {"PIPENT", {{"d", 2}}, {{"d", 2}, {"type", 2}, {"r", 0}, {"e", kE}}},
    };
    for (const Fallback& c : cases) {
        SCOPED_TRACE(c.code);
        const Entry& entry = *findEntry(c.code);
        const Evaluation given = evaluate(entry, std::span<const NamedValue>(c.given));
        const Evaluation full = evaluate(entry, std::span<const NamedValue>(c.full));
        ASSERT_TRUE(given.ok());
        ASSERT_EQ(given.count, full.count);
        for (int i = 0; i < given.count; ++i) EXPECT_EQ(given.values[i], full.values[i]) << entry.outputs[i].name;
    }
    // An L/D, a tilt and a tee's flow have no typical value: each must be given.
    struct Required {
        const char* code;
        NamedValue size;
        const char* missing;
    };
    const Required required[] = {
        {"GLBVLV", {"d2", 4}, "ld"}, {"TLTCHK", {"d", 4}, "tilt"}, {"STDTEE", {"d", 4}, "flow"}};
    for (const Required& c : required) {
        const Evaluation e = evaluate(*findEntry(c.code), std::span<const NamedValue>(&c.size, 1));
        EXPECT_FALSE(e.ok()) << c.code;
        ASSERT_EQ(e.reports.size(), 1) << c.code;
        EXPECT_EQ(e.reports[0].input, c.missing) << c.code;
    }
}

// A choice given as a number that is none of its options (a fraction, a
// number out of range, an infinity) is reported with the value given, and
// the numbers of the other inputs are checked as well.
TEST(PipingEntries, AChoiceOfNoneIsReportedWithTheValueGiven) {
    struct ChoiceCase {
        const char* code;
        const char* choice;
        float value;
        const char* sentence;
    };
    const ChoiceCase cases[] = {
        {"TLTCHK", "tilt", 1.5f, "TLTCHK: tilt = 1.5 is not one of its choices."},
        {"PLGVLV", "position", 4.0f, "PLGVLV: position = 4 is not one of its choices."},
        {"STDELL", "type", 3e9f, "STDELL: type = 3e+09 is not one of its choices."},
        {"STDTEE", "flow", -1.0f, "STDTEE: flow = -1 is not one of its choices."},
        {"PIPENT", "type", INFINITY, "PIPENT: type = inf is not one of its choices."},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.code);
        const Entry& entry = *findEntry(c.code);
        const NamedValue values[] = {{c.choice, c.value}, {"d", 4}, {"d2", 4}, {"a1", 1}};
        std::vector<NamedValue> own;
        for (const NamedValue& v : values) {
            if (inputIndex(entry, v.name) >= 0) own.push_back(v);
        }
        const Evaluation e = evaluate(entry, std::span<const NamedValue>(own));
        EXPECT_FALSE(e.ok());
        ASSERT_EQ(e.reports.size(), 1);
        EXPECT_EQ(describe(e.reports[0]), c.sentence);
        for (int i = 0; i < e.count; ++i) EXPECT_TRUE(std::isnan(e.values[i])) << entry.outputs[i].name;
    }
    const NamedValue both[] = {{"d", -4}, {"tilt", 1.5f}};
    const Evaluation e = evaluate(*findEntry("TLTCHK"), std::span<const NamedValue>(both));
    ASSERT_EQ(e.reports.size(), 2);
    EXPECT_EQ(describe(e.reports[0]), "TLTCHK: tilt = 1.5 is not one of its choices.");
    EXPECT_EQ(describe(e.reports[1]), "TLTCHK: d = -4 must be greater than 0.");
}

}  // namespace
}  // namespace vantrosk

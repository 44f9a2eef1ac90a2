#include "screens/core/dimension_input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "vantrosk/core/area_ratios.h"
#include "screens/core/report_screens.h"
#include "support/console_fixture.h"

namespace vantrosk {
namespace {

using Scripted = testing_support::ScriptedConsole;

// The value prompt as the console writes it: cyan text, current value, white.
std::string prompt(std::initializer_list<std::string> lines, const std::string& current) {
    std::string text = "\n\x1b[36m   ";
    char control = '\r';
    for (const std::string& line : lines) {
        text += control == '\r' ? "\r" : "\n";
        text += line;
        control = '\n';
    }
    return text + "\n" + current + "- \x1b[37m   ";
}

TEST(Inpdia, AsksTheSmallerThenTheLargerAndRaisesZeroToTheFloor) {
    Scripted s("\n3.\n");
    float d2 = 0.0f, d1 = 0.0f;
    INPDIA(s.con, d2, d1);
    EXPECT_EQ(s.shown(), prompt({"Enter the smaller (throat or opening) inside diameter, d1 (in), "}, "    0.00000") +
                             prompt({"Enter the larger inside diameter, d2 (in),"}, "    0.00000"));
    EXPECT_EQ(d1, 0.000001f);
    EXPECT_EQ(d2, 3.0f);
}

TEST(Inpdia, AsksOnePassageWhenTheOtherIsMarked) {
    struct Case {
        float larger, smaller;
        const char* prompt;
        float largerAfter, smallerAfter;
    };
    const Case cases[] = {
        {kOneSize, 2.0f, "Enter the inside diameter, d1 (in),", 0.000001f, 4.0f},
        {2.0f, kOneSize, "Enter the inside diameter, d2 (in),", 4.0f, 0.000001f},
    };
    for (const Case& c : cases) {
        Scripted s("4.\n");
        float larger = c.larger, smaller = c.smaller;
        INPDIA(s.con, larger, smaller);
        EXPECT_EQ(s.shown(), prompt({c.prompt}, "    2.00000")) << c.prompt;
        EXPECT_EQ(larger, c.largerAfter) << c.prompt;
        EXPECT_EQ(smaller, c.smallerAfter) << c.prompt;
    }
}

TEST(Inpdia, BothMarkedAsksNothing) {
    Scripted s("");
    float larger = kOneSize, smaller = kOneSize;
    INPDIA(s.con, larger, smaller);
    EXPECT_EQ(s.shown(), "");
    EXPECT_EQ(larger, 0.000001f);
    EXPECT_EQ(smaller, 0.000001f);
}

TEST(Inpdia, ShowsAndKeepsLargeDimensionsAt99999) {
    Scripted s("150000.\n\n");
    float larger = kOneSize, smaller = 1.0f;
    INPDIA(s.con, larger, smaller);
    EXPECT_EQ(smaller, 150000.0f);  // used as entered this time
    larger = kOneSize;
    INPDIA(s.con, larger, smaller);
    EXPECT_NE(s.shown().find("\n99999.00000- "), std::string::npos);
    EXPECT_EQ(smaller, 99999.0f);
}

TEST(Inpdim, OnePassageAsksDepthThenWidthAndLeavesTheMarkers) {
    Scripted s("6.\n-3.\n");
    float largerWidth = kOneSize, largerDepth = kOneSize, w = 0.0f, d = 0.0f;
    INPDIM(s.con, largerWidth, largerDepth, w, d);
    EXPECT_EQ(
        s.shown(),
        prompt({"Enter the passage depth, d (in), or", "the diameter if the passage is circular."}, "    0.00000") +
            prompt({"Enter the passage width, w (in), or", "0.000001 if the passage is circular."}, "    0.00000"));
    EXPECT_EQ(d, 6.0f);
    EXPECT_EQ(w, 0.000001f);  // a negative width marks the passage circular
    EXPECT_EQ(largerWidth, kOneSize);
    EXPECT_EQ(largerDepth, kOneSize);
}

TEST(Inpdim, TwoPassagesAskSmallerThenLarger) {
    Scripted s("1.\n2.\n3.\n\n");
    float w2 = 0.0f, d2 = 0.0f, w1 = 0.0f, d1 = 0.0f;
    INPDIM(s.con, w2, d2, w1, d1);
    EXPECT_EQ(
        s.shown(),
        prompt({"Enter the smaller passage depth, d1 (in), or", "the diameter if the smaller passage is circular."},
               "    0.00000") +
            prompt({"Enter the smaller passage width, w1 (in), or", "0.000001 if the smaller passage is circular."},
                   "    0.00000") +
            prompt({"Enter the larger passage depth, d2 (in), or", "the diameter if the larger passage is circular."},
                   "    0.00000") +
            prompt({"Enter the larger passage width,  w2 (in), or", "0.000001 if the larger passage is circular,"},
                   "    0.00000"));
    EXPECT_EQ(d1, 1.0f);
    EXPECT_EQ(w1, 2.0f);
    EXPECT_EQ(d2, 3.0f);
    EXPECT_EQ(w2, 0.000001f);
}

TEST(Inpeps, KeepsANegativeRoughnessButNeverZero) {
    struct Case {
        const char* answer;
        float before, after;
    };
    const Case cases[] = {{"\n", 0.0f, 0.000001f}, {"-0.5\n", 0.0f, -0.5f}, {"\n", 0.00015f, 0.00015f}};
    for (const Case& c : cases) {
        Scripted s(c.answer);
        float e = c.before;
        INPEPS(s.con, e);
        EXPECT_EQ(e, c.after) << c.answer;
        EXPECT_NE(s.shown().find("Enter the absolute roughness of an associated pipe or duct."), std::string::npos);
    }
}

TEST(Beta, FormsTheRatiosAndReportsARatioAboveOne) {
    Reports fine;
    const AreaRatios r = BETA(fine, 3.14159f, 0.785398f);
    EXPECT_NEAR(r.areaRatio, 0.25f, 1e-6f);
    EXPECT_NEAR(r.diameterRatio, 0.5f, 1e-6f);
    EXPECT_NEAR(r.ratioSquared, 0.0625f, 1e-6f);
    EXPECT_TRUE(fine.empty());

    Reports swapped;
    const AreaRatios s = BETA(swapped, 0.785398f, 3.14159f);
    EXPECT_NEAR(s.areaRatio, 4.0f, 1e-5f);
    EXPECT_NEAR(s.diameterRatio, 2.0f, 1e-5f);
    EXPECT_NEAR(s.ratioSquared, 16.0f, 1e-4f);
    ASSERT_FALSE(swapped.empty());
    EXPECT_EQ(swapped.begin()->kind, Report::Kind::RatioAboveOne);

    Reports huge;
    const AreaRatios h = BETA(huge, 1.0e-20f, 1.0f);
    EXPECT_EQ(h.areaRatio, 999999.0f);
    EXPECT_EQ(h.diameterRatio, 999999.0f);
    EXPECT_EQ(h.ratioSquared, 999999.0f);
}

TEST(Beta, ReportIsTheRedMessageAndItsPause) {
    Reports reports;
    BETA(reports, 1.0f, 4.0f);
    Scripted s("\n");
    showReports(s.con, reports);
    EXPECT_EQ(s.shown(),
              "\n\n\x1b[31m   \rIn   BETA: A1/a2 may not be greater than 1.0.\x1b[33m   \n\nPress Enter to Continue.");
    EXPECT_EQ(s.err.str(), "\nIn   BETA: At 0001.");
}

}  // namespace
}  // namespace vantrosk

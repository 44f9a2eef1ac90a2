// list and describe: the catalogue as text, every entry and every name of it.
#include <gtest/gtest.h>

#include "cli/commands.h"
#include "run_line.h"
#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::cli {
namespace {

using testing::linesOf;
using testing::Ran;
using testing::runLine;

// `text` between two others (built by appending: GCC 12 warns falsely of
// overlapping copies in a chain of + that starts with a literal).
std::string between(std::string_view before, std::string_view text, std::string_view after) {
    // Copying `before` into a string first lets views that have no terminating null be joined. An
    // empty `after`, as rowOf passes below, makes it a join of two parts.
    std::string s(before);
    s.append(text).append(after);
    return s;
}

TEST(List, ShowsEveryEntryOfTheFamilyAsked) {
    struct Case {
        const char* family;  // nullptr for all
        // Decides from the entry's own fields whether its row is due, so the expected listing is
        // worked out apart from the command's filter.
        bool (*in)(const Entry&);
    };
    const Case cases[] = {
        {nullptr, [](const Entry&) { return true; }},
        {"piping", [](const Entry& e) { return e.pipingItem > 0; }},
        {"ductwork", [](const Entry& e) { return e.ductItem > 0; }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"list"};
        if (c.family) args.insert(args.end(), {"--family", c.family});
        const Ran ran = runLine(args);
        EXPECT_EQ(ran.status, kStatusOk);
        EXPECT_EQ(ran.err, "");
        const std::vector<std::string> lines = linesOf(ran.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].substr(0, 4), "code");
        // Row 0 is the header. From here the catalogue and the listing are walked in step, so the
        // rows must also stand in catalogue order.
        size_t row = 1;
        for (const Entry& entry : catalogue()) {
            if (!c.in(entry)) continue;
            // Stops the test before a listing that is too short is read past its end.
            ASSERT_LT(row, lines.size());
            // The two blanks belong to the check: a longer code that begins with the same letters
            // would not pass for this one.
            EXPECT_EQ(lines[row].substr(0, entry.code.size() + 2), std::string(entry.code) + "  ");
            EXPECT_EQ(lines[row].substr(lines[row].size() - entry.title.size()), entry.title);
            ++row;
        }
        // Catches rows left over after the last expected entry, such as one of the other family.
        EXPECT_EQ(row, lines.size()) << (c.family ? c.family : "all");
    }
    EXPECT_EQ(runLine({"list", "--family", "hvac"}).status, kStatusUsage);
}

TEST(Describe, NamesEveryInputAndOutputWithItsUnits) {
    for (const Entry& entry : catalogue()) {
        SCOPED_TRACE(std::string(entry.code));
        const Ran ran = runLine({"describe", std::string(entry.code)});
        ASSERT_EQ(ran.status, kStatusOk);
        const std::vector<std::string> lines = linesOf(ran.out);
        EXPECT_EQ(lines[0], std::string(entry.code) + "  " + std::string(entry.title));
        EXPECT_NE(ran.out.find("source: " + std::string(entry.source) + "\n"), std::string::npos);
        // Returns the row of `name` within one section, or an empty string when the section ends
        // first. A name that is both an input and an output is therefore looked up in the section
        // asked for.
        const auto rowOf = [&](std::string_view section, std::string_view name) -> std::string {
            size_t at = ran.out.find(between("\n", section, ""));
            // `at` is the newline just before the row to look at; the first step moves from the
            // heading to the end of its line.
            for (at = ran.out.find('\n', at + 1); at != std::string::npos; at = ran.out.find('\n', at + 1)) {
                const std::string row = ran.out.substr(at + 1, ran.out.find('\n', at + 1) - at - 1);
                if (row.empty()) break;
                // Two blanks, the name and one blank make the name's length plus 3. For "d1" the
                // first five characters must be "  d1 ", which "  d10" does not match.
                if (row.substr(0, name.size() + 3) == between("  ", name, " ")) return row;
            }
            return {};
        };
        for (const InputSpec& in : entry.inputs) {
            const std::string row = rowOf("inputs", in.name);
            ASSERT_FALSE(row.empty()) << in.name;
            EXPECT_EQ(row.substr(row.size() - in.title.size()), in.title);
            // Only a required input is held to a word here; for an optional one the search is for
            // an empty string, which any row contains.
            EXPECT_NE(row.find(in.required() ? "required" : ""), std::string::npos);
            const std::string_view us = unitsOf(in.quantity).us;
            if (!us.empty()) {
                EXPECT_NE(row.find(between(" ", us, " ")), std::string::npos) << in.name;
            }
            for (const Choice& choice : in.choices) {
                // Choices are searched for in the whole output, since they need not stand on the
                // input's own row.
                EXPECT_NE(ran.out.find(std::to_string(choice.value) + " " + std::string(choice.name)),
                          std::string::npos);
            }
        }
        for (const OutputSpec& out : entry.outputs) {
            const std::string row = rowOf("outputs", out.name);
            ASSERT_FALSE(row.empty()) << out.name;
            if (!out.referredTo.empty()) {
                EXPECT_NE(row.find(between(" ", out.referredTo, " ")), std::string::npos) << out.name;
            }
        }
    }
}

TEST(Describe, ShowsTheRangeTheMethodCoversAndTheValueUsedWhenNoneIsGiven) {
    const Ran ran = runLine({"describe", "CNTRCT"});
    const std::vector<std::string> lines = linesOf(ran.out);
    // Gives the first line that starts so, or an empty string; the blank that ends each `start`
    // keeps a longer name from matching.
    const auto row = [&](std::string_view start) {
        for (const std::string& line : lines) {
            if (line.starts_with(start)) return line;
        }
        return std::string();
    };
    // Whole rows are compared, so the column widths count too. In d1 the default's place says
    // "required", while theta shows both its covered range, up to 180, and the 180 used when none
    // is given.
    EXPECT_EQ(row("  d1 "), "  d1     in    m    above 0     all        required        smaller inside diameter");
    EXPECT_EQ(row("  theta "), "  theta  deg   deg  0 or more   up to 180  180             average transition angle");
    EXPECT_EQ(row("  e "), "  e      ft    m    any number  all        0.00015         absolute roughness");
    EXPECT_EQ(row("  Kt2 "), "  Kt2               a2           loss coefficient referred to d2");
    EXPECT_EQ(row("  length "), "  length     in, m, mm, cm, ft");
}

TEST(Describe, AnUnknownCodeIsAUsageError) {
    // Codes are matched with their case: CNTRCT exists, yet "cntrct" is refused, on standard error
    // alone.
    const Ran ran = runLine({"describe", "cntrct"});
    EXPECT_EQ(ran.status, kStatusUsage);
    EXPECT_EQ(ran.err,
              "vantrosk describe: no fitting or calculator has the code 'cntrct' (vantrosk list shows them)\n");
    EXPECT_EQ(ran.out, "");
}

}  // namespace
}  // namespace vantrosk::cli

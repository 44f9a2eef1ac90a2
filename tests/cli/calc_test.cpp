// calc: every entry of the catalogue computed from the command line gives
// the numbers of the entry's own evaluation, in every format; bad command
// lines and bad values are told apart by their exit statuses.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/json.h"
#include "run_line.h"
#include "system_lines.h"
#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::cli {
namespace {

using testing::linesOf;
using testing::Ran;
using testing::runLine;

// std::to_chars without a precision writes the shortest text that reads back as the same float, so
// a value sent through the command line loses nothing and results can be compared exactly. It adds
// no terminating zero, hence the string is built up to the returned end pointer.
std::string shortest(float v) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// A command line for the entry at these values, each bare in the program's
// unit (a NaN is left out: the input's fallback).
std::vector<std::string> calcLine(const Entry& entry, const std::vector<float>& values, const char* format) {
    // The values follow the order of entry.inputs, so index i pairs each with its name. A null
    // format adds no option and asks for the table.
    std::vector<std::string> args = {"calc", std::string(entry.code)};
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isnan(values[i])) args.push_back(std::string(entry.inputs[i].name) + "=" + shortest(values[i]));
    }
    if (format) args.push_back(format);
    return args;
}

// The variants of the sample values each entry is computed at.
constexpr size_t kVariants = 6;

// The entry is evaluated directly and again through the command line, and the numbers must match
// to the last bit, which the round-trip text from shortest() allows.
TEST(Calc, EveryEntryGivesItsOwnEvaluationsNumbersInJson) {
    for (const Entry& entry : catalogue()) {
        for (size_t variant = 0; variant < kVariants; ++variant) {
            SCOPED_TRACE(std::string(entry.code) + " variant " + std::to_string(variant));
            const std::vector<float> values = bench::sampleValues(entry, variant);
            const Evaluation expected = evaluate(entry, values);
            // The direct evaluation has to succeed first, or there would be nothing to compare.
            // The first report is described just when the assertion fails, since the streamed text
            // is not evaluated otherwise.
            ASSERT_TRUE(expected.ok()) << describe(expected.reports[0]);
            const Ran ran = runLine(calcLine(entry, values, "--json"));
            ASSERT_EQ(ran.status, kStatusOk) << ran.err;
            EXPECT_EQ(ran.err, "");
            const Json parsed = Json::parse(ran.out);
            // One member more than the outputs: the warnings.
            ASSERT_EQ(parsed.size(), entry.outputs.size() + 1);
            for (size_t i = 0; i < entry.outputs.size(); ++i) {
                const Json& value = parsed.at(std::string(entry.outputs[i].name));
                // JSON has no NaN, so an output without a value is written as null. It needs a
                // branch of its own because NaN would not compare equal to itself either.
                if (std::isnan(expected.values[i])) {
                    EXPECT_TRUE(value.is_null()) << entry.outputs[i].name;
                } else {
                    EXPECT_EQ(value.get<float>(), expected.values[i]) << entry.outputs[i].name;
                }
            }
            // Errors among the reports are not counted, as the member holds warnings alone.
            EXPECT_EQ(parsed.at("warnings").size(),
                      static_cast<size_t>(std::count_if(expected.reports.begin(), expected.reports.end(),
                                                        [](const Report& r) { return !isError(r); })));
        }
    }
}

// The CSV is read as a header row and one data row, and the table as a title row followed by one
// row for each output. Both must keep the order of entry.outputs, because row and column i are
// checked against output i.
TEST(Calc, TheTableAndTheCsvHoldTheSameNumbers) {
    for (const Entry& entry : catalogue()) {
        SCOPED_TRACE(std::string(entry.code));
        const std::vector<float> values = bench::sampleValues(entry, 1);
        const Evaluation expected = evaluate(entry, values);
        ASSERT_TRUE(expected.ok());

        const Ran csv = runLine(calcLine(entry, values, "--csv"));
        ASSERT_EQ(csv.status, kStatusOk) << csv.err;
        std::stringbuf source(csv.out);
        CsvReader reader(source);
        ASSERT_TRUE(reader.next());
        // The fields are copied out because the next call to next() moves the reader on to the
        // data row.
        std::vector<std::string> names(reader.fields().begin(), reader.fields().end());
        ASSERT_TRUE(reader.next());
        std::vector<std::string> cells(reader.fields().begin(), reader.fields().end());
        EXPECT_FALSE(reader.next());
        ASSERT_EQ(names.size(), entry.outputs.size() + 1);
        ASSERT_EQ(cells.size(), names.size());
        EXPECT_EQ(names.back(), "warnings");

        const Ran table = runLine(calcLine(entry, values, nullptr));
        ASSERT_EQ(table.status, kStatusOk) << table.err;
        const std::vector<std::string> rows = linesOf(table.out);
        // A minimum and not an exact count, since warnings may follow the output rows.
        ASSERT_GE(rows.size(), entry.outputs.size() + 1);
        EXPECT_EQ(rows[0], std::string(entry.code) + "  " + std::string(entry.title));

        for (size_t i = 0; i < entry.outputs.size(); ++i) {
            EXPECT_EQ(names[i], entry.outputs[i].name);
            // A missing value is an empty cell in the CSV but a dash in the table. The row is
            // split at blanks, so without the dash the next word, such as a unit, would be taken
            // for the value.
            const std::string number = std::isnan(expected.values[i]) ? "" : shortest(expected.values[i]);
            EXPECT_EQ(cells[i], number) << names[i];
            std::istringstream row(rows[i + 1]);
            std::string name, value;
            row >> name >> value;
            EXPECT_EQ(name, names[i]);
            EXPECT_EQ(value, number.empty() ? "-" : number) << names[i];
        }
    }
}

// The same sizes in three notations must meet within float rounding: 50.8 mm / 25.4 and
// 0.1666666667 ft × 12 both come to 2 in, and 30 degrees is 0.5235987756 rad. The last of these
// lines also puts --json between the inputs, so options need not come at the end.
TEST(Calc, ValuesTakeUnitsAndResultsTheirs) {
    const auto number = [](const Ran& ran, std::string_view name) {
        return Json::parse(ran.out).at(std::string(name)).get<float>();
    };
    // The same contraction, its sizes in inches, millimetres and feet.
    const Ran inches = runLine({"calc", "CNTRCT", "d1=2", "d2=4in", "theta=30", "--json"});
    const Ran metric = runLine({"calc", "CNTRCT", "d1=50.8mm", "d2=0.1016m", "theta=30deg", "--json"});
    const Ran feet =
        runLine({"calc", "CNTRCT", "d1=0.1666666667ft", "d2=0.3333333333ft", "--json", "theta=0.5235987756rad"});
    for (const Ran* ran : {&inches, &metric, &feet}) {
        ASSERT_EQ(ran->status, kStatusOk) << ran->err;
        EXPECT_FLOAT_EQ(number(*ran, "d1"), 2.0f);
        EXPECT_FLOAT_EQ(number(*ran, "Kt2"), number(inches, "Kt2"));
    }
    // SI chooses the result's units; a bare number stays in the program's.
    const Ran us = runLine({"calc", "CNTRCT", "d1=2", "d2=4", "--json"});
    // The bare 2 is still read as inches under --units si, and comes out as 2 × 0.0254 = 0.0508 m.
    const Ran si = runLine({"calc", "CNTRCT", "d1=2", "d2=4", "--units", "si", "--json"});
    ASSERT_EQ(si.status, kStatusOk) << si.err;
    EXPECT_FLOAT_EQ(number(si, "d1"), 0.0508f);
    // The expected area, 3.14159 × 0.0254², is written to six digits, so the tolerance is a
    // relative 1E-05 and not a few float steps.
    EXPECT_NEAR(number(si, "a1"), 0.00202683, 1e-5 * 0.00202683);
    // Roughness was not given, so this is its fallback of 0.00015 ft × 0.3048 = 4.572E-05 m, which
    // shows that fallbacks are converted as well.
    EXPECT_FLOAT_EQ(number(si, "e"), 4.572e-05f);
    EXPECT_FLOAT_EQ(number(si, "EqvL2"), number(us, "EqvL2") * 0.3048f);
    // The coefficient has no unit and must come through the choice of units unchanged, to the last
    // bit.
    EXPECT_EQ(number(si, "Kt2"), number(us, "Kt2"));
    const std::vector<std::string> table = linesOf(runLine({"calc", "CNTRCT", "d1=2", "d2=4", "--units=si"}).out);
    ASSERT_GT(table.size(), 4u);
    // Only the start of the row is compared, up to its unit; the blanks in it fix the column
    // positions.
    EXPECT_EQ(table[1].substr(0, 25), "  d1     0.0508         m");
    EXPECT_EQ(table[4].substr(0, 26), "  a1     0.0020268282   m2");
}

// One sentence has to reach the user in each format: as a member of the JSON array, as the table's
// last line behind "warning: ", and as the last CSV field. The status stays kStatusOk, so a script
// that looks at the status alone does not learn of it.
TEST(Calc, WarningsTravelWithTheNumbers) {
    // A transition angle beyond the method's range is worked out at its end.
    const Ran json = runLine({"calc", "CNTRCT", "d1=1", "d2=2", "theta=200", "--json"});
    ASSERT_EQ(json.status, kStatusOk) << json.err;
    const std::string held = "CNTRCT: theta = 200 lies outside the range its method covers; worked out at 180.";
    EXPECT_EQ(Json::parse(json.out).at("warnings"), Json::array({held}));
    const Ran table = runLine({"calc", "CNTRCT", "d1=1", "d2=2", "theta=200"});
    EXPECT_EQ(linesOf(table.out).back(), "warning: " + held);
    const Ran csv = runLine({"calc", "CNTRCT", "d1=1", "d2=2", "theta=200", "--csv"});
    std::stringbuf source(csv.out);
    CsvReader reader(source);
    // The first call reads the header and the second the data row, whose last field holds the
    // warning.
    ASSERT_TRUE(reader.next() && reader.next());
    EXPECT_EQ(reader.fields().back(), held);
    // A smaller passage larger than the larger: a warning, not an error.
    const Ran inverted = runLine({"calc", "CNTRCT", "d1=3", "d2=2", "--json"});
    ASSERT_EQ(inverted.status, kStatusOk) << inverted.err;
    ASSERT_EQ(Json::parse(inverted.out).at("warnings").size(), 1u);
    // The ratio is one of areas, so diameters of 3 and 2 give (3 / 2)² = 2.25.
    EXPECT_NE(Json::parse(inverted.out).at("warnings")[0].get<std::string>().find("a1/a2 = 2.25"), std::string::npos);
}

// A name or option that cannot be understood gives kStatusUsage, and a known input with an
// unusable value gives kStatusBadValue. Several faults of one sort are reported together, one line
// each, so a user can mend them in one go. In both outcomes standard output stays empty, which
// keeps a failed run from passing on half a result.
TEST(Calc, ABadCommandLineIsAUsageErrorAndABadValueIsNot) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // This ending belongs to the errors about the form of the command line; the others give their
    // own hint or none.
    const std::string see = " (see vantrosk calc --help)\n";
    // Some rows mark where one check gives way to another. With --json and --csv together the
    // missing d1 and d2 go unmentioned, so options are judged before values. An empty "d2=" counts
    // as not given. 1e39 is a well-formed number, but lies above the float limit of about 3.4E38
    // and is a bad value.
    const Case cases[] = {
        {{"calc", "NOSUCH", "d=1"},
         kStatusUsage,
         "vantrosk calc: no fitting or calculator has the code 'NOSUCH' (vantrosk list shows them)\n"},
        {{"calc", "CNTRCT", "d=1"},
         kStatusUsage,
         "vantrosk calc: d: not an input of CNTRCT (its inputs: d1, d2, theta, e)\n"},
        {{"calc", "CNTRCT", "d1=1", "d1=2", "d2"},
         kStatusUsage,
         "vantrosk calc: d1: given twice\nvantrosk calc: 'd2' is not name=value\n"},
        {{"calc"}, kStatusUsage, "vantrosk calc: CODE is required" + see},
        {{"calc", "CNTRCT", "d1=1", "--xml"},
         kStatusUsage,
         "vantrosk calc: The following argument was not expected: --xml" + see},
        {{"calc", "CNTRCT", "--json", "--csv"}, kStatusUsage, "vantrosk calc: --json excludes --csv" + see},
        {{"calc", "CNTRCT", "--units", "imperial"},
         kStatusUsage,
         "vantrosk calc: --units: imperial not in {us,si}" + see},
        {{"calc", "CNTRCT", "d1=one", "d2=2kg"},
         kStatusBadValue,
         "vantrosk calc: d1: \"one\" is not a number\n"
         "vantrosk calc: d2: \"2kg\": kg is not a unit of length (in, m, mm, cm, ft)\n"},
        {{"calc", "CNTRCT", "d1=-1", "d2=0"},
         kStatusBadValue,
         "vantrosk calc: d1: CNTRCT: d1 = -1 must be greater than 0.\n"
         "vantrosk calc: d2: CNTRCT: d2 = 0 must be greater than 0.\n"},
        {{"calc", "CNTRCT", "d1=1"}, kStatusBadValue, "vantrosk calc: d2: CNTRCT: d2 must be given.\n"},
        {{"calc", "CNTRCT", "d1=1", "d2="}, kStatusBadValue, "vantrosk calc: d2: CNTRCT: d2 must be given.\n"},
        {{"calc", "CNTRCT", "d1=1e39", "d2=2"},
         kStatusBadValue,
         "vantrosk calc: d1: \"1e39\" is out of the range of single precision\n"},
    };
    for (const Case& c : cases) {
        const Ran ran = runLine(c.args);
        EXPECT_EQ(ran.status, c.status) << c.args.back();
        EXPECT_EQ(ran.err, c.err) << c.args.back();
        EXPECT_EQ(ran.out, "") << c.args.back();
    }
}

// A new catalogue entry that took one of these names would make a JSON member or a column
// ambiguous, so the clash is caught here for the whole catalogue. A negative index means the name
// was not found.
TEST(Catalogue, NamesTheCommandLineGivesAMeaningOfItsOwnAreNoEntrysNames) {
    // calc's JSON holds a `warnings` member beside the outputs; system's
    // columns code, name, q, v and rho beside the fittings' inputs.
    for (const Entry& entry : catalogue()) {
        EXPECT_LT(outputIndex(entry, "warnings"), 0) << entry.code;
        // Entries without a coefficient skip the column check but not the one for warnings, which
        // applies to each entry calc can run.
        if (entry.coefficient < 0) continue;
        for (const char* column : {"code", "name", "q", "v", "rho"}) {
            EXPECT_LT(inputIndex(entry, column), 0) << entry.code << " " << column;
        }
    }
}

}  // namespace
}  // namespace vantrosk::cli

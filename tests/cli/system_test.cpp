// system: a file of fittings, each line's coefficient, velocity, velocity
// pressure and drop, the total; every bad line said and none lost.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/drop.h"
#include "cli/json.h"
#include "run_line.h"
#include "system_lines.h"
#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::cli {
namespace {

using testing::linesOf;
using testing::Ran;
using testing::runLine;

// The velocity pressure by its definition, Pv = rho v^2 / 2g, with the
// program's g = 32.2 ft/s2, in psi.
double velocityPressure(double rho, double v) { return rho * v * v / (2 * 32.2) / 144; }

// Computing a drop needs the catalogue's VPRESS entry.
class System : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test's body from running, so the tests below may dereference
    // fromCatalogue() without asking again.
    void SetUp() override {
        if (!DropRelation::fromCatalogue()) GTEST_SKIP() << "the catalogue has no VPRESS entry yet";
    }
};

const std::string kFile =
    "code,name,q,v,rho,d1,d2,theta,e\n"
    "CNTRCT,inlet,1000cfm,,,10in,20in,,\n"             // 2
    "EXPANS,\"outlet, east\",,10,0.0624,1,2,30deg,\n"  // 3
    "NOSUCH,code,1,,,1,2,,\n"
    "CNTRCT,number,1,,,one,2,,\n"  // 5
    "CNTRCT,unit,1,,,1kg,2,,\n"
    "CNTRCT,wide,1,,,1,2,,,\n"  // 7
    "CNTRCT,\"quote,1,,,1,2,,\n"
    "CNTRCT,required,1,,,1,,,\n"  // 9
    "CNTRCT,domain,1,,,-1,2,,\n"
    "CNTRCT,both,1,10,,1,2,,\n"  // 11
    "CNTRCT,neither,,,,1,2,,\n"
    "CNTRCT,held,0.5,,,1,2,200,\n"  // 13
    "VPRESS,calculator,1,,,,,,\n"
    "\n"
    "CNTRCT,negative flow,-1,,,1,2,,\n"  // 16
    "CNTRCT,bad rho,1,,heavy,1,2,,\n"
    "CNTRCT,short,0.1,,,1,2\n";  // 18

// One message for each bad line, in the order of the file. A line added to kFile shifts the
// numbers here and in the tests that use both.
const std::string kErrors =
    "vantrosk system: standard input:4: code: no fitting has the code 'NOSUCH' (vantrosk list shows them)\n"
    "vantrosk system: standard input:5: d1: \"one\" is not a number\n"
    "vantrosk system: standard input:6: d1: \"1kg\": kg is not a unit of length (in, m, mm, cm, ft)\n"
    "vantrosk system: standard input:7: the line has 10 fields, more than the header's 9\n"
    "vantrosk system: standard input:8: a quoted field is not closed on its line\n"
    "vantrosk system: standard input:9: d2: CNTRCT: d2 must be given.\n"
    "vantrosk system: standard input:10: d1: CNTRCT: d1 = -1 must be greater than 0.\n"
    "vantrosk system: standard input:11: q, v: give the flow q or the velocity v, not both\n"
    "vantrosk system: standard input:12: q, v: neither the flow q nor the velocity v is given\n"
    "vantrosk system: standard input:14: code: VPRESS is a calculator, not a fitting\n"
    "vantrosk system: standard input:16: q: q = -1 must be 0 or more\n"
    "vantrosk system: standard input:17: rho: \"heavy\" is not a number\n";

TEST_F(System, EveryBadLineIsSaidAndEveryGoodLineComputed) {
    const Ran ran = runLine({"system", "-", "--density", "0.075", "--json"}, kFile);
    // Bad lines set the status even though the good ones are computed and printed.
    EXPECT_EQ(ran.status, kStatusBadValue);
    EXPECT_EQ(ran.err, kErrors);
    const Json result = Json::parse(ran.out);
    const Json& lines = result.at("lines");
    // Exactly the four good lines, so the indexes below stay within the array.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(result.at("units"), Json::parse(R"({"area":"in2","rho":"lb/ft3","v":"ft/s","Pv":"psi","dp":"psi"})"));

    struct Expected {
        long line;
        const char* name;
        const char* code;
        float rho;
        double v;  // ft/s
        size_t warnings;
    };
    // 1000 cfm through a 10-inch bore is 30.558 ft/s.
    const Expected expected[] = {{2, "inlet", "CNTRCT", 0.075f, 30.5577, 0},
                                 {3, "outlet, east", "EXPANS", 0.0624f, 10.0, 0},
                                 {13, "held", "CNTRCT", 0.075f, 0.5 * 144 / (M_PI / 4), 1},
                                 {18, "short", "CNTRCT", 0.075f, 0.1 * 144 / (M_PI / 4), 0}};
    // Summed from the products of the printed values, to be compared with the program's own total
    // below.
    double total = 0;
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        const Json& line = lines[i];
        SCOPED_TRACE(e.line);
        EXPECT_EQ(line.at("line").get<long>(), e.line);
        EXPECT_EQ(line.at("name"), e.name);
        EXPECT_EQ(line.at("code"), e.code);
        EXPECT_EQ(line.at("coefficient"), "Kt1");
        EXPECT_EQ(line.at("rho").get<float>(), e.rho);
        const float v = line.at("v").get<float>(), Pv = line.at("Pv").get<float>(), K = line.at("K").get<float>();
        EXPECT_NEAR(v, e.v, 1e-5 * e.v);
        // Worked out from the velocity the program printed, not from the expected one, so the two
        // tolerances do not add up.
        EXPECT_NEAR(Pv, velocityPressure(e.rho, v), 1e-5 * Pv);
        // An exact comparison: the printed numbers must read back as the very floats that were
        // multiplied. Fewer digits in the output would break it.
        EXPECT_EQ(line.at("dp").get<float>(), K * Pv);
        EXPECT_EQ(line.at("warnings").size(), e.warnings);
        total += K * Pv;
    }
    EXPECT_EQ(lines[2].at("warnings")[0],
              "CNTRCT: theta = 200 lies outside the range its method covers; worked out at 180.");
    // The coefficient is the fitting's own, from its inputs as the line gives them.
    const NamedValue inlet[] = {{"d1", 10.0f}, {"d2", 20.0f}};
    // 10 and 3 are the places of Kt1 and its area among CNTRCT's outputs, so they must follow if
    // the order of those outputs changes.
    EXPECT_EQ(lines[0].at("K").get<float>(), evaluate(*findEntry("CNTRCT"), inlet).values[10]);
    EXPECT_EQ(lines[0].at("area").get<float>(), evaluate(*findEntry("CNTRCT"), inlet).values[3]);

    const Json& sum = result.at("total");
    // The sum above is in double and the program's may round differently, so a few units in the
    // last place are allowed here.
    EXPECT_FLOAT_EQ(sum.at("dp").get<float>(), static_cast<float>(total));
    EXPECT_EQ(sum.at("lines"), 4);
    EXPECT_EQ(sum.at("bad_lines"), 12);
}

TEST_F(System, TheTableAndTheCsvHoldTheSameLines) {
    const Ran json = runLine({"system", "-", "--density", "0.075", "--json", "--units", "si"}, kFile);
    const Ran csv = runLine({"system", "-", "--density", "0.075", "--csv", "--units", "si"}, kFile);
    const Ran table = runLine({"system", "-", "--density", "0.075", "--units", "si"}, kFile);
    // The format must affect neither the status nor the messages, so bad lines are reported alike
    // in all three.
    for (const Ran* ran : {&json, &csv, &table}) {
        EXPECT_EQ(ran->status, kStatusBadValue);
        EXPECT_EQ(ran->err, kErrors);
    }
    // Taken as a copy, because the parsed document it belongs to is gone at the end of the
    // statement.
    const Json lines = Json::parse(json.out).at("lines");
    EXPECT_EQ(Json::parse(json.out).at("units").at("dp"), "Pa");

    // The CSV is read back with the program's own reader, so a name with a comma, "outlet, east",
    // must have been quoted to stay one field.
    std::stringbuf source(csv.out);
    CsvReader reader(source);
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(std::vector<std::string>(reader.fields().begin(), reader.fields().end()),
              (std::vector<std::string>{"line", "name", "code", "coefficient", "K", "area", "rho", "v", "Pv", "dp",
                                        "warnings"}));
    const std::vector<std::string> tableLines = linesOf(table.out);
    // Here that makes 2 + 4 + 1 + 1 = 8 lines.
    ASSERT_EQ(tableLines.size(), 2 + lines.size() + 1 + 1);  // two header lines, one warning, the total
    size_t row = 2;
    for (const Json& line : lines) {
        ASSERT_TRUE(reader.next());
        const auto f = reader.fields();
        ASSERT_EQ(f.size(), 11u);
        EXPECT_EQ(f[0], std::to_string(line.at("line").get<long>()));
        EXPECT_EQ(f[1], line.at("name").get<std::string>());
        EXPECT_EQ(f[2], line.at("code").get<std::string>());
        // The table's cells are split at blanks, and a name may have several words: "outlet, east"
        // gives two tokens. Only the first cell is therefore counted from the left, and the
        // numbers are counted from the right.
        std::istringstream cells(tableLines[row]);
        std::vector<std::string> tokens;
        for (std::string token; cells >> token;) tokens.push_back(token);
        // The line number, a name of one word, the code, the coefficient and six numbers make ten,
        // so the indexes from the right below cannot run past the start.
        ASSERT_GE(tokens.size(), 10u);
        EXPECT_EQ(tokens[0], f[0]);
        const char* numbers[] = {"K", "area", "rho", "v", "Pv", "dp"};
        for (size_t i = 0; i < std::size(numbers); ++i) {
            const float value = line.at(numbers[i]).get<float>();
            // K is column 4 of the CSV and the other five follow it in the order of `numbers`.
            // Equality is exact, so every format must print enough digits to give the same float
            // back.
            EXPECT_EQ(std::stof(std::string(f[4 + i])), value) << numbers[i];
            // With ten tokens, K is at 10 - 6 + 0 = 4 and dp at 9; with the eleven of "outlet,
            // east" they move to 5 and 10.
            EXPECT_EQ(std::stof(tokens[tokens.size() - std::size(numbers) + i]), value) << numbers[i];
        }
        // A warning stands on a row of its own under its line, so a line that has one takes two
        // rows.
        row += line.at("warnings").empty() ? 1 : 2;
    }
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.fields()[0], "total");
    // Nothing may follow the total, so a line that only the CSV holds would be noticed.
    EXPECT_FALSE(reader.next());
    EXPECT_EQ(tableLines.back().substr(0, 5), "total");
    EXPECT_NE(tableLines.back().find("(4 lines; 12 bad lines left out)"), std::string::npos);
}

TEST_F(System, ANameThatIsNoUtf8IsKeptInJsonAsFarAsJsonCan) {
    // The byte B0 on its own is not valid UTF-8, while C3 B6 is a valid pair, so only the first
    // name needs a change.
    const std::string file = "code,name,q,d1,d2\nCNTRCT,Bogen 90\xB0,1,1,2\nCNTRCT,B\xC3\xB6gen,1,1,2\n";
    const Ran ran = runLine({"system", "-", "--density", "0.075", "--json"}, file);
    // A name in another encoding is not a bad line: the status stays good.
    ASSERT_EQ(ran.status, kStatusOk) << ran.err;
    const Json lines = Json::parse(ran.out).at("lines");
    // EF BF BD is U+FFFD, the replacement character, standing for the one bad byte; the rest of
    // the name is kept.
    EXPECT_EQ(lines[0].at("name"), "Bogen 90\xEF\xBF\xBD");
    EXPECT_EQ(lines[1].at("name"), "B\xC3\xB6gen");
    // The table and CSV keep the bytes as they are.
    EXPECT_NE(runLine({"system", "-", "--density", "0.075", "--csv"}, file).out.find(",Bogen 90\xB0,"),
              std::string::npos);
}

TEST_F(System, TheDropIsTheSameWhicheverAreaTheCoefficientIsReferredTo) {
    // Dereferenced without a check, since SetUp has skipped the test when there is no relation.
    const DropRelation relation = *DropRelation::fromCatalogue();
    size_t checked = 0;
    for (const Entry* fitting : bench::fittings()) {
        // The coefficients of this fitting referred to areas of their own.
        std::vector<std::pair<int, int>> coefficients;  // coefficient, area
        for (size_t i = 0; i < fitting->outputs.size(); ++i) {
            // An output that names no area is not a coefficient that can be compared here.
            if (fitting->outputs[i].referredTo.empty()) continue;
            coefficients.emplace_back(static_cast<int>(i), outputIndex(*fitting, fitting->outputs[i].referredTo));
        }
        // With a single coefficient there is no other drop to compare with.
        if (coefficients.size() < 2) continue;
        ++checked;
        for (size_t variant = 0; variant < 6; ++variant) {
            SCOPED_TRACE(std::string(fitting->code) + " variant " + std::to_string(variant));
            const Evaluation result = evaluate(*fitting, bench::sampleValues(*fitting, variant));
            ASSERT_TRUE(result.ok());
            std::vector<float> drops;
            for (auto [coefficient, area] : coefficients) {
                // The volume flow is held fixed, not the velocity. A smaller area then has a
                // higher velocity pressure and a smaller coefficient, and the product should stay
                // the same; one velocity in two areas would mean two different flows.
                const Drop drop =
                    relation.drop(result.values[coefficient], result.values[area], {Flow::Given::Volume, 0.5f}, 0.075f);
                ASSERT_TRUE(drop.ok());
                drops.push_back(drop.dp);
            }
            // The tolerance follows the size of the first drop, so small and large drops are held
            // to the same relative precision.
            for (float dp : drops) EXPECT_NEAR(dp, drops[0], 1e-5f * std::fabs(drops[0])) << fitting->code;
        }
    }
    // Without this the test would pass while comparing nothing, if no fitting had two such
    // coefficients.
    EXPECT_GT(checked, 0u) << "no fitting has two areas";
}

TEST_F(System, TheHeaderNamesWhatALineGives) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> args;
        int status;
        std::string err;
        // Lines can be computed although the status is bad: a column that is unknown or given
        // twice is reported, and the line is still worked out without it.
        size_t lines;  // computed
    };
    // The start shared by the messages that name a line; each case adds the number and what
    // follows.
    const std::string at = "vantrosk system: standard input:";
    const Case cases[] = {
        {"no code column", "d1,d2,q\n1,2,1\n", {}, kStatusBadValue, at + "1: the header has no code column\n", 0},
        {"no flow column",
         "code,d1,d2\nCNTRCT,1,2\n",
         {},
         kStatusBadValue,
         at + "1: the header has neither a q (flow) nor a v (velocity) column\n",
         0},
        {"a column nobody takes is said and passed over",
         "code,q,d1,d2,dd3\nCNTRCT,1,1,2,9\n",
         {},
         kStatusBadValue,
         at + "1: dd3: is no input of any fitting, nor code, name, q, v or rho; the column is passed over\n",
         1},
        {"a column twice",
         "code,q,d1,d2,d1\nCNTRCT,1,1,2,5\n",
         {},
         kStatusBadValue,
         at + "1: d1: is a column twice; the second is passed over\n",
         1},
        {"blanks around names and values", " code , q ,d1, d2 \n CNTRCT , 1 , 1in , 2 \n", {}, kStatusOk, "", 1},
        {"empty",
         "",
         {},
         kStatusBadValue,
         "vantrosk system: standard input: the file is empty: its first line must name the columns\n",
         0},
        {"a header only", "code,q,d1,d2\n", {}, kStatusOk, "", 0},
        {"no density at all",
         "code,q,d1,d2\nCNTRCT,1,1,2\n",
         {"--density", ""},
         kStatusUsage,
         "vantrosk system: standard input: no density is given: --fluid and --temperature, --density, or a rho "
         "column give one\n",
         0},
        {"a density of each line's own",
         "code,q,rho,d1,d2\nCNTRCT,1,62.4,1,2\nCNTRCT,1,1000kg/m3,1,2\n",
         {"--density", ""},
         kStatusOk,
         "",
         2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"system", "-", "--json"};
        // A case with no args of its own runs with a density of 0.075; the others run with no
        // density option.
        if (c.args.empty()) args.insert(args.end(), {"--density", "0.075"});
        const Ran ran = runLine(args, c.file);
        EXPECT_EQ(ran.status, c.status) << c.name;
        EXPECT_EQ(ran.err, c.err) << c.name;
        // With no output there is nothing to parse, which is right only for a case that expects no
        // line to be computed.
        if (ran.out.empty()) {
            EXPECT_EQ(c.lines, 0u) << c.name;
        } else {
            EXPECT_EQ(Json::parse(ran.out).at("lines").size(), c.lines) << c.name;
        }
    }
}

TEST_F(System, TheFluidIsGivenOnceByItsPropertiesOrItsDensity) {
    const Entry* proprt = findEntry("PROPRT");
    if (!proprt) GTEST_SKIP() << "the catalogue has no PROPRT entry yet";
    const std::string file = "code,q,d1,d2\nCNTRCT,1,1,2\n";
    // Runs one good line with these options and gives the density it was computed with, so each
    // way of naming the fluid is checked through the whole command.
    const auto rhoOf = [&](const std::vector<std::string>& options) {
        std::vector<std::string> args = {"system", "-", "--json"};
        args.insert(args.end(), options.begin(), options.end());
        const Ran ran = runLine(args, file);
        EXPECT_EQ(ran.status, kStatusOk) << ran.err;
        // Without output the result is NAN, which equals nothing, so the comparisons below fail
        // too.
        return ran.out.empty() ? NAN : Json::parse(ran.out).at("lines")[0].at("rho").get<float>();
    };
    const NamedValue air[] = {{"t", 68.0f}, {"fluid", 1.0f}};
    // The expected density comes straight from the PROPRT entry, so the test holds no number for
    // air that could go out of date.
    const float airAt68 = evaluate(*proprt, air).values[outputIndex(*proprt, "density")];
    EXPECT_EQ(rhoOf({"--fluid", "air", "--temperature", "68"}), airAt68);
    // 20 C is 20 * 9 / 5 + 32 = 68 F, the temperature of the line above, and the densities must be
    // equal exactly. A temperature without a unit is taken as F.
    EXPECT_EQ(rhoOf({"--fluid", "air", "--temperature", "20C"}), airAt68);
    EXPECT_EQ(rhoOf({"--fluid", "1", "--temperature", "68F"}), airAt68);
    // One lb/ft3 is 16.01846 kg/m3, so 1.2 kg/m3 is 1.2 / 16.01846 = 0.0749135 lb/ft3.
    EXPECT_FLOAT_EQ(rhoOf({"--density", "1.2kg/m3"}), 0.07491355f);

    struct Case {
        std::vector<std::string> options;
        // How the message starts; what follows it is not compared. The case of density -1 asks
        // only that the command names itself.
        std::string err;
    };
    const Case refused[] = {
        {{"--fluid", "steam", "--temperature", "68"}, "vantrosk system: --fluid: \"steam\" is not one of its choices:"},
        {{"--fluid", "air", "--temperature", "warm"}, "vantrosk system: --temperature: \"warm\" is not a number\n"},
        {{"--fluid", "air"}, "vantrosk system: --fluid requires --temperature"},
        {{"--temperature", "68"}, "vantrosk system: --temperature requires --fluid"},
        {{"--fluid", "air", "--temperature", "68", "--density", "1"}, "vantrosk system: --fluid excludes --density"},
        {{"--density", "-1"}, "vantrosk system: "},
        {{"--density", "1kg"}, "vantrosk system: --density: \"1kg\": kg is not a unit of density (lb/ft3, kg/m3)\n"},
    };
    for (const Case& c : refused) {
        std::vector<std::string> args = {"system", "-"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Ran ran = runLine(args, file);
        // A bad option is a usage error, unlike a bad value within the file. options[1] names the
        // case, so every case needs at least two strings.
        EXPECT_EQ(ran.status, kStatusUsage) << c.options[1];
        EXPECT_EQ(ran.err.substr(0, c.err.size()), c.err) << c.options[1];
        // The file given is good, so an empty output shows that the options are refused before any
        // result is printed.
        EXPECT_EQ(ran.out, "") << c.options[1];
    }
}

TEST_F(System, TheOutputIsTheSameWhateverTheNumberOfThreads) {
    // Many lines of every fitting, and a bad one now and then.
    const bench::SystemFile lines;
    std::string file = lines.header();
    for (size_t n = 0; n < 20000; ++n) {
        lines.appendLine(n, file);
        // This is true for n = 5, 102, 199 and so on up to 19987, which makes 207 bad lines, equal
        // to 20000 / 97 + 1 in whole numbers.
        if (n % 97 == 5) file += "NOSUCH,1\n";
        // Empty lines add no message but move the numbers of all lines after them, so a miscount
        // in one thread's share would show in the messages.
        if (n % 1009 == 7) file += "\n";
    }
    for (Format format : {Format::Table, Format::Csv, Format::Json}) {
        std::string firstOut, firstErr;
        // One worker must come first, as its output and messages are what the other two are
        // compared with.
        for (unsigned workers : {1u, 2u, 7u}) {
            // The options are filled in directly and runSystem is called without the command line,
            // so the number of workers is set exactly.
            SystemOptions options;
            options.file = "-";
            options.format = format;
            options.density = "0.075";
            options.workers = workers;
            std::istringstream in(file);
            std::ostringstream out, err;
            EXPECT_EQ(runSystem(options, in, out, err), kStatusBadValue);
            if (workers == 1) {
                firstOut = out.str();
                firstErr = err.str();
                EXPECT_EQ(linesOf(firstErr).size(), 20000u / 97 + 1);
            } else {
                // Compared inside EXPECT_TRUE, so a failure does not print two outputs of 20000
                // lines each.
                EXPECT_TRUE(out.str() == firstOut) << workers << " threads";
                EXPECT_EQ(err.str(), firstErr) << workers << " threads";
            }
        }
        if (format == Format::Json) {
            const Json parsed = Json::parse(firstOut);
            // All 20000 generated lines are computed, the bad ones between them cost none, and the
            // empty ones are not counted as bad.
            EXPECT_EQ(parsed.at("lines").size(), 20000u);
            EXPECT_EQ(parsed.at("total").at("bad_lines"), 20000 / 97 + 1);
        }
    }
}

TEST_F(System, TheBenchmarksLinesAreAllGood) {
    const bench::SystemFile lines;
    std::string file = lines.header();
    // Every fitting at every variant of its values, and more.
    for (size_t n = 0; n < 40 * bench::fittings().size(); ++n) lines.appendLine(n, file);
    const Ran ran = runLine({"system", "-", "--density", "0.075", "--csv"}, file);
    EXPECT_EQ(ran.status, kStatusOk);
    // A generated line that the command refuses would be named here with its number.
    EXPECT_EQ(ran.err, "");
}

TEST_F(System, AFileThatCannotBeReadIsSaid) {
    const std::string missing = "/nonexistent/system.csv";
    const Ran absent = runLine({"system", missing, "--density", "0.075"});
    // A file that is missing gives the status of a bad value, not that of a usage error.
    EXPECT_EQ(absent.status, kStatusBadValue);
    EXPECT_EQ(absent.err, "vantrosk system: " + missing + ": cannot open it: No such file or directory\n");
    const std::string folder = std::filesystem::temp_directory_path().string();
    // On Linux a directory can be opened for reading and only the read fails, so this reaches the
    // second message, "cannot read it", where the missing file stopped at the opening.
    const Ran directory = runLine({"system", folder, "--density", "0.075"});
    EXPECT_EQ(directory.status, kStatusBadValue);
    EXPECT_EQ(directory.err, "vantrosk system: " + folder + ": cannot read it: Is a directory\n");
}

TEST_F(System, ANamedFileReadsAsStandardInputDoes) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vantrosk-system-test.csv";
    // The stream is a temporary, closed at the end of this statement, so the whole file is written
    // before the command opens it.
    std::ofstream(path) << kFile;
    const Ran named = runLine({"system", path.string(), "--density", "0.075", "--csv"});
    const Ran piped = runLine({"system", "-", "--density", "0.075", "--csv"}, kFile);
    // Removed before the checks, so a failing comparison leaves no file behind.
    std::filesystem::remove(path);
    // The file's name must appear only in the messages, never in the results.
    EXPECT_EQ(named.out, piped.out);
    std::string err = kErrors;
    // Puts the path in place of each "standard input", which is 14 characters long. The loop ends
    // because every pass removes one, so the path must not contain those words itself.
    for (size_t at; (at = err.find("standard input")) != std::string::npos;) err.replace(at, 14, path.string());
    EXPECT_EQ(named.err, err);
}

}  // namespace
}  // namespace vantrosk::cli

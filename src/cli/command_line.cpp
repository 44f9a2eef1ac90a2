/*
 * Turns the arguments of a script command into an options struct and runs the matching command.
 * CLI11 fills one CommandLine with raw text and flags; after the parse, run converts these to
 * enums and calls runList, runDescribe, runCalc or runSystem, whose status it returns. Help goes
 * to the output stream, a parse error to the error stream as one line. The command texts at the
 * top feed the CLI11 subcommands, the word check and the printed summary alike, so a name is
 * spelled in one place.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <vector>

#include "cli/commands.h"
#include "cli/error_lines.h"
#include "cli/output.h"
#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::cli {
namespace {

// The name is both the word isCommand matches and the CLI11 subcommand; the synopsis appears in
// commandsSummary and the description in the command's help.
struct CommandText {
    std::string_view name, synopsis, description;
};

constexpr CommandText kList{"list", "list [--family piping|ductwork]",
                            "Every fitting and calculator of the catalogue: its code, its items in the piping and "
                            "ductwork menus, its title."};
constexpr CommandText kDescribe{"describe", "describe CODE",
                                "One fitting or calculator: its inputs (units, the range its method covers, the value "
                                "used when none is given, choices), its outputs (units, the area a coefficient is "
                                "referred to) and its source."};
constexpr CommandText kCalc{"calc", "calc CODE name=value ... [--json | --csv] [--units us|si]",
                            "Computes one fitting or calculator and shows every number of its result by the "
                            "catalogue's output names, with its warnings."};
constexpr CommandText kSystem{"system",
                              "system FILE|- [--fluid NAME --temperature T | --density RHO] [--json | --csv] "
                              "[--units us|si]",
                              "Reads a system's fittings from a CSV file (- for standard input), one a line, and "
                              "gives each its coefficient, velocity, velocity pressure and pressure drop at the "
                              "line's flow, then the total."};
// The order here is the order of the summary. A new command needs more than a place in this table:
// it must also be added in the constructor of CommandLine and given a branch in run.
constexpr const CommandText* kCommands[] = {&kList, &kDescribe, &kCalc, &kSystem};

// The exit statuses told here are those runCalc and run return, so the text has to change along
// with them.
constexpr std::string_view kCalcFooter =
    "A value may carry a unit: d=300mm, d=12in, e=0.045mm, theta=90deg; a bare\n"
    "number is in the program's unit that `vantrosk describe CODE` shows first\n"
    "(inches, feet of roughness, degrees, ...), whatever --units says, and is\n"
    "read as written (4 is 4). A choice is given by its name or its number\n"
    "(type=flush or type=2); name= alone, or no mention, takes the input's\n"
    "value when none is given. --units chooses the units of the result.\n"
    "\n"
    "Exit status: 0 when computed; 1 for a value that is not good (not a\n"
    "number, a unit of another quantity, outside the input's domain, a required\n"
    "input missing); 2 for a command line it does not take (an unknown option,\n"
    "code or input name, an argument not name=value, a name given twice).\n"
    "\n"
    "Example: vantrosk calc CNTRCT d1=1in d2=50mm theta=30deg --json";

constexpr std::string_view kSystemFooter =
    "The first line names the columns: code, the flow q (or the velocity v in\n"
    "the area the coefficient is referred to), the fittings' inputs by their\n"
    "names, and optionally rho (a line's own density) and name (a label). A\n"
    "cell may carry a unit (12in, 1000cfm, 0.47m3/s, 300gpm, 1.2kg/m3); a bare\n"
    "number is in the program's unit; an empty cell takes the input's value\n"
    "when none is given; a column a line's fitting does not take is passed\n"
    "over for it. Fields follow RFC 4180, each quoted field closed on its line.\n"
    "\n"
    "Each bad line is said on standard error, naming the line and the field;\n"
    "every good line still gets its result. Exit status: 0 when every line was\n"
    "good; 1 when any line, or the file, was not; 2 for options it does not\n"
    "take.\n"
    "\n"
    "Example: vantrosk system ducts.csv --fluid air --temperature 68F";

// Everything the command line can set, read by one CLI11 parse.
struct CommandLine {
    // The constructor gives CLI11 references to the members below. The object must therefore stay
    // where it was built, neither copied nor moved, until the parse is over.
    CommandLine();

    CLI::App app{"Fluid friction loss coefficients for piping and ductwork, for scripts.", "vantrosk"};
    // These point to subcommands that app owns. After the parse they tell which command was given.
    CLI::App* list = nullptr;
    CLI::App* describe = nullptr;
    CLI::App* calc = nullptr;
    CLI::App* system = nullptr;

    ListOptions listOptions;
    DescribeOptions describeOptions;
    CalcOptions calcOptions;
    SystemOptions systemOptions;
    // Raw answers, converted by run once the parse is done. The "us" values stand when --units is
    // not given, and a family that was not given ends as Family::All.
    std::string family, calcUnits = "us", systemUnits = "us";
    bool calcJson = false, calcCsv = false, systemJson = false, systemCsv = false;
};

CLI::App* addCommand(CLI::App& app, const CommandText& text) {
    return app.add_subcommand(std::string(text.name), std::string(text.description));
}

// The options --json, --csv and --units of a command that shows results.
void addFormats(CLI::App& command, bool& json, bool& csv, std::string& units) {
    CLI::Option* asJson = command.add_flag("--json", json, "Write the result as JSON");
    CLI::Option* asCsv = command.add_flag("--csv", csv, "Write the result as CSV");
    // Giving both flags is a parse error, so formatOf does not have to settle which one wins.
    asJson->excludes(asCsv);
    command.add_option("--units", units, "The units of the result: us, the program's own (the default), or si")
        ->check(CLI::IsMember({"us", "si"}));
}

// --fluid's help, naming the fluids of the PROPRT calculator.
std::string fluidHelp() {
    // The names are read from the catalogue, so the help follows any change to the calculator's
    // choices. If the entry or its fluid input is not found, the plain sentence is returned
    // without a list.
    std::string help = "The fluid of every line without a rho, by its name in the PROPRT calculator";
    const Entry* proprt = findEntry("PROPRT");
    const int fluid = proprt ? inputIndex(*proprt, "fluid") : -1;
    if (fluid < 0) return help;
    help += " (";
    for (const Choice& choice : proprt->inputs[fluid].choices) {
        // The text ends in '(' only before the first name, so the comma goes between names and not
        // in front of them.
        if (help.back() != '(') help += ", ";
        help += choice.name;
    }
    return help + ")";
}

CommandLine::CommandLine() {
    // Exactly one subcommand must be given. The end of run relies on this when it takes the last
    // command without a test.
    app.require_subcommand(1, 1);

    list = addCommand(app, kList);
    list->add_option("--family", family, "Only the entries of the piping or the ductwork menu")
        ->check(CLI::IsMember({"piping", "ductwork"}));

    describe = addCommand(app, kDescribe);
    describe->add_option("CODE", describeOptions.code, "The code of a fitting or calculator, as list shows it")
        ->required();

    calc = addCommand(app, kCalc);
    calc->add_option("CODE", calcOptions.code, "The code of a fitting or calculator")->required();
    // Not marked as required, so a bare CODE passes the parse and runCalc works with no values
    // given.
    calc->add_option("values", calcOptions.values, "Its inputs as name=value, by the names describe shows");
    addFormats(*calc, calcJson, calcCsv, calcUnits);
    calc->footer(std::string(kCalcFooter));

    system = addCommand(app, kSystem);
    system->add_option("FILE", systemOptions.file, "The CSV file of the system's fittings, or - for standard input")
        ->required();
    addFormats(*system, systemJson, systemCsv, systemUnits);
    CLI::Option* fluid = system->add_option("--fluid", systemOptions.fluid, fluidHelp());
    CLI::Option* temperature = system->add_option(
        "--temperature", systemOptions.temperature,
        "The fluid's temperature (68F, 20C; bare in " + std::string(unitsOf(Quantity::Temperature).us) + ")");
    CLI::Option* density = system->add_option(
        "--density", systemOptions.density,
        "The density of every line without a rho (bare in " + std::string(unitsOf(Quantity::Density).us) + ")");
    // Fluid and temperature must come together, and a fluid rules out a density. A temperature
    // beside a density fails too, because it needs the fluid. Giving none of the three passes the
    // parse.
    fluid->needs(temperature);
    temperature->needs(fluid);
    fluid->excludes(density);
    system->footer(std::string(kSystemFooter));
}

Format formatOf(bool json, bool csv) { return json ? Format::Json : csv ? Format::Csv : Format::Table; }

// A second unitsOf, beside the one that takes a Quantity. Whatever is not "si" counts as us, which
// is enough because the IsMember check has already refused other words.
UnitSystem unitsOf(const std::string& units) { return units == "si" ? UnitSystem::Si : UnitSystem::Us; }

}  // namespace

// The match is exact and case-sensitive, so an option such as --help is not a command.
bool isCommand(std::string_view word) {
    return std::any_of(std::begin(kCommands), std::end(kCommands),
                       [word](const CommandText* c) { return c->name == word; });
}

std::string commandsSummary() {
    std::string summary = "Commands, for scripts (each with its own --help):\n";
    for (const CommandText* c : kCommands) summary.append("  vantrosk ").append(c->synopsis).append("\n");
    return summary;
}

// The first argument must be the command word, not the program's name, and args must not be empty:
// the error branch reads args[0].
int run(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err) {
    CommandLine line;
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // In CLI11 CallForHelp is itself a kind of ParseError, so its handler has to stand first;
        // otherwise --help would end as a usage error.
        line.app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        Output text(*out.rdbuf());
        // Called on the top app, help() gives the text of the subcommand that was parsed,
        // including its footer.
        text.put(line.app.help());
        text.flush();
        return kStatusOk;
    } catch (const CLI::ParseError& error) {
        Output text(*out.rdbuf());
        std::string what = error.what();
        // Line breaks inside the CLI11 message become blanks, so that the error stays on one line.
        std::replace(what.begin(), what.end(), '\n', ' ');
        const std::string command(args[0]);
        ErrorLines(err, text, "vantrosk " + command + ": ").say(what + " (see vantrosk " + command + " --help)");
        return kStatusUsage;
    }
    if (line.list->parsed()) {
        line.listOptions.family = line.family == "piping"     ? Family::Piping
                                  : line.family == "ductwork" ? Family::Ductwork
                                                              : Family::All;
        return runList(line.listOptions, out);
    }
    if (line.describe->parsed()) return runDescribe(line.describeOptions, out, err);
    if (line.calc->parsed()) {
        line.calcOptions.format = formatOf(line.calcJson, line.calcCsv);
        line.calcOptions.units = unitsOf(line.calcUnits);
        return runCalc(line.calcOptions, out, err);
    }
    // Only system is left here, since the other three commands have returned. A command added
    // without its own branch above would wrongly run as system.
    line.systemOptions.format = formatOf(line.systemJson, line.systemCsv);
    line.systemOptions.units = unitsOf(line.systemUnits);
    // Of the four commands only this one is handed the input stream, for a FILE given as "-".
    return runSystem(line.systemOptions, in, out, err);
}

}  // namespace vantrosk::cli

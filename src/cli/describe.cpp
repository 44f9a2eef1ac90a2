// list and describe: the catalogue as text, every word of it read from the
// catalogue and its units table.
#include <cmath>
#include <ostream>
#include <set>

#include "cli/commands.h"
#include "cli/error_lines.h"
#include "cli/output.h"
#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::cli {
namespace {

// An item number of 0 or less means the entry is not in that menu.
std::string item(int32_t number) { return number > 0 ? std::to_string(number) : "-"; }

// A negative coefficient marks a calculator; for a fitting it is the index of the output that
// holds the coefficient, as runDescribe() uses it.
bool isCalculator(const Entry& entry) { return entry.coefficient < 0; }

// The two families are not exclusive: an entry with both item numbers is listed under either. All
// also keeps an entry that has neither.
bool inFamily(const Entry& entry, Family family) {
    switch (family) {
        case Family::Piping: return entry.pipingItem > 0;
        case Family::Ductwork: return entry.ductItem > 0;
        case Family::All: break;
    }
    return true;
}

// Where the entry stands in the dialogue's menus.
std::string menus(const Entry& entry) {
    std::string where = isCalculator(entry) ? "a calculator" : "a fitting";
    if (entry.pipingItem > 0) where += ", piping item " + std::to_string(entry.pipingItem);
    if (entry.ductItem > 0) where += ", ductwork item " + std::to_string(entry.ductItem);
    return where;
}

std::string_view domainWords(Domain domain) {
    switch (domain) {
        case Domain::Positive: return "above 0";
        case Domain::NonNegative: return "0 or more";
        case Domain::Finite: return "any number";
        case Domain::Fraction: return "above 0, at most 1";
        case Domain::Choice: break;
    }
    return "one of its choices";
}

// The range the method covers, in words; "all" when it is the whole domain.
std::string rangeWords(const InputSpec& in) {
    // Choices are listed on rows of their own, so they need no range here.
    if (in.domain == Domain::Choice) return "";
    const float bottom = in.domain == Domain::Finite ? -INFINITY : 0.0f;
    const float top = in.domain == Domain::Fraction ? 1.0f : INFINITY;
    // The limits are compared with those of the domain, so the same numbers can read differently:
    // 0 to 1 is "all" for a Fraction but "0 to 1" for a Finite input. The order of tests matters:
    // once the whole domain is ruled out, an infinite top means only the bottom limits, and a
    // bottom at the domain's own means only the top does.
    if (in.lo <= bottom && in.hi >= top) return "all";
    if (std::isinf(in.hi)) return numberText(in.lo) + " or more";
    if (in.lo <= bottom) return "up to " + numberText(in.hi);
    return numberText(in.lo) + " to " + numberText(in.hi);
}

std::string units(const QuantityUnits& units) {
    std::string all;
    for (const UnitScale& unit : units.units) {
        if (!all.empty()) all += ", ";
        all += unit.symbol;
    }
    return all;
}

}  // namespace

// The heading row is added before any entry is tested, so a family with no entries still gives a
// table and status 0.
int runList(const ListOptions& options, std::ostream& out) {
    Output text(*out.rdbuf());
    TextTable table;
    table.add({"code", "kind", "piping", "ductwork", "title"});
    for (const Entry& entry : catalogue()) {
        if (!inFamily(entry, options.family)) continue;
        table.add({std::string(entry.code), isCalculator(entry) ? "calculator" : "fitting", item(entry.pipingItem),
                   item(entry.ductItem), std::string(entry.title)});
    }
    table.write(text);
    text.flush();
    return kStatusOk;
}

// Looks the code up before writing anything, so an unknown code gives only the error line and the
// usage status. A known one is described in order: heading, inputs, outputs, then the units its
// inputs accept.
int runDescribe(const DescribeOptions& options, std::ostream& out, std::ostream& err) {
    Output text(*out.rdbuf());
    const Entry* entry = findEntry(options.code);
    if (!entry) {
        ErrorLines(err, text, "vantrosk describe: ")
            .say("no fitting or calculator has the code '" + options.code + "' (vantrosk list shows them)");
        return kStatusUsage;
    }
    text.put(entry->code).put("  ").put(entry->title).put('\n');
    text.put("  ").put(menus(*entry)).put('\n');
    text.put("  source: ").put(entry->source).put('\n');
    text.put("  method: ").put(entry->method).put('\n');
    // The test also guards the index: a calculator's negative coefficient must not reach
    // `outputs`.
    if (!isCalculator(*entry)) {
        text.put("  its coefficient: ").put(entry->outputs[entry->coefficient].name).put('\n');
    }

    text.put("\ninputs (a bare number is in the unit shown; another unit may follow it, as 300mm):\n");
    TextTable inputs;
    inputs.add({"name", "unit", "SI", "domain", "covers", "when not given", "title"});
    // A set, so a quantity shared by several inputs gets one row in the last table, in the order
    // of Quantity's values rather than of the inputs.
    std::set<Quantity> quantities;
    for (const InputSpec& in : entry->inputs) {
        const QuantityUnits& u = unitsOf(in.quantity);
        // Inputs picked from choices, and quantities with no US unit symbol, have no units to
        // offer in that table.
        if (in.choices.empty() && !u.us.empty()) quantities.insert(in.quantity);
        std::string fallback = in.required() ? "required" : numberText(in.fallback);
        for (const Choice& choice : in.choices) {
            // A default that matches a choice is shown by the choice's name instead of its number.
            // The choice's value is cast because the default is held as a float.
            if (!in.required() && static_cast<float>(choice.value) == in.fallback) fallback = choice.name;
        }
        inputs.add({std::string(in.name), std::string(u.us), std::string(u.si), std::string(domainWords(in.domain)),
                    rangeWords(in), fallback, std::string(in.title)});
        // Each choice gets a row under its input, with name, unit, SI and domain left blank and
        // its number and name in the "covers" column.
        for (const Choice& choice : in.choices) {
            inputs.add({"", "", "", "", std::to_string(choice.value) + " " + std::string(choice.name), "",
                        std::string(choice.title)});
        }
    }
    inputs.write(text, "  ");

    text.put("\noutputs:\n");
    TextTable outputs;
    outputs.add({"name", "unit", "SI", "referred to", "title"});
    for (const OutputSpec& o : entry->outputs) {
        const QuantityUnits& u = unitsOf(o.quantity);
        outputs.add({std::string(o.name), std::string(u.us), std::string(u.si), std::string(o.referredTo),
                     std::string(o.title)});
    }
    outputs.write(text, "  ");

    // With no quantity collected, the heading is left out as well as the table.
    if (!quantities.empty()) {
        text.put("\nunits a value may be written in:\n");
        TextTable written;
        for (Quantity q : quantities) written.add({std::string(unitsOf(q).name), units(unitsOf(q))});
        written.write(text, "  ");
    }
    text.flush();
    return kStatusOk;
}

}  // namespace vantrosk::cli

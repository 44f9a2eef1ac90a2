// calc: one fitting or calculator from name=value arguments, every number of
// its result by the catalogue's output names, with its warnings.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "cli/commands.h"
#include "cli/error_lines.h"
#include "cli/json.h"
#include "cli/output.h"
#include "cli/values.h"
#include "cli/warnings.h"
#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::cli {
namespace {

std::string inputNames(const Entry& entry) {
    std::string names;
    for (const InputSpec& in : entry.inputs) {
        if (!names.empty()) names += ", ";
        names += in.name;
    }
    return names;
}

// The table, CSV and JSON writers all take their numbers from here, so they agree on units. The
// index i serves both entry.outputs and result.values, which must therefore keep the same order.
float shown(const CalcOptions& options, const Entry& entry, const Evaluation& result, size_t i) {
    return shownIn(options.units, entry.outputs[i].quantity, result.values[i]);
}

void writeTable(const CalcOptions& options, const Entry& entry, const Evaluation& result, Output& out) {
    out.put(entry.code).put("  ").put(entry.title).put('\n');
    TextTable table;
    for (size_t i = 0; i < entry.outputs.size(); ++i) {
        const OutputSpec& o = entry.outputs[i];
        const float value = shown(options, entry, result, i);
        // A value the result leaves unset (a trial not given) is no number.
        table.add({std::string(o.name), std::isnan(value) ? "-" : numberText(value),
                   std::string(symbolIn(options.units, o.quantity)), std::string(o.title)});
    }
    table.write(out, "  ");
    for (const std::string& warning : warningsOf(result.reports)) out.put("warning: ").put(warning).put('\n');
}

// Writes one header and one record. An unset value leaves its field empty but keeps its comma, so
// the columns still line up. The warnings share the last field, which is present even when there
// are none.
void writeCsv(const CalcOptions& options, const Entry& entry, const Evaluation& result, Output& out) {
    for (const OutputSpec& o : entry.outputs) out.csvField(o.name).put(',');
    out.put("warnings\n");
    for (size_t i = 0; i < entry.outputs.size(); ++i) {
        const float value = shown(options, entry, result, i);
        if (!std::isnan(value)) out.number(value);
        out.put(',');
    }
    out.csvField(joined(warningsOf(result.reports))).put('\n');
}

// The outputs are keyed by name beside the key "warnings", which is set last; an output of that
// name would be overwritten.
void writeJson(const CalcOptions& options, const Entry& entry, const Evaluation& result, Output& out) {
    Json object = Json::object();
    for (size_t i = 0; i < entry.outputs.size(); ++i) {
        object[std::string(entry.outputs[i].name)] = shown(options, entry, result, i);
    }
    object["warnings"] = warningsOf(result.reports);
    out.put(object.dump()).put('\n');
}

}  // namespace

// Works in stages: the code, the shape of the arguments, their values, the computation. The two
// argument stages go through every argument before giving up, so one run shows all the mistakes of
// that stage. A bad shape ends with the usage status, a bad value or a refused computation with
// the bad-value status. The result is written only after all of them have passed.
int runCalc(const CalcOptions& options, std::ostream& out, std::ostream& err) {
    Output text(*out.rdbuf());
    ErrorLines errors(err, text, "vantrosk calc: ");
    const Entry* entry = findEntry(options.code);
    if (!entry) {
        errors.say("no fitting or calculator has the code '" + options.code + "' (vantrosk list shows them)");
        return kStatusUsage;
    }

    // The command's shape first: each argument name=value, each name an
    // input of the entry, none twice.
    std::string_view texts[kMaxInputs];
    bool given[kMaxInputs] = {};
    for (const std::string& argument : options.values) {
        // The split is at the first '=', so any later one belongs to the value and is left for
        // readValue to judge.
        const size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            errors.say("'" + argument + "' is not name=value");
            continue;
        }
        const std::string_view name = trimmed(std::string_view(argument).substr(0, equals));
        const int i = inputIndex(*entry, name);
        if (i < 0) {
            errors.say(name,
                       "not an input of " + std::string(entry->code) + " (its inputs: " + inputNames(*entry) + ")");
        } else if (given[i]) {
            errors.say(name, "given twice");
        } else {
            given[i] = true;
            // This is a view into the argument string, not a copy; it stays valid because options
            // is not changed during the call.
            texts[i] = std::string_view(argument).substr(equals + 1);
        }
    }
    if (errors.count() > 0) return kStatusUsage;

    // Then the values: one that is left empty takes the input's fallback.
    float values[kMaxInputs];
    // NaN marks an input without a value, whether it was never named or was written as name= with
    // nothing after it. A 0 could not serve, since it is a number that can be entered.
    std::fill_n(values, kMaxInputs, NAN);
    for (size_t i = 0; i < entry->inputs.size(); ++i) {
        if (!given[i]) continue;
        const InputSpec& spec = entry->inputs[i];
        const ValueRead read = readValue(spec, texts[i]);
        if (read.status == ValueRead::Status::Value) {
            values[i] = read.value;
        } else if (read.status != ValueRead::Status::Empty) {
            errors.say(spec.name, whyNotAValue(spec, texts[i]));
        }
    }
    if (errors.count() > 0) return kStatusBadValue;

    // The span covers just this entry's inputs, in the entry's own order, and leaves out the
    // unused tail of the array.
    const Evaluation result = evaluate(*entry, std::span<const float>(values, entry->inputs.size()));
    // Values that each read well may still be refused here, so the reports of the evaluation are
    // the last source of errors.
    if (!result.ok()) {
        errors.sayErrors(result.reports);
        return kStatusBadValue;
    }
    switch (options.format) {
        case Format::Table: writeTable(options, *entry, result, text); break;
        case Format::Csv: writeCsv(options, *entry, result, text); break;
        case Format::Json: writeJson(options, *entry, result, text); break;
    }
    text.flush();
    return kStatusOk;
}

}  // namespace vantrosk::cli

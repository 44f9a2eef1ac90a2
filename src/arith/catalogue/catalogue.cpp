/*
 * Gathers the entries of the three families into one sorted table and computes any of them through
 * a common interface. Named values are first put into input order, then take the same path as
 * positional ones, where gaps are filled with fallbacks before the entry's own function runs.
 * Lookups return pointers into the table, which lasts for the whole run.
 */
#include "vantrosk/catalogue/catalogue.h"

#include <algorithm>
#include <cmath>

#include "vantrosk/detail/entries.h"

namespace vantrosk {
namespace {

using namespace detail;

constexpr size_t kEntryCount = 64;  // room for every code

// Where an entry stands: the piping menu's fittings in its order, then the
// ductwork fittings that are not also piping items, then the calculators.
int rank(const Entry& e) {
    // The offsets keep the groups apart while menu items stay below 100: piping item 7 ranks 7, a
    // duct-only item 5 ranks 105 and calculator 23 ranks 223. A fitting on both menus goes by its
    // piping item.
    const bool calculator = e.coefficient < 0;
    if (calculator) return 200 + e.pipingItem;
    return e.pipingItem > 0 ? e.pipingItem : 100 + e.ductItem;
}

struct Table {
    Entry entries[kEntryCount];
    size_t count = 0;
};

// Made once, on first use, from the families' lists.
const Table& table() {
    // Initialization of a local static runs once even when several threads arrive together, and
    // the table is const afterwards.
    static const Table t = [] {
        Table made;
        for (auto list : {pipingEntries(), ductEntries(), calculatorEntries()}) {
            for (const Entry* e : list) made.entries[made.count++] = *e;
        }
        std::stable_sort(made.entries, made.entries + made.count,
                         [](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
        return made;
    }();
    return t;
}

Report invalid(const Entry& entry, std::string_view input, std::string_view what, float x) {
    return Report{.kind = Report::Kind::InvalidInput, .unit = entry.code, .input = input, .what = what, .x = x};
}

}  // namespace

Evaluation detail::outputs(const Reports& reports, std::initializer_list<float> values) {
    Evaluation e;
    e.reports = reports;
    // A failed computation keeps its count of values but each becomes NaN, so no partial figure
    // passes for a result.
    const bool ok = reports.ok();
    for (float v : values) {
        if (e.count < kMaxOutputs) e.values[e.count++] = ok ? v : NAN;
    }
    return e;
}

std::span<const Entry> catalogue() { return {table().entries, table().count}; }

const Entry* findEntry(std::string_view code) {
    for (const Entry& entry : catalogue()) {
        // The match is exact, including upper and lower case.
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

int inputIndex(const Entry& entry, std::string_view name) {
    for (size_t i = 0; i < entry.inputs.size(); ++i) {
        if (entry.inputs[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int outputIndex(const Entry& entry, std::string_view name) {
    for (size_t i = 0; i < entry.outputs.size(); ++i) {
        if (entry.outputs[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Evaluation evaluate(const Entry& entry, std::span<const float> values) {
    float given[kMaxInputs];
    Reports missing;
    for (size_t i = 0; i < entry.inputs.size(); ++i) {
        const InputSpec& spec = entry.inputs[i];
        // The size is tested before the value is read, so a short list is allowed; NaN stands for
        // not given.
        given[i] = i < values.size() && !std::isnan(values[i]) ? values[i] : spec.fallback;
        // Still NaN here means there was no fallback. The loop goes on, so one call names every
        // missing input.
        if (std::isnan(given[i])) missing.add(invalid(entry, spec.name, "must be given", given[i]));
    }
    if (!missing.empty()) {
        Evaluation e;
        e.reports = missing;
        return e;
    }
    // The entry's function can index its values without a size check, since it receives one per
    // input.
    return entry.compute({given, entry.inputs.size()});
}

Evaluation evaluate(const Entry& entry, std::span<const NamedValue> values) {
    float ordered[kMaxInputs];
    // Inputs not named stay NaN and get their fallbacks later: PROPRT with only fluid = 2 is
    // computed at t = 60.
    std::fill_n(ordered, kMaxInputs, NAN);
    bool seen[kMaxInputs] = {};
    Reports wrong;
    for (const NamedValue& v : values) {
        const int i = inputIndex(entry, v.name);
        if (i < 0) {
            // Must come before seen[i] is read, as i is -1 here.
            wrong.add(invalid(entry, v.name, "is not an input of this fitting", v.value));
        } else if (seen[i]) {
            wrong.add(invalid(entry, v.name, "is given twice", v.value));
        } else {
            // A separate flag, because a value of NaN would not show that the name was already
            // used.
            seen[i] = true;
            ordered[i] = v.value;
        }
    }
    if (!wrong.empty()) {
        Evaluation e;
        e.reports = wrong;
        return e;
    }
    return evaluate(entry, std::span<const float>(ordered, entry.inputs.size()));
}

}  // namespace vantrosk

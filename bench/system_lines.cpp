#include "system_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrosk::bench {
namespace {

// A value in a unit of the quantity: bare in the program's unit on even
// variants, in the quantity's other units in turn otherwise.
std::string cell(Quantity quantity, float value, size_t variant) {
    const QuantityUnits& units = unitsOf(quantity);
    char text[64];
    if (variant % 2 == 0 || units.units.size() < 2) {
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        return text;
    }
    const UnitScale& unit = units.units[1 + (variant / 2) % (units.units.size() - 1)];
    std::snprintf(text, sizeof text, "%.6g%.*s", (value - unit.offset) / unit.scale,
                  static_cast<int>(unit.symbol.size()), unit.symbol.data());
    return text;
}

}  // namespace

std::vector<const Entry*> fittings() {
    std::vector<const Entry*> all;
    for (const Entry& entry : catalogue()) {
        if (entry.coefficient >= 0) all.push_back(&entry);
    }
    return all;
}

std::vector<float> sampleValues(const Entry& entry, size_t variant) {
    std::vector<float> values(entry.inputs.size(), NAN);
    const float scale = 1.0f + 0.25f * static_cast<float>(variant % 7);
    float size = 1.0f;
    for (size_t i = 0; i < entry.inputs.size(); ++i) {
        const InputSpec& in = entry.inputs[i];
        if (!in.choices.empty()) {
            values[i] = static_cast<float>(in.choices[variant % in.choices.size()].value);
        } else if (in.required() && std::isfinite(in.hi)) {
            const float fraction = 0.25f + 0.5f * static_cast<float>(variant % 5) / 4.0f;
            values[i] = std::max(in.lo, 0.0f) + (in.hi - std::max(in.lo, 0.0f)) * fraction;
        } else if (in.required()) {
            values[i] = std::max(size++ * scale, in.lo);
        }
    }
    return values;
}

SystemFile::SystemFile() : fittings_(fittings()) {
    for (const Entry* fitting : fittings_) {
        for (const InputSpec& in : fitting->inputs) {
            if (std::find(inputs_.begin(), inputs_.end(), in.name) == inputs_.end()) inputs_.emplace_back(in.name);
        }
    }
}

std::string SystemFile::header() const {
    std::string text = "code,q,rho";
    for (const std::string& input : inputs_) text.append(",").append(input);
    return text + "\n";
}

void SystemFile::appendLine(size_t n, std::string& text) const {
    const Entry& fitting = *fittings_[n % fittings_.size()];
    const size_t variant = n / fittings_.size();
    const std::vector<float> values = sampleValues(fitting, variant);
    text.append(fitting.code).append(",");
    text.append(cell(Quantity::Flow, 0.1f * static_cast<float>(1 + n % 5), n)).append(",");
    // One line in ten gives its own density (of air, in turn in each unit).
    if (n % 10 == 3) text.append(cell(Quantity::Density, 0.075f, n / 10));
    for (const std::string& input : inputs_) {
        text.append(",");
        const int i = inputIndex(fitting, input);
        if (i < 0 || std::isnan(values[i])) continue;
        const InputSpec& spec = fitting.inputs[i];
        text.append(spec.choices.empty() ? cell(spec.quantity, values[i], n)
                                         : std::to_string(static_cast<int>(values[i])));
    }
    text.append("\n");
}

}  // namespace vantrosk::bench

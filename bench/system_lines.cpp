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

namespace {

// A typical magnitude of a quantity, where 1 in its unit is not one.
float typical(Quantity quantity) {
    switch (quantity) {
        case Quantity::Temperature: return 68.0f;
        case Quantity::Angle: return 30.0f;
        case Quantity::Density: return 62.4f;
        case Quantity::Velocity: return 10.0f;
        default: return 1.0f;
    }
}

// One try at values: choices from `first` on, sizes growing by `ratio`.
std::vector<float> tryValues(const Entry& entry, size_t first, float scale, float ratio) {
    std::vector<float> values(entry.inputs.size(), NAN);
    float size = scale;
    for (size_t i = 0; i < entry.inputs.size(); ++i) {
        const InputSpec& in = entry.inputs[i];
        if (!in.choices.empty()) {
            values[i] = static_cast<float>(in.choices[(first + i) % in.choices.size()].value);
        } else if (in.required() && std::isfinite(in.lo) && std::isfinite(in.hi)) {
            values[i] = in.lo + (in.hi - in.lo) * (0.25f + 0.125f * static_cast<float>(first % 5));
        } else if (in.required()) {
            values[i] = std::max(size * typical(in.quantity), in.lo);
            size *= ratio;
        }
    }
    return values;
}

}  // namespace

std::vector<float> sampleValues(const Entry& entry, size_t variant) {
    const float scale = 1.0f + 0.25f * static_cast<float>(variant % 7);
    // The first of a few tries that computes: some choices refuse some
    // proportions (a bar across a circular duct blocks too much of it).
    for (size_t attempt = 0; attempt < 12; ++attempt) {
        const std::vector<float> values =
            tryValues(entry, variant + attempt, scale, 2.0f + static_cast<float>(attempt / 4));
        if (evaluate(entry, values).ok()) return values;
    }
    return tryValues(entry, variant, scale, 2.0f);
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

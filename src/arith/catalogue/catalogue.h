// The catalogue: one description of every fitting and calculator, the one
// place front ends read for codes, titles, sources, inputs (name, unit,
// domain, range, the value used when none is given, choices) and outputs
// (name, unit, the area a coefficient is referred to), and one generic way
// to compute any of them from values in its inputs' order or by name.
//
// Values are in the program's units, the quantity's `us` unit of
// catalogue/units.h (inches, feet of roughness, degrees, ...); fromSI() and
// findUnit() convert from others.
//
// Units: values in the program's units of each input's and output's Quantity.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "vantrosk/catalogue/units.h"
#include "vantrosk/core/reports.h"

namespace vantrosk {

// One option of a choice input: its name, the number the fitting takes for
// it (which is also the dialogue's answer), and a title.
struct Choice {
    std::string_view name;  // "parallel"
    int32_t value;
    std::string_view title;  // "parallel blades"
};

// The values an input may take at all; outside them it is an invalid input.
enum class Domain : uint8_t {
    Positive,     // a finite number above 0: a size
    NonNegative,  // a finite number, 0 or more: an angle, a radius, a Reynolds number
    Finite,       // any finite number
    Fraction,     // above 0 and at most 1: an open-area ratio
    Choice,       // one of the input's choices
};

struct InputSpec {
    std::string_view name;   // "d1": the dialogue's label in lower case
    std::string_view title;  // "smaller inside diameter"
    Quantity quantity;
    Domain domain;
    // The range the fitting's method covers: a value of the domain outside
    // it is worked out at the nearer end, with a Held warning. Infinite ends
    // when the method takes any value of the domain.
    float lo, hi;
    // The value used when none is given; NaN when one must be given.
    float fallback;
    std::span<const Choice> choices = {};

    bool required() const { return fallback != fallback; }
};

struct OutputSpec {
    std::string_view name;   // "Kt1": the dialogue's label, as an identifier ("a1_a2" for a1/a2)
    std::string_view title;  // "loss coefficient referred to d1"
    Quantity quantity;
    // A loss coefficient: the name of the output that holds the area (in2)
    // it is referred to; empty for every other output.
    std::string_view referredTo = {};
};

inline constexpr int kMaxInputs = 12;
inline constexpr int kMaxOutputs = 40;

// What a computation of an entry gives: its outputs in the entry's order,
// in the program's units, and its reports.
struct Evaluation {
    float values[kMaxOutputs];  // the first `count` are set
    int count = 0;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

struct Entry {
    std::string_view code;  // "CNTRCT"
    int32_t pipingItem;     // its item in the piping menu, 0 when not there
    int32_t ductItem;       // its item in the ductwork menu, 0 when not there
    std::string_view title;
    std::string_view source;  // the published reference
    std::span<const InputSpec> inputs;
    std::span<const OutputSpec> outputs;
    int32_t coefficient;  // the output a plain call gives (its coefficient); -1 for a calculator
    // Computes the entry from one value per input, in their order, each
    // given; the fitting checks them itself.
    Evaluation (*compute)(std::span<const float> values);
    // A name for the fitting as an identifier, in lower case with
    // underscores ("gate_valve", "bend_circular"): what bindings to other
    // languages call it.
    std::string_view name = {};
    // How the coefficient is worked out: the formula, or the chart it is
    // read from and against what.
    std::string_view method = {};
};

// Every fitting and calculator, in the order of the piping menu, then the
// ductwork fittings that are not also piping items.
std::span<const Entry> catalogue();

// The entry of a code, or nullptr.
const Entry* findEntry(std::string_view code);

// The position of an input or output by name, or -1.
int inputIndex(const Entry& entry, std::string_view name);
int outputIndex(const Entry& entry, std::string_view name);

// Computes an entry from values in its inputs' order (a NaN takes the
// input's fallback; a required input left NaN is an invalid input). Fewer
// values than inputs leave the rest NaN.
Evaluation evaluate(const Entry& entry, std::span<const float> values);

struct NamedValue {
    std::string_view name;
    float value;
};

// Computes an entry from named values; a name that is not one of its inputs
// is an invalid input, as is a name given twice.
Evaluation evaluate(const Entry& entry, std::span<const NamedValue> values);

}  // namespace vantrosk

// What the fittings and calculators of every family take alike: the
// unbounded end of a range, the roughness input, the floor of a value that
// cannot be 0; an entry's coefficient by name, and the computation of an
// entry with a choice among its inputs.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/core/values.h"
#include "vantrosk/detail/checks.h"

namespace vantrosk::detail {

// The end of a range a method does not bound.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

inline constexpr InputSpec kRoughnessInput{
    "e", "absolute roughness", Quantity::Roughness, Domain::Finite, -kUnbounded, kUnbounded, 0.00015f};

// A roughness of exactly 0 is worked out as 0.000001.
inline float workedRoughness(float e) { return e == 0.0f ? kTiny : e; }

// A flow, pressure drop, density or diameter below 0.000001 is worked out
// at 0.000001.
inline float raisedToTiny(float value) { return value < kTiny ? kTiny : value; }

// The position of the output of this name, or -1: an entry's plain
// coefficient, named.
constexpr int32_t outputNamed(std::span<const OutputSpec> outputs, std::string_view name) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

// Computes an entry whose input `spec` is a choice given as `value`:
// `compute` takes the option's number, or 0 (which names none of the
// piping fittings' options) when the value is none of them, so that the
// fitting reports it by name with the rest of its inputs; that report then
// tells the value given.
template <class Compute>
Evaluation withChoice(const InputSpec& spec, float value, Compute compute) {
    if (withinDomain(spec, value)) return compute(static_cast<int32_t>(value));
    Evaluation e = compute(0);
    Reports told;
    for (Report report : e.reports) {
        if (report.kind == Report::Kind::InvalidInput && report.input == spec.name) report.x = value;
        told.add(report);
    }
    e.reports = told;
    return e;
}

}  // namespace vantrosk::detail

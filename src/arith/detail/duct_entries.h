// What the catalogue entries of the ductwork fittings share: the inputs that
// recur (the roughness, the cross-section choice and two passages) and the
// step their adapters take before a choice's value becomes an enum.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/core/reports.h"

namespace vantrosk::detail {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

inline constexpr InputSpec kRoughnessInput{
    "e", "absolute roughness", Quantity::Roughness, Domain::Finite, -kUnbounded, kUnbounded, 0.00015f};

inline constexpr Choice kSectionChoices[] = {
    {"circular", 1, "circular crossection: diameters, no widths"},
    {"rectangular", 2, "rectangular (or mixed circular) crossection: each width of 0.000001 or less a circle"},
};

// The cross-section choice, circular unless told otherwise.
inline constexpr InputSpec kSectionInput{"section", "cross-section", Quantity::Choice, Domain::Choice, 1.0f, 2.0f,
                                         1.0f,      kSectionChoices};

// Passage 1, the smaller, and passage 2, the larger, each a diameter or a
// depth and width; a width of 0 (or up to 0.000001) makes it circular.
inline constexpr InputSpec kPassageInputs[] = {
    {"d1", "smaller passage: depth, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"w1", "smaller passage: width (0 if circular)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
    {"d2", "larger passage: depth, or diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN},
    {"w2", "larger passage: width (0 if circular)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
};

// The position of the output of this name: an entry's plain-call
// coefficient by name. A name of no output does not compile.
consteval int32_t outputNamed(std::span<const OutputSpec> outputs, std::string_view name) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i].name == name) return static_cast<int32_t>(i);
    }
    throw "no output of this name";
}

// Checks the choice inputs among values (one per input) before an adapter
// casts them to the fitting's enums: a value that is none of its choices
// (1.5, an infinity) is reported under unit. True when all are choices.
bool choicesGiven(Reports& reports, std::string_view unit, std::span<const InputSpec> inputs,
                  std::span<const float> values);

// The evaluation of an entry whose inputs were refused: `count` outputs, all
// NaN, and the reports.
Evaluation refused(const Reports& reports, size_t count);

}  // namespace vantrosk::detail

// What the valves with a seat share inside the library: the limits they
// apply to their inputs, the friction at the seat, the valve and the pipe,
// the referral to the valve and the pipe, the overflow check, and their
// descriptions in the catalogue.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "vantrosk/catalogue/catalogue.h"
#include "vantrosk/detail/associated_pipe.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/piping/seated_valve.h"

namespace vantrosk::detail {

// A seat equal to the valve's diameter, or of 0.01 in or less, is a full
// bore: the seat is then the valve's own diameter, with no transition.
inline bool fullBore(float d1, float d2) { return d1 == d2 || d1 <= 0.01f; }

// A valve's L/D is at least 0.000001: none at all gives a coefficient near 0.
inline float limitValveLD(float LD) { return LD < kTiny ? kTiny : LD; }

// The inputs as every seated valve works them out: a full bore's seat as the
// valve, no pipe as the valve, the L/D at least 0.000001, a roughness of 0
// as 0.000001.
inline SeatedValveInputs workedValve(const SeatedValveInputs& in) {
    return {.LD = limitValveLD(in.LD),
            .d1 = fullBore(in.d1, in.d2) ? in.d2 : in.d1,
            .d2 = in.d2,
            .d3 = pipeOrValve(in.d3, in.d2),
            .e = workedRoughness(in.e)};
}

// Areas, relative roughness and friction at the worked d1, d2 and d3 (w, as
// the result keeps it), in that order.
void seatedValveFriction(SeatedValveResult& r, const SeatedValveInputs& w);

// From Kt2 and the friction at d2 and d3: the equivalent lengths at d2, Kt3
// = Kt2 × (d3/d2)^4 with its equivalent lengths, and the ratios d2/d3, a2/a3.
void referToValveAndPipe(SeatedValveResult& r, const SeatedValveInputs& w);

// Adds the overflow report of `unit` when a value of the result, or one of
// `more` that the unit shows besides, is not a finite number: the areas of
// huge diameters, or ratios and powers of diameters far apart.
void reportOverflow(SeatedValveResult& r, std::string_view unit, std::initializer_list<float> more = {});

// The catalogue's descriptions of the seated valves' inputs and outputs.
inline constexpr InputSpec kSeatInput{
    "d1", "seat inside diameter (0.01 in or less: full bore)", Quantity::Length, Domain::NonNegative, 0.0f, kUnbounded,
    0.0f};
inline constexpr InputSpec kValveInput{
    "d2", "valve inside diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};
inline constexpr InputSpec kPipeInput{"d3",
                                      "inside diameter of the associated pipe (0: the valve's)",
                                      Quantity::Length,
                                      Domain::NonNegative,
                                      0.0f,
                                      kUnbounded,
                                      0.0f};
inline constexpr InputSpec kValveLDInput{
    "ld", "equivalent length of the valve in diameters", Quantity::None, Domain::NonNegative, 0.0f, kUnbounded, NAN};

inline constexpr OutputSpec kSeatedValveOutputs[] = {
    {"d1", "seat inside diameter", Quantity::Length},
    {"d2", "valve inside diameter", Quantity::Length},
    {"d1_d2", "diameter ratio d1/d2", Quantity::None},
    {"d3", "inside diameter of the associated pipe", Quantity::Length},
    {"d2_d3", "diameter ratio d2/d3", Quantity::None},
    {"a1", "area of d1", Quantity::Area},
    {"a2", "area of d2", Quantity::Area},
    {"a1_a2", "area ratio a1/a2", Quantity::None},
    {"a3", "area of d3", Quantity::Area},
    {"a2_a3", "area ratio a2/a3", Quantity::None},
    {"e", "absolute roughness", Quantity::Roughness},
    {"theta", "transition angle worked out", Quantity::Angle},
    {"eD2", "relative roughness at d2", Quantity::None},
    {"fT2", "friction factor at d2", Quantity::None},
    {"Kt2", "loss coefficient referred to d2 (the valve)", Quantity::None, "a2"},
    {"LD2", "equivalent length in d2 diameters", Quantity::None},
    {"EqvL2", "equivalent length at d2", Quantity::Distance},
    {"eD3", "relative roughness at d3", Quantity::None},
    {"fT3", "friction factor at d3", Quantity::None},
    {"Kt3", "loss coefficient referred to d3 (the associated pipe)", Quantity::None, "a3"},
    {"LD3", "equivalent length in d3 diameters", Quantity::None},
    {"EqvL3", "equivalent length at d3", Quantity::Distance},
};

// The reference the seated valves' title screens give.
inline constexpr std::string_view kSeatedValveSource = "Crane Co., TP 410, 1988, pp.A-27,28 & pg.2-10";

// The output a plain call gives: Kt2, the valve's coefficient at its own
// diameter, as Crane quotes it.
inline constexpr int32_t kSeatedValveCoefficient = outputNamed(kSeatedValveOutputs, "Kt2");

// The outputs of kSeatedValveOutputs from a result, and then `more`, in
// their order.
Evaluation seatedValveOutputs(const SeatedValveResult& r, std::initializer_list<float> more = {});

// Two lists of outputs as one.
template <size_t N, size_t M>
constexpr std::array<OutputSpec, N + M> joined(const OutputSpec (&first)[N], const OutputSpec (&second)[M]) {
    std::array<OutputSpec, N + M> all{};
    for (size_t i = 0; i < N; ++i) all[i] = first[i];
    for (size_t i = 0; i < M; ++i) all[N + i] = second[i];
    return all;
}

}  // namespace vantrosk::detail

// The benchmark's mix of every fitting of both families and the calculators,
// each called over varied inputs: directly through its own function, and by
// the catalogue's names for the same values.
#pragma once

#include <vantrosk/vantrosk.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrosk::bench {

// Inputs that vary from call to call.
struct Inputs {
    float d1, d2, d3;  // in, a smaller and a larger passage, and an associated pipe
    float w1, w2;      // in, widths of rectangular passages
    float r;           // in, a bend or lip radius
    float theta, e, LD, a1, x, T, Re, n, td, b;
    int32_t choice;  // 0, 1 or 2: a kind, a type or a position
};

// `count` inputs, the same every time.
std::vector<Inputs> variedInputs(size_t count);

using Named = std::vector<NamedValue>;

// One unit of the mix: its code, the output its call gives, the call through
// its own function, and the same inputs by the catalogue's names.
struct Fitting {
    std::string_view code;
    std::string_view output;
    float (*coefficient)(const Inputs&);
    Named (*named)(const Inputs&);
};

std::span<const Fitting> mix();

}  // namespace vantrosk::bench

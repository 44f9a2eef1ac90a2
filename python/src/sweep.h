// One call of a catalogue entry over its elements: each input a constant or
// a strided run of doubles over the call's shape, each output written to a
// contiguous run of doubles, every element computed by the entry's own
// computation, on as many threads as the call allows, and the reports of
// all the elements gathered by kind.
//
// Nothing here touches Python: a call runs it with the interpreter's lock
// released.
#pragma once

#include <vantrosk/catalogue/catalogue.h>

#include <array>
#include <cstddef>
#include <vector>

namespace vantrosk::python {

// The most dimensions of a numpy array.
inline constexpr int kMaxDims = 32;

// Where the values of one input come from.
struct Source {
    // The first element's double, or nullptr when every element takes
    // `constant`.
    const char* data = nullptr;
    // Bytes from one element to the next along each dimension of the call's
    // shape (the first `dims` are set): 0 along a dimension the input is
    // broadcast over.
    std::array<std::ptrdiff_t, kMaxDims> strides;
    // In the program's units: the catalogue's default of an input not given.
    float constant = 0;
};

// Everything a call computes, held in place: a call of scalars makes no
// allocation of its own.
struct Sweep {
    const Entry* entry = nullptr;
    // The unit the call gives each input in, and takes each output in (one
    // per output of the entry): program = value × scale + offset.
    const UnitScale* inputUnits = nullptr;
    const UnitScale* outputUnits = nullptr;
    std::array<Source, kMaxInputs> sources;  // one per input of the entry, in its order
    int dims = 0;                            // the call's dimensions; 0 for one element
    std::array<std::ptrdiff_t, kMaxDims> shape;
    int outputCount = 0;
    std::array<int, kMaxOutputs> outputs;      // the outputs written, by their position in the entry
    std::array<double*, kMaxOutputs> results;  // for each of them, a contiguous run of the shape's size
    bool stopAtError = false;                  // stop at the first element with an invalid input or an overflow
    unsigned threads = 1;                      // at most this many
};

// A report of one kind from one place, across the elements of an array
// call; each report of a single element is a group of its own.
struct ReportGroup {
    Report first;       // as the first element to report it had it
    std::size_t index;  // that element's position in C order
    std::size_t count;  // the elements that reported it
    std::size_t last;   // the last of them
};

struct Tally {
    std::vector<ReportGroup> groups;  // in the order of their first elements
    std::size_t elements = 0;         // the elements of the call
};

// Whether a report makes a call that raises stop: an invalid input or an
// overflow. A chart read outside its points is a warning of the module,
// with NaN for its element.
bool stopsACall(const Report& report);

// Computes every element of the sweep (or those before the first that
// stops it, when it stops at an error).
Tally run(const Sweep& sweep);

}  // namespace vantrosk::python

// The system benchmark's file: lines that mix every fitting of the
// catalogue, with varied sizes and their cells in several units. It is
// generic over the catalogue, so that a fitting added to it joins the mix by
// itself; the command line's tests take their values from it too.
#pragma once

#include <string>
#include <vector>

#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::bench {

// The catalogue's fittings (its entries with a coefficient), in its order.
std::vector<const Entry*> fittings();

// Values for every input of an entry, in the program's units, varied by
// `variant`, that the entry computes: each choice in turn; for what must be
// given, sizes growing from input to input (so that a smaller passage comes
// before a larger one) and scaled by the variant, or a number inside the
// range its method covers; NaN, which takes the input's fallback, for the
// rest. When no such values are found, the first ones tried.
std::vector<float> sampleValues(const Entry& entry, size_t variant);

// A system file holding every fitting's inputs as its columns, with code,
// the flow q and a density rho on some lines.
class SystemFile {
public:
    SystemFile();

    // The header line, with its line end.
    std::string header() const;
    // Line n: fitting n modulo their count, its values' variant n divided by
    // it; the cells in units that change from line to line.
    void appendLine(size_t n, std::string& text) const;

private:
    std::vector<const Entry*> fittings_;
    std::vector<std::string> inputs_;  // the input columns, every name once
};

}  // namespace vantrosk::bench

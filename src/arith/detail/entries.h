// The catalogue's entries, each defined beside the arithmetic it describes,
// and listed by family in catalogue/piping.cpp, duct.cpp and calc.cpp.
#pragma once

#include <initializer_list>
#include <span>

#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::detail {

std::span<const Entry* const> pipingEntries();
std::span<const Entry* const> ductEntries();  // the tees and wyes, which serve both families, among them
std::span<const Entry* const> calculatorEntries();

// An evaluation of these outputs, in the entry's order, with the result's
// reports; when the result is not ok() every output is NaN, so that no
// number of it can be taken for a result.
Evaluation outputs(const Reports& reports, std::initializer_list<float> values);

}  // namespace vantrosk::detail

// What the module says of a report: describe()'s sentence, with the value
// in SI beside it for a caller working in SI, and for an array call how
// many elements reported it and where the first of them is.
#pragma once

#include <vantrosk/catalogue/catalogue.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "sweep.h"

namespace vantrosk::python {

// The report's sentence. For a caller in SI, a value of an input whose SI
// unit is not the program's is also given in SI: the library's sentence
// speaks of the value it worked with.
std::string sentence(const Report& report, const Entry& entry, bool si);

// The sentence of a group of a call of `shape` (empty for one element):
// for an array, the elements that reported it and the first of them.
std::string summary(const ReportGroup& group, const Entry& entry, bool si, std::span<const std::ptrdiff_t> shape,
                    std::size_t elements);

// The sentence of the report that stops a call, with its element's index
// for an array.
std::string stopSentence(const ReportGroup& group, const Entry& entry, bool si, std::span<const std::ptrdiff_t> shape);

}  // namespace vantrosk::python

// The values each domain of an input admits, in words: what a front end
// says of an input (its help, its documentation) beside the input's range.
#pragma once

#include <string_view>

#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk {

// "greater than 0", "0 or more", "any finite number", "greater than 0 and
// at most 1", "one of its choices".
std::string_view describe(Domain domain);

}  // namespace vantrosk

/*
 * Each domain maps to a fixed phrase; Finite breaks out of the switch, so it shares the closing
 * return with any unlisted value.
 */
#include "vantrosk/catalogue/domains.h"

namespace vantrosk {

std::string_view describe(Domain domain) {
    switch (domain) {
        case Domain::Positive: return "greater than 0";
        case Domain::NonNegative: return "0 or more";
        case Domain::Fraction: return "greater than 0 and at most 1";
        case Domain::Choice: return "one of its choices";
        case Domain::Finite: break;
    }
    return "any finite number";
}

}  // namespace vantrosk

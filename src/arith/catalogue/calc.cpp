// The calculators of the catalogue, items 22 to 26 of both menus, each entry
// defined beside its arithmetic.
#include "vantrosk/detail/entries.h"

namespace vantrosk::detail {

extern const Entry kNTYPE8, kVPRESS, kZPRESS, kPROPRT, kCNVRSN;

std::span<const Entry* const> calculatorEntries() {
    static constexpr const Entry* kEntries[] = {&kNTYPE8, &kVPRESS, &kZPRESS, &kPROPRT, &kCNVRSN};
    return kEntries;
}

}  // namespace vantrosk::detail

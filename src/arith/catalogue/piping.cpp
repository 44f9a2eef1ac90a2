// The piping fittings of the catalogue, each entry defined beside its
// arithmetic.
#include "vantrosk/detail/entries.h"

namespace vantrosk::detail {

extern const Entry kCNTRCT, kEXPANS;

std::span<const Entry* const> pipingEntries() {
    static constexpr const Entry* kEntries[] = {&kCNTRCT, &kEXPANS};
    return kEntries;
}

}  // namespace vantrosk::detail

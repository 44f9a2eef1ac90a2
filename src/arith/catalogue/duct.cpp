// The ductwork fittings of the catalogue, and the tees and wyes that serve
// both families, each entry defined beside its arithmetic.
#include "vantrosk/detail/entries.h"

namespace vantrosk::detail {

std::span<const Entry* const> ductEntries() { return {}; }

}  // namespace vantrosk::detail

// The ductwork fittings of the catalogue, and the tees and wyes that serve
// both families, each entry defined beside its arithmetic.
#include "vantrosk/detail/entries.h"

namespace vantrosk::detail {

extern const Entry kCRCBND, kRCTBND, kVANBND, kSPLBND, kDAMPRS, kCHKDMP, kCNTRAC, kEXPNSN, kEQAREA, kDCTENT, kDCTXIT,
    kORFENT, kORFRUN, kORFXIT, kBARDCT, kCYLDCT, kSTRDCT, kSCREEN, kPRFPLT, kTEES90, kWYES45;

// In the order of the ductwork menu.
std::span<const Entry* const> ductEntries() {
    static constexpr const Entry* kEntries[] = {
        &kCRCBND, &kRCTBND, &kVANBND, &kSPLBND, &kDAMPRS, &kCHKDMP, &kCNTRAC, &kEXPNSN, &kEQAREA, &kDCTENT, &kDCTXIT,
        &kORFENT, &kORFRUN, &kORFXIT, &kBARDCT, &kCYLDCT, &kSTRDCT, &kSCREEN, &kPRFPLT, &kTEES90, &kWYES45,
    };
    return kEntries;
}

}  // namespace vantrosk::detail

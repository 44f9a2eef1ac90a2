// The piping fittings of the catalogue, each entry defined beside its
// arithmetic; TEES90 and WYES45, items 15 and 16, are listed with the
// ductwork fittings they also are.
#include "vantrosk/detail/entries.h"

namespace vantrosk::detail {

extern const Entry kCNTRCT, kEXPANS, kGATVLV, kBALVLV, kGLBVLV, kLFTCHK, kSTPCHK, kSWGCHK, kFTSVLV, kTLTCHK, kFLYVLV,
    kPLGVLV, kMITBND, kPIPBND, kSTDELL, kSTDTEE, kCLSBND, kPIPENT, kPIPXIT;

std::span<const Entry* const> pipingEntries() {
    static constexpr const Entry* kEntries[] = {&kCNTRCT, &kEXPANS, &kGATVLV, &kBALVLV, &kGLBVLV, &kLFTCHK, &kSTPCHK,
                                                &kSWGCHK, &kFTSVLV, &kTLTCHK, &kFLYVLV, &kPLGVLV, &kMITBND, &kPIPBND,
                                                &kSTDELL, &kSTDTEE, &kCLSBND, &kPIPENT, &kPIPXIT};
    return kEntries;
}

}  // namespace vantrosk::detail

// TEES90 and WYES45 screens, for both families: the family that runs them
// names the coefficient ("Kt" for piping, "Co" for ductwork) and changes
// nothing else. Each unit remembers its own cross-section choice and flow
// case, whichever family runs it.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/core/dimension_record.h"

namespace vantrosk {

struct DuctState;

enum class Family : int32_t { Piping = 1, Ductwork = 2 };

struct JunctionState {
    int32_t crossSection = 0;  // 1 circular, 2 rectangular (or mixed circular); 0 until answered
    int32_t flowCase = 0;      // 1 up to the undefined case's number (4 or 7); 0 until answered
};

// The case a flow-case answer names: 1 up to the undefined case's number
// (4 for TEES90, 7 for WYES45); any other answer, 0 included, is the
// undefined case, which is worked out as the last case.
int32_t flowCase(int32_t answer, int32_t undefinedCase);

void TEES90(Console& con, DimensionRecord& dims, DuctState& state, Family family, int32_t& nav);
void WYES45(Console& con, DimensionRecord& dims, DuctState& state, Family family, int32_t& nav);

}  // namespace vantrosk

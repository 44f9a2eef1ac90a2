// TEES90 and WYES45: 90-degree tees and 45-degree asymmetrical wyes, for
// flow straight through the trunk (branch dead) or through the branch (trunk
// dead), with the fixed coefficients of SAE Aeronautical Information Report
// No. 23 (1951). Both serve piping and ductwork alike. Flow through the
// trunk has one passage; flow through the branch has the branch (smaller,
// 1) and the trunk (larger, 2), and its published coefficient, referred to
// the upstream area, is moved to the other area by the squared area ratio.
//
// Units: dimensions in inches, roughness in feet.
#pragma once

#include <cstdint>

#include "vantrosk/core/reports.h"
#include "vantrosk/core/values.h"
#include "vantrosk/duct/passages.h"

namespace vantrosk {

enum class TeeFlow : int32_t { ThroughTrunk = 1, OutThroughBranch = 2, InThroughBranch = 3 };

enum class WyeFlow : int32_t {
    ThroughTrunkEasy = 1,
    ThroughTrunkHard = 2,
    OutThroughBranchEasy = 3,
    InThroughBranchEasy = 4,
    OutThroughBranchHard = 5,
    InThroughBranchHard = 6,
};

// Flow straight through the trunk has one passage; flow through the branch
// has two. A flow of none of the cases has neither (false).
bool onePassage(TeeFlow flow);
bool onePassage(WyeFlow flow);

template <class Flow>
struct JunctionInputs {
    Flow flow{};  // one of its cases: none (0) until set
    // The branch is passage 1, the trunk passage 2; the one passage of a flow
    // through the trunk is passage 1, and passage 2 is not read.
    PassageDimensions passages = {};
    float e = 0;  // ft, absolute roughness (0 is worked out as 0.000001)
};

template <class Flow>
struct JunctionResult {
    // The inputs as worked out: the widths of a circular choice as 0, the one
    // passage of a flow through the trunk as both passages, a roughness of
    // exactly 0 as 0.000001.
    JunctionInputs<Flow> worked;
    // With one passage, the trunk, the larger section repeats the smaller
    // and so does all that is referred to it (K2 = K1); with two, the ratios
    // are BETA's.
    TwoPassages sections;
    Friction at1, at2;
    float K1 = 0, K2 = 0;  // referred to a1 and to a2
    EquivalentLength length1, length2;
    Reports reports;

    bool ok() const { return reports.ok(); }
};

// An invalid input, a flow of none of the cases among them, is reported by
// name and nothing is computed.
JunctionResult<TeeFlow> teeWye(const JunctionInputs<TeeFlow>& in);
JunctionResult<WyeFlow> teeWye(const JunctionInputs<WyeFlow>& in);

}  // namespace vantrosk

// TEES90 and WYES45: 90-degree tees and 45-degree asymmetrical wyes, for
// flow straight through the trunk (branch dead) or through the branch (trunk
// dead), with the fixed coefficients of SAE Aeronautical Information Report
// No. 23 (1951). Both serve piping and ductwork alike. Flow through the
// trunk has one passage; flow through the branch has the branch (smaller,
// 1) and the trunk (larger, 2), and its published coefficient, referred to
// the upstream area, is moved to the other area by the squared area ratio.
#pragma once

#include <cstdint>

#include "vantrosk/core/values.h"
#include "vantrosk/core/reports.h"
#include "vantrosk/duct/passages.h"

namespace vantrosk {

enum class TeeFlow : int32_t { ThroughTrunk = 1, OutThroughBranch = 2, InThroughBranch = 3, Undefined = 4 };

enum class WyeFlow : int32_t {
    ThroughTrunkEasy = 1,
    ThroughTrunkHard = 2,
    OutThroughBranchEasy = 3,
    InThroughBranchEasy = 4,
    OutThroughBranchHard = 5,
    InThroughBranchHard = 6,
    Undefined = 7,
};

// The flow case a menu answer names: 1 up to the undefined case's number;
// any other answer (0 included) is the undefined case.
template <class Flow>
Flow flowCase(int32_t answer) {
    const int32_t undefined = static_cast<int32_t>(Flow::Undefined);
    return answer <= 0 || answer >= undefined ? Flow::Undefined : static_cast<Flow>(answer);
}

// Flow straight through the trunk has one passage; every other case, the
// undefined one included, has two.
bool onePassage(TeeFlow flow);
bool onePassage(WyeFlow flow);

template <class Flow>
struct JunctionInputs {
    Flow flow = Flow::Undefined;
    // The branch is passage 1, the trunk passage 2; the one passage of a flow
    // through the trunk is passage 1, and passage 2 is not read.
    PassageDimensions passages = {};
    float e = 0;  // ft, absolute roughness
};

struct JunctionResult {
    // With one passage, the larger section repeats the smaller and nothing
    // is referred to a2; with two, the ratios are BETA's.
    TwoPassages sections;
    bool referredToA2 = false;
    Friction at1, at2;
    float K1 = 0, K2 = 0;
    EquivalentLength length1, length2;  // each limited to 999999
    Reports reports;
};

JunctionResult teeWye(const JunctionInputs<TeeFlow>& in);
JunctionResult teeWye(const JunctionInputs<WyeFlow>& in);

}  // namespace vantrosk

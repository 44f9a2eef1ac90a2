// The optional trial point of the NTYPE8 and VPRESS calculators. The user may
// give one of two trial values (a flow or velocity, or a pressure drop or
// velocity pressure); 0.000001 stands for "none". Giving both is not allowed
// and sends the user back to the trial prompts.
#pragma once

namespace vantrosk {

// The "none" value of a trial prompt; also the floor of entries that cannot
// be zero.
inline constexpr float kNone = 0.000001f;

enum class TrialCase {
    None,        // neither given: the last trial results stand
    Both,        // both given: ask again
    FromSecond,  // the first is none: work from the second
    FromFirst,   // otherwise: work from the first
};

// Each value is compared exactly with the "none" value.
constexpr TrialCase trialCase(float first, float second) {
    if (first == kNone && second == kNone) return TrialCase::None;
    if (first > kNone && second > kNone) return TrialCase::Both;
    if (first == kNone) return TrialCase::FromSecond;
    return TrialCase::FromFirst;
}

}  // namespace vantrosk

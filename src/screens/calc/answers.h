// What the calculators' typed answers mean: the "none" of a trial prompt,
// the floor of an answer whose sign chooses its meaning, a negative answer
// in another unit, and the temperatures PROPRT's prompt accepts.
#pragma once

#include "vantrosk/core/values.h"

namespace vantrosk {

// The optional trial point of NTYPE8 and VPRESS: the user may give one of
// two trial values (a flow or velocity, or a pressure drop or velocity
// pressure); 0.000001 (kTiny) stands for "none". Giving both is not allowed
// and sends the user back to the trial prompts.
enum class TrialCase {
    None,        // neither given: the last trial results stand
    Both,        // both given: ask again
    FromSecond,  // the first is none: work from the second
    FromFirst,   // otherwise: work from the first
};

// Each value is compared exactly with the "none" value.
constexpr TrialCase trialCase(float first, float second) {
    if (first == kTiny && second == kTiny) return TrialCase::None;
    if (first > kTiny && second > kTiny) return TrialCase::Both;
    if (first == kTiny) return TrialCase::FromSecond;
    return TrialCase::FromFirst;
}

// The raw entry of a VPRESS trial prompt: magnitudes up to 0.000001, of
// either sign, are none.
float trialEntry(float entry);

// An entry whose sign chooses what it is (a velocity in ft/min, a pressure
// instead of dZ, a Cv instead of Kt, when negative): a magnitude below
// 0.000001 becomes +0.000001.
float signedEntry(float entry);

// A VPRESS velocity entry in ft/sec, or in ft/min when negative, as ft/sec.
float feetPerSecond(float entry);

// A VPRESS trial pressure entry in psi, or a head in feet of a fluid of
// density rho (lb/ft3) when negative, as psi.
float trialPsi(float entry, float rho);

// An answer to PROPRT's temperature prompt in both scales: a negative
// answer is minus a Celsius value.
struct Temperature {
    float F = 0;
    float C = 0;
};
Temperature temperatureOf(float answer);

// Whether PROPRT's prompt accepts a temperature in degrees F: within the
// property chart, ends included.
bool withinChart(float F);

}  // namespace vantrosk

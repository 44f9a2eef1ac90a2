/*
 * Turns typed calculator answers into usable values: near-zero entries become `kTiny`, and
 * negative ones are converted from their other unit.
 */
#include "screens/calc/answers.h"

#include <cmath>

#include "vantrosk/detail/calculators.h"

namespace vantrosk {

float trialEntry(float entry) { return std::fabs(entry) <= kTiny ? kTiny : entry; }

float signedEntry(float entry) { return std::fabs(entry) < kTiny ? kTiny : entry; }

float feetPerSecond(float entry) { return entry < 0.0f ? entry / -60.0f : entry; }

// With rho 62.4, an entry of -10 ft gives 624 / 144, about 4.33 psi.
float trialPsi(float entry, float rho) { return entry < 0.0f ? entry * rho / -144.0f : entry; }

Temperature temperatureOf(float answer) {
    if (answer < 0.0f) {
        const float C = -answer;
        return {C * 9.0f / 5.0f + 32.0f, C};
    }
    return {answer, (answer - 32.0f) * 5.0f / 9.0f};
}

bool withinChart(float F) { return F >= detail::kChartLowest && F <= detail::kChartHighest; }

}  // namespace vantrosk

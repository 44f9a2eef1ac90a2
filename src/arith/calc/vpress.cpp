#include "vantrosk/calc/vpress.h"

#include <cmath>

#include "vantrosk/calc/trial.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;
namespace {

// Pv = Rho v**2 / (2g x 144) in psi, with g = 32.2 ft/s2: the velocity
// pressure is Rho v**2 times 0.000107833, and a velocity comes back from a
// velocity pressure through 2g x 144 formed in single precision (9273.6006).
constexpr float kPvPerRhoV2 = 0.000107833f;
constexpr float kTwoGTimes144 = 2.0f * 32.2f * 144.0f;
constexpr float kWaterRho = 62.426f;  // lb/ft3 at 40F

// Completes a velocity (ft/sec) and its velocity pressure (psi) with the
// velocity in ft/min and the heads.
VelocityPressure withHeads(float rho, float fps, float Pv) {
    VelocityPressure r;
    r.fps = fps;
    r.fpm = fps * 60.0f;
    r.Pv = Pv;
    r.HvFtFluid = Pv * 144.0f / rho;
    r.HvInFluid = Pv * 144.0f / rho * 12.0f;
    r.HvFtWater = r.HvFtFluid * rho / kWaterRho;
    r.HvInWater = r.HvInFluid * rho / kWaterRho;
    // The square of a huge velocity, or a huge density, overflows.
    if (!allFinite({r.fps, r.fpm, r.Pv, r.HvFtFluid, r.HvInFluid, r.HvFtWater, r.HvInWater})) {
        r.reports.add(overflowReport("VPRESS"));
    }
    return r;
}

}  // namespace

float trialEntry(float entry) { return std::fabs(entry) <= kNone ? kNone : entry; }

float feetPerSecond(float entry) { return entry < 0.0f ? entry / -60.0f : entry; }

float trialPsi(float entry, float rho) { return entry < 0.0f ? entry * rho / -144.0f : entry; }

VelocityPressure velocityPressure(float rho, float fps) { return withHeads(rho, fps, fps * fps * rho * kPvPerRhoV2); }

VelocityPressure velocityForPressure(float rho, float Pv) {
    return withHeads(rho, sqrtf(Pv * kTwoGTimes144 / rho), Pv);
}

}  // namespace vantrosk

/*
 * Converts between a fluid's velocity and its velocity pressure, and expresses the result as heads
 * of the fluid and of water. The main velocity goes forward from speed to pressure, while a trial
 * point may go either way; both directions end in one helper that fills the remaining units and
 * tests for overflow. Checks come first, then the density is raised to its floor, because later
 * steps divide by it.
 */
#include "vantrosk/calc/vpress.h"

#include <cmath>

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr std::string_view kUnit = "VPRESS";

// Pv = Rho v**2 / (2g x 144) in psi, with g = 32.2 ft/s2: the velocity
// pressure is Rho v**2 times 0.000107833, and a velocity comes back from a
// velocity pressure through 2g x 144 formed in single precision (9273.6006).
constexpr float kPvPerRhoV2 = 0.000107833f;
// Used only for going back from pressure to velocity. It is the reciprocal of kPvPerRhoV2 to
// within rounding, so a round trip may differ in the last digits.
constexpr float kTwoGTimes144 = 2.0f * 32.2f * 144.0f;
constexpr float kWaterRho = 62.426f;  // lb/ft3 at 40F

// The order of the rows matters: velocityPressure passes its values in this order and picks out
// row 0 for the density and row 3 for the trial pressure.
constexpr InputSpec kInputs[] = {
    {"rho", "fluid density", Quantity::Density, Domain::Positive, kTiny, kUnbounded, NAN},
    {"v", "velocity", Quantity::Velocity, Domain::NonNegative, 0.0f, kUnbounded, NAN},
    {"trial_v", "trial velocity (0 for none)", Quantity::Velocity, Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
    {"trial_pv", "trial velocity pressure (0 for none; not with a trial velocity)", Quantity::Pressure,
     Domain::NonNegative, 0.0f, kUnbounded, 0.0f},
};

// A velocity (ft/s) and its velocity pressure (psi) completed with the
// velocity in ft/min and the heads; false when a value overflows.
bool withHeads(VelocityPressure& r, float rho, float fps, float Pv) {
    // At 10 ft/s and 62.426 lb/ft3, Pv is 0.673 psi and the head 1.553 ft of fluid. The density
    // cancels out of the fluid's head, so air at 0.075 lb/ft3 has the same 1.553 ft, but only
    // 0.0224 inches of water.
    r.fps = fps;
    r.fpm = fps * 60.0f;
    r.Pv = Pv;
    r.HvFtFluid = Pv * 144.0f / rho;
    r.HvInFluid = Pv * 144.0f / rho * 12.0f;
    r.HvFtWater = r.HvFtFluid * rho / kWaterRho;
    r.HvInWater = r.HvInFluid * rho / kWaterRho;
    // The fields stay written even when this is false; the caller turns the result into a report.
    return allFinite({r.fps, r.fpm, r.Pv, r.HvFtFluid, r.HvInFluid, r.HvFtWater, r.HvInWater});
}

bool ofVelocity(VelocityPressure& r, float rho, float fps) {
    return withHeads(r, rho, fps, fps * fps * rho * kPvPerRhoV2);
}

bool ofPressure(VelocityPressure& r, float rho, float Pv) {
    // Inverts ofVelocity: 0.673 psi at 62.426 lb/ft3 gives back 10 ft/s. The given pressure is
    // kept as it is, not recomputed from the root.
    return withHeads(r, rho, sqrtf(Pv * kTwoGTimes144 / rho), Pv);
}

}  // namespace

VelocityPressureResult velocityPressure(const VelocityPressureInputs& in) {
    VelocityPressureResult r;
    // Set before any check, so that a trial that was refused or not given reads as NaN and not as
    // a fluid at rest.
    r.trial = {NAN, NAN, NAN, NAN, NAN, NAN, NAN};
    if (!checkInputs(r.reports, kUnit, kInputs, {in.rho, in.v, in.trialV, in.trialPv})) return r;
    // Runs after the domain checks, so a value that is not above 0 can only be 0, meaning none.
    if (in.trialV > 0.0f && in.trialPv > 0.0f) {
        r.reports.add({.kind = Report::Kind::InvalidInput,
                       .unit = kUnit,
                       .input = kInputs[3].name,
                       .what = "may not be given with a trial velocity",
                       .x = in.trialPv});
        return r;
    }

    VelocityPressureInputs& w = r.worked;
    w = in;
    // A density such as 0.0000001 passes as positive but is worked out at the floor, and
    // everything below uses w.rho, not in.rho.
    w.rho = held(r.reports, kUnit, kInputs[0], in.rho);
    // Each step runs only while the earlier ones stayed finite, so at most one overflow report is
    // added, and a trial is left at NaN when the main velocity overflows.
    bool finite = ofVelocity(r.velocity, w.rho, w.v);
    if (finite && w.trialV > 0.0f) finite = ofVelocity(r.trial, w.rho, w.trialV);
    if (finite && w.trialPv > 0.0f) finite = ofPressure(r.trial, w.rho, w.trialPv);
    if (!finite) r.reports.add(overflowReport(kUnit));
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"rho", "fluid density worked out", Quantity::Density},
    {"Pv", "velocity pressure", Quantity::Pressure},
    {"v", "velocity", Quantity::Velocity},
    {"Hv", "velocity head of the fluid", Quantity::Head},
    {"Hv_water", "velocity head of water at 40 F", Quantity::Head},
    {"trial_Pv", "velocity pressure of the trial (NaN when no trial value is given)", Quantity::Pressure},
    {"trial_v", "velocity of the trial (NaN when no trial value is given)", Quantity::Velocity},
    {"trial_Hv", "velocity head of the fluid at the trial (NaN when no trial value is given)", Quantity::Head},
    {"trial_Hv_water", "velocity head of water at the trial (NaN when no trial value is given)", Quantity::Head},
};

// The values follow the order of kOutputs, so the two must change together. The ft/min and inch
// figures are left to callers of velocityPressure.
Evaluation compute(std::span<const float> v) {
    const VelocityPressureResult r = velocityPressure({v[0], v[1], v[2], v[3]});
    const VelocityPressure &at = r.velocity, &trial = r.trial;
    return outputs(r.reports, {r.worked.rho, at.Pv, at.fps, at.HvFtFluid, at.HvFtWater, trial.Pv, trial.fps,
                               trial.HvFtFluid, trial.HvFtWater});
}

}  // namespace

namespace detail {
// The -1 marks a calculator, with no loss coefficient to return, and makes the catalogue sort the
// entry after the fittings.
extern const Entry kVPRESS{"VPRESS",
                           23,
                           23,
                           "Velocity pressure & head given fluid density and velocity",
                           "Pv = Rho v**2 /2g; Hv = v**2 /2g, with g = 32.2 ft/s2",
                           kInputs,
                           kOutputs,
                           -1,
                           compute,
                           "velocity_pressure",
                           "Pv = Rho v^2 / (2g 144) in psi with g = 32.2 ft/s2; Hv = v^2 / 2g"};
}  // namespace detail

}  // namespace vantrosk

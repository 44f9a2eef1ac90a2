/*
 * Converts between the height of a fluid column and the pressure at its foot, in whichever
 * direction the inputs call for. A pressure above 0 selects the way back to a height; otherwise
 * the height is the starting point. Both branches fill the same two results, from which the water
 * gauge figure and the overflow test follow.
 */
#include "vantrosk/calc/zpress.h"

#include <cmath>

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/limits.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr std::string_view kUnit = "ZPRESS";

// Both dz and pz fall back to 0, so a density alone is accepted and is worked out for the smallest
// elevation.
constexpr InputSpec kInputs[] = {
    {"rho", "fluid density", Quantity::Density, Domain::Positive, kTiny, kUnbounded, NAN},
    {"dz", "elevation difference (0 when pz is given)", Quantity::Distance, Domain::NonNegative, 0.0f, kUnbounded,
     0.0f},
    {"pz", "pressure whose elevation difference is wanted (0 for none)", Quantity::Pressure, Domain::NonNegative, 0.0f,
     kUnbounded, 0.0f},
};

}  // namespace

ElevationPressureResult elevationPressure(const ElevationPressureInputs& in) {
    ElevationPressureResult r;
    if (!checkInputs(r.reports, kUnit, kInputs, {in.rho, in.dz, in.pz})) return r;
    const bool fromPressure = in.pz > 0.0f;
    // A dz of 0 counts as not given, so it may accompany a pressure.
    if (fromPressure && in.dz > 0.0f) {
        r.reports.add({.kind = Report::Kind::InvalidInput,
                       .unit = kUnit,
                       .input = kInputs[2].name,
                       .what = "may not be given with dz",
                       .x = in.pz});
        return r;
    }

    ElevationPressureInputs& w = r.worked;
    w = in;
    // Must precede both branches, since the one for a given pressure divides by the density.
    w.rho = held(r.reports, kUnit, kInputs[0], in.rho);
    if (fromPressure) {
        r.Pz = w.pz;
        // At 62.4 lb/ft3, 1 psi corresponds to 144 / 62.4 = 2.31 ft. The height goes to r.dZ only;
        // worked.dz keeps the 0 that was given.
        r.dZ = 144.0f * r.Pz / w.rho;
    } else {
        // An elevation of (almost) none is worked out at 0.000001.
        w.dz = raisedToTiny(in.dz);
        r.dZ = w.dz;
        // The reverse of the branch above: 10 ft at 62.4 lb/ft3 gives 4.33 psi.
        r.Pz = w.dz * w.rho / 144.0f;
    }
    // The 144 turns psi into lb/ft2 before the factor for inches of water; 1 psi becomes 27.68.
    r.PzInwg = r.Pz * 0.1922f * 144.0f;
    if (!allFinite({r.dZ, r.Pz, r.PzInwg})) r.reports.add(overflowReport(kUnit));
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"dZ", "elevation difference", Quantity::Distance},
    {"rho", "fluid density worked out", Quantity::Density},
    {"Pz", "elevation pressure", Quantity::Pressure},
};

Evaluation compute(std::span<const float> v) {
    const ElevationPressureResult r = elevationPressure({v[0], v[1], v[2]});
    // Reports the density from worked, so that a value raised to the floor shows.
    return outputs(r.reports, {r.dZ, r.worked.rho, r.Pz});
}

}  // namespace

namespace detail {
extern const Entry kZPRESS{"ZPRESS",
                           24,
                           24,
                           "Elevation pressure & head given fluid density and dZ",
                           "Pz = dZ(Rho /144.0), gases considered incompressible",
                           kInputs,
                           kOutputs,
                           -1,
                           compute,
                           "elevation_pressure",
                           "Pz = dZ Rho / 144"};
}  // namespace detail

}  // namespace vantrosk

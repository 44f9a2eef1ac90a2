// The arithmetic library alone: the mean time per coefficient over the mix of
// fittings and calculators, each called in a loop over varied inputs, with no
// console in between.
//
//   arith_bench [ROUNDS]
//
// Each round computes every fitting of the mix once for each of its inputs;
// the default of 2000 rounds takes about a second. It prints the time per
// call of each fitting and the mean over the whole mix.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "arith/calc/cnvrsn.h"
#include "arith/calc/ntype8.h"
#include "arith/calc/proprt.h"
#include "arith/calc/vpress.h"
#include "arith/calc/zpress.h"
#include "arith/piping/contraction.h"
#include "arith/piping/gate_ball.h"
#include "arith/piping/globe_check.h"
#include "arith/piping/plug.h"
#include "arith/piping/swing_foot.h"
#include "arith/piping/tilt_butterfly.h"

namespace {

using namespace vantrosk;

// Inputs that vary from call to call, drawn once before the clock starts.
struct Inputs {
    float d1, d2, d3, theta, e, LD, a1, x, T;
    int32_t choice;
};

std::vector<Inputs> variedInputs(size_t count) {
    std::mt19937 random(410);
    std::uniform_real_distribution<float> seat(0.5f, 6.0f), step(1.1f, 2.0f), angle(5.0f, 180.0f),
        roughness(0.00005f, 0.0009f), ld(20.0f, 400.0f), exponent(1.5f, 2.0f), temperature(40.0f, 380.0f);
    std::vector<Inputs> inputs(count);
    for (Inputs& in : inputs) {
        in.d1 = seat(random);
        in.d2 = in.d1 * step(random);
        in.d3 = in.d2 * 1.02f;
        in.theta = angle(random);
        in.e = roughness(random);
        in.LD = ld(random);
        in.a1 = circleArea(in.d2) * 0.7f;
        in.x = exponent(random);
        in.T = temperature(random);
        in.choice = static_cast<int32_t>(random() % 3);
    }
    return inputs;
}

// One fitting of the mix: its name and one call, giving the coefficient.
struct Fitting {
    std::string_view name;
    float (*coefficient)(const Inputs&);
};

const Fitting kMix[] = {
    {"CNTRCT",
     [](const Inputs& in) {
         return diameterChange({DiameterChange::Contraction, in.d1, in.d2, in.theta, in.e}).Kt1;
     }},
    {"EXPANS",
     [](const Inputs& in) {
         return diameterChange({DiameterChange::Expansion, in.d1, in.d2, in.theta, in.e}).Kt1;
     }},
    {"GATVLV",
     [](const Inputs& in) {
         return gateBallValve({GateBall::Gate, in.d1, in.d2, in.d3, in.theta, in.e}).Kt3;
     }},
    {"BALVLV",
     [](const Inputs& in) {
         return gateBallValve({GateBall::Ball, in.d1, in.d2, in.d3, in.theta, in.e}).Kt3;
     }},
    {"GLBVLV",
     [](const Inputs& in) {
         return globeCheck({GlobeCheckValve::Globe, {in.LD, in.d1, in.d2, in.d3, in.e}}).valve.Kt3;
     }},
    {"LFTCHK",
     [](const Inputs& in) {
         return globeCheck({GlobeCheckValve::LiftCheck, {in.LD, in.d1, in.d2, in.d3, in.e}}).valve.Kt3;
     }},
    {"STPCHK",
     [](const Inputs& in) {
         return globeCheck({GlobeCheckValve::StopCheck, {in.LD, in.d1, in.d2, in.d3, in.e}}).valve.Kt3;
     }},
    {"SWGCHK",
     [](const Inputs& in) {
         return swingFoot({in.LD, in.d1, in.d2, in.d3, in.e}).Kt3;
     }},
    {"FTSVLV",
     [](const Inputs& in) {
         return swingFoot({in.LD, in.d2, in.d2, in.d3, in.e}).Kt3;
     }},
    {"TLTCHK",
     [](const Inputs& in) {
         const ValveKind tilt = in.choice == 0 ? ValveKind::FiveDegreeTilt : ValveKind::FifteenDegreeTilt;
         return tiltButterfly({tilt, in.d2, in.d3, in.e}).Kt2;
     }},
    {"FLYVLV",
     [](const Inputs& in) {
         return tiltButterfly({ValveKind::Butterfly, in.d2, in.d3, in.e}).Kt2;
     }},
    {"PLGVLV",
     [](const Inputs& in) {
         return plugValve({plugPosition(in.choice + 1), in.d2, in.a1, in.e}).Kt2;
     }},
    {"NTYPE8", [](const Inputs& in) { return nodeConstants(in.LD, in.theta, in.x).C1; }},
    {"VPRESS", [](const Inputs& in) { return velocityPressure(in.d2, in.theta).Pv; }},
    {"ZPRESS", [](const Inputs& in) { return elevationPressure(in.d2, in.theta).Pz; }},
    {"PROPRT", [](const Inputs& in) { return fluidProperties(in.T).fluids[kWater].english.density; }},
    {"CNVRSN", [](const Inputs& in) { return convert(in.d2, in.LD * 0.01f, in.e).Cv; }},
};

constexpr size_t kInputs = 1024;

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::atol(argv[1]) : 2000;
    if (rounds < 1) {
        std::fputs("usage: arith_bench [ROUNDS]\n", stderr);
        return 2;
    }
    const std::vector<Inputs> inputs = variedInputs(kInputs);
    const auto perRound = static_cast<double>(kInputs);
    volatile float sink = 0;
    double total = 0;
    std::printf("%-8s %12s\n", "fitting", "ns per call");
    for (const Fitting& fitting : kMix) {
        float sum = 0;
        const auto start = std::chrono::steady_clock::now();
        for (long round = 0; round < rounds; ++round) {
            for (const Inputs& in : inputs) sum += fitting.coefficient(in);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sink = sink + sum;
        const double nanoseconds = seconds * 1e9 / (perRound * static_cast<double>(rounds));
        total += nanoseconds;
        std::printf("%-8.*s %12.1f\n", static_cast<int>(fitting.name.size()), fitting.name.data(), nanoseconds);
    }
    const double mean = total / static_cast<double>(std::size(kMix));
    std::printf("mean over the %zu fittings and calculators: %.1f ns per coefficient\n", std::size(kMix), mean);
    return 0;
}

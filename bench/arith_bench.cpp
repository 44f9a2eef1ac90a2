// The arithmetic library alone: the mean time per coefficient over the mix of
// every fitting of both families and the calculators, each called in a loop
// over varied inputs, with no console in between. It includes the library as
// a program outside would, through its one header.
//
//   arith_bench [ROUNDS]
//
// Each round computes every fitting of the mix once for each of its inputs;
// the default of 2000 rounds takes about a second. It prints the time per
// call of each fitting and the mean over the whole mix.
#include <vantrosk/vantrosk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

namespace {

using namespace vantrosk;

// Inputs that vary from call to call, drawn once before the clock starts.
struct Inputs {
    float d1, d2, d3;  // in, a smaller and a larger passage, and an associated pipe
    float w1, w2;      // in, widths of rectangular passages
    float r;           // in, a bend or lip radius
    float theta, e, LD, a1, x, T, Re, n, td, b;
    int32_t choice;  // 0, 1 or 2: a kind, a type or a position
};

std::vector<Inputs> variedInputs(size_t count) {
    std::mt19937 random(410);
    std::uniform_real_distribution<float> seat(0.5f, 6.0f), step(1.1f, 2.0f), angle(5.0f, 180.0f),
        roughness(0.00005f, 0.0009f), ld(20.0f, 400.0f), exponent(1.5f, 2.0f), temperature(40.0f, 380.0f),
        reynolds(1.0e4f, 1.0e6f), fraction(0.3f, 0.8f);
    std::vector<Inputs> inputs(count);
    for (Inputs& in : inputs) {
        in.d1 = seat(random);
        in.d2 = in.d1 * step(random);
        in.d3 = in.d2 * 1.02f;
        in.w1 = in.d1 * step(random);
        in.w2 = in.w1 * step(random);
        in.r = in.d2 * fraction(random) * 3.0f;
        in.theta = angle(random);
        in.e = roughness(random);
        in.LD = ld(random);
        in.a1 = 3.14159f * in.d2 * in.d2 * 0.25f * 0.7f;  // 70 % of the pipe
        in.x = exponent(random);
        in.T = temperature(random);
        in.Re = reynolds(random);
        in.n = fraction(random);
        in.td = fraction(random);
        in.b = in.d2 * fraction(random) * 0.5f;
        in.choice = static_cast<int32_t>(random() % 3);
    }
    return inputs;
}

PassageDimensions passages(const Inputs& in) {
    const bool rectangular = in.choice != 0;
    return {.section = rectangular ? CrossSection::Rectangular : CrossSection::Circular,
            .d1 = in.d1,
            .w1 = rectangular ? in.w1 : kTiny,
            .d2 = in.d2,
            .w2 = rectangular ? in.w2 : kTiny};
}

SeatedValveInputs seatedValve(const Inputs& in) {
    return {.LD = in.LD, .d1 = in.d1, .d2 = in.d2, .d3 = in.d3, .e = in.e};
}

// One unit of the mix: its code and one call, giving the coefficient.
struct Fitting {
    std::string_view name;
    float (*coefficient)(const Inputs&);
};

const Fitting kMix[] = {
    // Piping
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
         return globeCheck({GlobeCheckValve::Globe, seatedValve(in)}).valve.Kt3;
     }},
    {"LFTCHK",
     [](const Inputs& in) {
         return globeCheck({GlobeCheckValve::LiftCheck, seatedValve(in)}).valve.Kt3;
     }},
    {"STPCHK",
     [](const Inputs& in) {
         return globeCheck({GlobeCheckValve::StopCheck, seatedValve(in)}).valve.Kt3;
     }},
    {"SWGCHK",
     [](const Inputs& in) {
         return swingFoot({SwingFootValve::SwingCheck, seatedValve(in)}).Kt3;
     }},
    {"FTSVLV",
     [](const Inputs& in) {
         return swingFoot({SwingFootValve::Foot, seatedValve(in)}).Kt3;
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
         return plugValve({static_cast<PlugPosition>(in.choice + 1), in.d2, in.a1, in.e}).Kt2;
     }},
    {"MITBND", [](const Inputs& in) { return mitreBend({.d = in.d2, .alpha = in.theta * 0.5f, .e = in.e}).Kt; }},
    {"PIPBND", [](const Inputs& in) { return pipeBend({.d = in.d2, .r = in.r, .alpha = in.theta, .e = in.e}).Kt; }},
    {"TEES90",
     [](const Inputs& in) {
         return teeWye(JunctionInputs<TeeFlow>{static_cast<TeeFlow>(in.choice + 1), passages(in), in.e}).K1;
     }},
    {"WYES45",
     [](const Inputs& in) {
         return teeWye(JunctionInputs<WyeFlow>{static_cast<WyeFlow>(in.choice * 2 + 1), passages(in), in.e}).K1;
     }},
    {"STDELL",
     [](const Inputs& in) {
         return screwedFitting({ScrewedFitting::Elbow, in.choice % 2 + 1, in.d2, in.e}).Kt;
     }},
    {"STDTEE",
     [](const Inputs& in) {
         return screwedFitting({ScrewedFitting::Tee, in.choice % 2 + 1, in.d2, in.e}).Kt;
     }},
    {"CLSBND",
     [](const Inputs& in) {
         return screwedFitting({ScrewedFitting::ReturnBend, 1, in.d2, in.e}).Kt;
     }},
    {"PIPENT",
     [](const Inputs& in) {
         return pipeEntrance({static_cast<EntranceType>(in.choice % 2 + 1), in.d2, in.r * 0.1f, in.e}).Kt;
     }},
    {"PIPXIT",
     [](const Inputs& in) {
         return pipeExit({in.d2, in.e}).Kt;
     }},
    // Ductwork
    {"CRCBND",
     [](const Inputs& in) {
         return circularBend({.d = in.d2, .r = in.r, .Re = in.Re, .theta = in.theta, .e = in.e}).Co;
     }},
    {"RCTBND",
     [](const Inputs& in) {
         return rectangularBend({.d = in.d2, .w = in.w2, .r = in.r, .Re = in.Re, .theta = in.theta, .e = in.e}).Co;
     }},
    {"VANBND",
     [](const Inputs& in) {
         return vanedBend({.vanes = static_cast<VaneType>(in.choice + 1),
                           .d1 = in.d1,
                           .w1 = in.w1,
                           .d2 = in.d2,
                           .theta = 60.0f + in.theta / 3.0f,
                           .e = in.e})
             .Co1;
     }},
    {"SPLBND",
     [](const Inputs& in) {
         return splitterBend({.splitters = in.choice + 1,
                              .d1 = in.d1,
                              .w1 = in.w1,
                              .d2 = in.d1,
                              .r = in.r,
                              .theta = in.theta,
                              .e = in.e})
             .Co1;
     }},
    {"DAMPRS",
     [](const Inputs& in) {
         const DamperKind kind = in.choice == 0 ? DamperKind::Butterfly : DamperKind::Bladed;
         return damper({kind, in.choice == 0 ? CrossSection::Circular : CrossSection::Rectangular, in.d2, in.w2, in.e})
             .Co;
     }},
    {"CHKDMP",
     [](const Inputs& in) {
         return damper({DamperKind::Check, CrossSection::Rectangular, in.d2, in.w2, in.e}).Co;
     }},
    {"CNTRAC",
     [](const Inputs& in) {
         return transition({Transition::Contraction, in.d1, kTiny, in.d2, kTiny, in.theta, in.e}).Co1;
     }},
    {"EXPNSN",
     [](const Inputs& in) {
         return transition({Transition::Expansion, in.d1, in.w1, in.d2, in.w2, in.theta, in.e}).Co1;
     }},
    {"EQAREA",
     [](const Inputs& in) {
         return transition({Transition::EqualArea, in.d2, kTiny, in.d2, kTiny, in.theta * 0.1f, in.e}).Co1;
     }},
    {"DCTENT",
     [](const Inputs& in) {
         const EndType type = in.choice == 0 ? EndType::Projecting : EndType::Flush;
         return ductEnd({DuctEnd::Entrance, type, in.d2, in.w2, in.r * 0.1f, in.e}).Co;
     }},
    {"DCTXIT",
     [](const Inputs& in) {
         return ductEnd({DuctEnd::Exit, EndType::Flush, in.d2, in.w2, 0.0f, in.e}).Co;
     }},
    {"ORFENT",
     [](const Inputs& in) {
         return orifice({OrificePlace::Entrance, passages(in), in.e}).Co1;
     }},
    {"ORFRUN",
     [](const Inputs& in) {
         return orifice({OrificePlace::Run, passages(in), in.e}).Co1;
     }},
    {"ORFXIT",
     [](const Inputs& in) {
         return orifice({OrificePlace::Exit, passages(in), in.e}).Co1;
     }},
    {"BARDCT",
     [](const Inputs& in) {
         return obstruction({ObstructionShape::Bar, CrossSection::Circular, in.d2, in.b, in.e}).Co2;
     }},
    {"CYLDCT",
     [](const Inputs& in) {
         return obstruction({ObstructionShape::Cylinder, CrossSection::Circular, in.d2, in.b, in.e}).Co2;
     }},
    {"STRDCT",
     [](const Inputs& in) {
         return obstruction({ObstructionShape::Strut, CrossSection::Circular, in.d2, in.b, in.e}).Co2;
     }},
    {"SCREEN",
     [](const Inputs& in) {
         return wireScreen({passages(in), ScreenPassage::Small, in.n, in.e}).Co1;
     }},
    {"PRFPLT",
     [](const Inputs& in) {
         return perforatedPlate({CrossSection::Circular, in.d2, kTiny, in.td, in.n, in.e}).Co;
     }},
    // Calculators
    {"NTYPE8", [](const Inputs& in) { return nodeConstants({.q = in.LD, .dp = in.theta, .x = in.x}).C1; }},
    {"VPRESS", [](const Inputs& in) { return velocityPressure({.rho = in.d2, .v = in.theta}).velocity.Pv; }},
    {"ZPRESS", [](const Inputs& in) { return elevationPressure({.rho = in.d2, .dz = in.theta}).Pz; }},
    {"PROPRT", [](const Inputs& in) { return fluidProperties({.t = in.T, .fluid = Fluid::Water}).english.density; }},
    {"CNVRSN", [](const Inputs& in) { return convert({.d = in.d2, .kt = in.LD * 0.01f, .e = in.e}).Cv; }},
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

/*
 * Draws one set of random inputs per call and hands it to a table of fittings, where each row
 * holds two small functions over the same Inputs. The first calls the library function directly
 * and picks out one output; the second lists the same values under the catalogue's names. A row's
 * two halves must therefore change together, scaling factors and choice numbers included.
 * variedInputs fills the sets, passages, seatedValve and withPassages build the parts that several
 * rows share, and mix hands out the table.
 */
#include "fitting_mix.h"

#include <random>

namespace vantrosk::bench {

// The draws come from one generator in a fixed order, so adding, removing or moving a draw changes
// the values that follow it, and timings taken before and after no longer use the same inputs.
std::vector<Inputs> variedInputs(size_t count) {
    // The constant seed makes each call start the same sequence again, so separate benchmark
    // programs built with the same standard library work on equal inputs.
    std::mt19937 random(410);
    // The ranges are half open: the lower bound can be drawn, the upper one marks the end.
    std::uniform_real_distribution<float> seat(0.5f, 6.0f), step(1.1f, 2.0f), angle(5.0f, 180.0f),
        roughness(0.00005f, 0.0009f), ld(20.0f, 400.0f), exponent(1.5f, 2.0f), temperature(40.0f, 380.0f),
        reynolds(1.0e4f, 1.0e6f), fraction(0.3f, 0.8f);
    std::vector<Inputs> inputs(count);
    for (Inputs& in : inputs) {
        in.d1 = seat(random);
        // The step is at least 1.1, so d2 stays above d1, and d3 lies 2 % above d2. With d1 = 2
        // and a step of 1.5, d2 is 3 and d3 is 3.06.
        in.d2 = in.d1 * step(random);
        in.d3 = in.d2 * 1.02f;
        in.w1 = in.d1 * step(random);
        // Widths grow in the same way from d1: w1 is 1.1 to 2 times d1, and w2 again 1.1 to 2
        // times w1, so the second passage is larger than the first both ways.
        in.w2 = in.w1 * step(random);
        // The radius follows the pipe, from 0.9 to 2.4 times d2. With d2 = 3 and a fraction of 0.5
        // it is 4.5.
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
        // Between 0.15 and 0.4 of d2, so an obstruction of this size leaves part of the pipe open.
        in.b = in.d2 * fraction(random) * 0.5f;
        // The generator yields unsigned numbers, so the remainder is 0, 1 or 2 and never negative.
        // The rows below rely on that range when they turn it into enumerators.
        in.choice = static_cast<int32_t>(random() % 3);
    }
    return inputs;
}

namespace {

// Choice 0 gives circular passages, 1 and 2 rectangular ones, so about two thirds of the inputs
// are rectangular. Circular passages carry kTiny for both widths. withPassages repeats this rule
// by name and must stay in step with it.
PassageDimensions passages(const Inputs& in) {
    const bool rectangular = in.choice != 0;
    return {.section = rectangular ? CrossSection::Rectangular : CrossSection::Circular,
            .d1 = in.d1,
            .w1 = rectangular ? in.w1 : kTiny,
            .d2 = in.d2,
            .w2 = rectangular ? in.w2 : kTiny};
}

// Shared by the globe, lift check, stop check, swing check and foot valve rows, which differ only
// in the kind they put before it.
SeatedValveInputs seatedValve(const Inputs& in) {
    return {.LD = in.LD, .d1 = in.d1, .d2 = in.d2, .d3 = in.d3, .e = in.e};
}

// The same passages by the catalogue's names, with the rest of the inputs.
Named withPassages(const Inputs& in, Named rest) {
    const bool rectangular = in.choice != 0;
    // The section goes by number here: 1 for circular and 2 for rectangular.
    Named values = {{"section", rectangular ? 2.0f : 1.0f},
                    {"d1", in.d1},
                    {"w1", rectangular ? in.w1 : kTiny},
                    {"d2", in.d2},
                    {"w2", rectangular ? in.w2 : kTiny}};
    // The row's own values follow the five passage values; nothing checks for a name given twice,
    // so rest must not repeat one of the five.
    values.insert(values.end(), rest.begin(), rest.end());
    return values;
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// Fitting. The named ones spell out their return type because a braced list alone gives a lambda
// none to deduce.
const Fitting kMix[] = {
    // Piping
    {"CNTRCT", "Kt1",
     [](const Inputs& in) {
         return diameterChange({DiameterChange::Contraction, in.d1, in.d2, in.theta, in.e}).Kt1;
     },
     [](const Inputs& in) -> Named {
         return {{"d1", in.d1}, {"d2", in.d2}, {"theta", in.theta}, {"e", in.e}};
     }},
    {"EXPANS", "Kt1",
     [](const Inputs& in) {
         // The same arguments as the contraction above; only the kind differs, so the two rows
         // compare the two directions on equal dimensions.
         return diameterChange({DiameterChange::Expansion, in.d1, in.d2, in.theta, in.e}).Kt1;
     },
     [](const Inputs& in) -> Named {
         return {{"d1", in.d1}, {"d2", in.d2}, {"theta", in.theta}, {"e", in.e}};
     }},
    {"GATVLV", "Kt3",
     [](const Inputs& in) {
         // The angle is passed unscaled, so it spans the full 5 to 180 degrees for both the gate
         // and the ball valve.
         return gateBallValve({GateBall::Gate, in.d1, in.d2, in.d3, in.theta, in.e}).Kt3;
     },
     [](const Inputs& in) -> Named {
         return {{"d1", in.d1}, {"d2", in.d2}, {"d3", in.d3}, {"theta", in.theta}, {"e", in.e}};
     }},
    {"BALVLV", "Kt3",
     [](const Inputs& in) {
         return gateBallValve({GateBall::Ball, in.d1, in.d2, in.d3, in.theta, in.e}).Kt3;
     },
     [](const Inputs& in) -> Named {
         return {{"d1", in.d1}, {"d2", in.d2}, {"d3", in.d3}, {"theta", in.theta}, {"e", in.e}};
     }},
    {"GLBVLV", "Kt3",
     [](const Inputs& in) {
         return globeCheck({GlobeCheckValve::Globe, seatedValve(in)}).valve.Kt3;
     },
     [](const Inputs& in) -> Named {
         return {{"ld", in.LD}, {"d1", in.d1}, {"d2", in.d2}, {"d3", in.d3}, {"e", in.e}};
     }},
    {"LFTCHK", "Kt3",
     [](const Inputs& in) {
         return globeCheck({GlobeCheckValve::LiftCheck, seatedValve(in)}).valve.Kt3;
     },
     [](const Inputs& in) -> Named {
         return {{"ld", in.LD}, {"d1", in.d1}, {"d2", in.d2}, {"d3", in.d3}, {"e", in.e}};
     }},
    {"STPCHK", "Kt3",
     [](const Inputs& in) {
         return globeCheck({GlobeCheckValve::StopCheck, seatedValve(in)}).valve.Kt3;
     },
     [](const Inputs& in) -> Named {
         return {{"ld", in.LD}, {"d1", in.d1}, {"d2", in.d2}, {"d3", in.d3}, {"e", in.e}};
     }},
    {"SWGCHK", "Kt3",
     [](const Inputs& in) {
         return swingFoot({SwingFootValve::SwingCheck, seatedValve(in)}).Kt3;
     },
     [](const Inputs& in) -> Named {
         return {{"ld", in.LD}, {"d1", in.d1}, {"d2", in.d2}, {"d3", in.d3}, {"e", in.e}};
     }},
    {"FTSVLV", "Kt3",
     [](const Inputs& in) {
         return swingFoot({SwingFootValve::Foot, seatedValve(in)}).Kt3;
     },
     [](const Inputs& in) -> Named {
         // No d1 and no ld by name, although the direct call passes both within the shared seated
         // valve inputs.
         return {{"ld", in.LD}, {"d2", in.d2}, {"d3", in.d3}, {"e", in.e}};
     }},
    {"TLTCHK", "Kt2",
     [](const Inputs& in) {
         // Choice 0 takes the five degree disc, 1 and 2 the fifteen degree one, which is thus
         // drawn about twice as often.
         const ValveKind tilt = in.choice == 0 ? ValveKind::FiveDegreeTilt : ValveKind::FifteenDegreeTilt;
         return tiltButterfly({tilt, in.d2, in.d3, in.e}).Kt2;
     },
     [](const Inputs& in) -> Named {
         // The catalogue's d and d2 are the d2 and d3 of Inputs: the names shift by one here and
         // in the butterfly valve below.
         return {{"tilt", in.choice == 0 ? 1.0f : 2.0f}, {"d", in.d2}, {"d2", in.d3}, {"e", in.e}};
     }},
    {"FLYVLV", "Kt2",
     [](const Inputs& in) {
         return tiltButterfly({ValveKind::Butterfly, in.d2, in.d3, in.e}).Kt2;
     },
     [](const Inputs& in) -> Named {
         return {{"d", in.d2}, {"d2", in.d3}, {"e", in.e}};
     }},
    {"PLGVLV", "Kt2",
     [](const Inputs& in) {
         // Choices 0 to 2 become positions 1 to 3. The area a1 is 70 % of the bore of the same d2,
         // so the two must be passed together.
         return plugValve({static_cast<PlugPosition>(in.choice + 1), in.d2, in.a1, in.e}).Kt2;
     },
     [](const Inputs& in) -> Named {
         // Adding 1.0f rather than 1 makes the sum a float, like the other values in the list.
         return {{"position", in.choice + 1.0f}, {"d2", in.d2}, {"a1", in.a1}, {"e", in.e}};
     }},
    {"MITBND", "Kt", [](const Inputs& in) { return mitreBend({.d = in.d2, .alpha = in.theta * 0.5f, .e = in.e}).Kt; },
     [](const Inputs& in) -> Named {
         // Half of theta keeps the mitre angle between 2.5 and 90 degrees.
         return {{"d", in.d2}, {"alpha", in.theta * 0.5f}, {"e", in.e}};
     }},
    {"PIPBND", "Kt",
     [](const Inputs& in) { return pipeBend({.d = in.d2, .r = in.r, .alpha = in.theta, .e = in.e}).Kt; },
     [](const Inputs& in) -> Named {
         return {{"d", in.d2}, {"r", in.r}, {"alpha", in.theta}, {"e", in.e}};
     }},
    {"TEES90", "K1",
     [](const Inputs& in) {
         // One choice sets both flow and section: flow 1 comes with circular passages, flows 2 and
         // 3 with rectangular ones.
         return teeWye(JunctionInputs<TeeFlow>{static_cast<TeeFlow>(in.choice + 1), passages(in), in.e}).K1;
     },
     [](const Inputs& in) -> Named {
         return withPassages(in, {{"flow", in.choice + 1.0f}, {"e", in.e}});
     }},
    {"WYES45", "K1",
     [](const Inputs& in) {
         // Choices 0, 1 and 2 give flows 1, 3 and 5, so the even numbers do not occur in this row.
         // The section is tied to the flow as for the tee.
         return teeWye(JunctionInputs<WyeFlow>{static_cast<WyeFlow>(in.choice * 2 + 1), passages(in), in.e}).K1;
     },
     [](const Inputs& in) -> Named {
         return withPassages(in, {{"flow", in.choice * 2 + 1.0f}, {"e", in.e}});
     }},
    {"STDELL", "Kt",
     [](const Inputs& in) {
         // Choices 0, 1 and 2 give types 1, 2 and 1, so type 1 is drawn about twice as often as
         // type 2.
         return screwedFitting({ScrewedFitting::Elbow, in.choice % 2 + 1, in.d2, in.e}).Kt;
     },
     [](const Inputs& in) -> Named {
         return {{"type", in.choice % 2 + 1.0f}, {"d", in.d2}, {"e", in.e}};
     }},
    {"STDTEE", "Kt",
     [](const Inputs& in) {
         return screwedFitting({ScrewedFitting::Tee, in.choice % 2 + 1, in.d2, in.e}).Kt;
     },
     [](const Inputs& in) -> Named {
         return {{"flow", in.choice % 2 + 1.0f}, {"d", in.d2}, {"e", in.e}};
     }},
    {"CLSBND", "Kt",
     [](const Inputs& in) {
         // The type is fixed at 1 in the direct call and has no counterpart among the named
         // values.
         return screwedFitting({ScrewedFitting::ReturnBend, 1, in.d2, in.e}).Kt;
     },
     [](const Inputs& in) -> Named {
         return {{"d", in.d2}, {"e", in.e}};
     }},
    {"PIPENT", "Kt",
     [](const Inputs& in) {
         // A tenth of the bend radius serves as the lip radius, 0.09 to 0.24 of d2. The named list
         // must scale it by the same factor.
         return pipeEntrance({static_cast<EntranceType>(in.choice % 2 + 1), in.d2, in.r * 0.1f, in.e}).Kt;
     },
     [](const Inputs& in) -> Named {
         return {{"type", in.choice % 2 + 1.0f}, {"d", in.d2}, {"r", in.r * 0.1f}, {"e", in.e}};
     }},
    {"PIPXIT", "Kt",
     [](const Inputs& in) {
         return pipeExit({in.d2, in.e}).Kt;
     },
     [](const Inputs& in) -> Named {
         return {{"d", in.d2}, {"e", in.e}};
     }},
    // Ductwork
    {"CRCBND", "Co",
     [](const Inputs& in) {
         return circularBend({.d = in.d2, .r = in.r, .Re = in.Re, .theta = in.theta, .e = in.e}).Co;
     },
     [](const Inputs& in) -> Named {
         return {{"d", in.d2}, {"r", in.r}, {"re", in.Re}, {"theta", in.theta}, {"e", in.e}};
     }},
    {"RCTBND", "Co",
     [](const Inputs& in) {
         return rectangularBend({.d = in.d2, .w = in.w2, .r = in.r, .Re = in.Re, .theta = in.theta, .e = in.e}).Co;
     },
     [](const Inputs& in) -> Named {
         return {{"d", in.d2}, {"w", in.w2}, {"r", in.r}, {"re", in.Re}, {"theta", in.theta}, {"e", in.e}};
     }},
    {"VANBND", "Co1",
     [](const Inputs& in) {
         // The angle is squeezed into the range from about 61.7 to 120 degrees: 5 becomes 60 +
         // 1.67 and 180 becomes 60 + 60.
         return vanedBend({.vanes = static_cast<VaneType>(in.choice + 1),
                           .d1 = in.d1,
                           .w1 = in.w1,
                           .d2 = in.d2,
                           .theta = 60.0f + in.theta / 3.0f,
                           .e = in.e})
             .Co1;
     },
     [](const Inputs& in) -> Named {
         return {{"vanes", in.choice + 1.0f},        {"d1", in.d1}, {"w1", in.w1}, {"d2", in.d2},
                 {"theta", 60.0f + in.theta / 3.0f}, {"e", in.e}};
     }},
    {"SPLBND", "Co1",
     [](const Inputs& in) {
         // One to three splitters. The d2 of the bend is given in.d1, so both ends have the same
         // depth and in.d2 enters only through the radius, which was scaled from it.
         return splitterBend({.splitters = in.choice + 1,
                              .d1 = in.d1,
                              .w1 = in.w1,
                              .d2 = in.d1,
                              .r = in.r,
                              .theta = in.theta,
                              .e = in.e})
             .Co1;
     },
     [](const Inputs& in) -> Named {
         return {{"splitters", in.choice + 1.0f},
                 {"d1", in.d1},
                 {"w1", in.w1},
                 {"d2", in.d1},
                 {"r", in.r},
                 {"theta", in.theta},
                 {"e", in.e}};
     }},
    {"DAMPRS", "Co",
     [](const Inputs& in) {
         const DamperKind kind = in.choice == 0 ? DamperKind::Butterfly : DamperKind::Bladed;
         // Kind and section are picked by the same test, so the butterfly damper is timed as
         // circular only and the bladed one as rectangular only. The width is passed in both
         // cases.
         return damper({kind, in.choice == 0 ? CrossSection::Circular : CrossSection::Rectangular, in.d2, in.w2, in.e})
             .Co;
     },
     [](const Inputs& in) -> Named {
         // The catalogue numbers the kinds the other way round from the choice: butterfly, taken
         // for choice 0, is 2 and bladed is 1.
         return {{"kind", in.choice == 0 ? 2.0f : 1.0f},
                 {"section", in.choice == 0 ? 1.0f : 2.0f},
                 {"d", in.d2},
                 {"w", in.w2},
                 {"e", in.e}};
     }},
    {"CHKDMP", "Co",
     [](const Inputs& in) {
         return damper({DamperKind::Check, CrossSection::Rectangular, in.d2, in.w2, in.e}).Co;
     },
     [](const Inputs& in) -> Named {
         return {{"d", in.d2}, {"w", in.w2}, {"e", in.e}};
     }},
    {"CNTRAC", "Co1",
     [](const Inputs& in) {
         // kTiny for both widths, as passages does for circular sections; the expansion below
         // passes real widths instead, so the two rows cover both forms.
         return transition({Transition::Contraction, in.d1, kTiny, in.d2, kTiny, in.theta, in.e}).Co1;
     },
     [](const Inputs& in) -> Named {
         return {{"d1", in.d1}, {"w1", kTiny}, {"d2", in.d2}, {"w2", kTiny}, {"theta", in.theta}, {"e", in.e}};
     }},
    {"EXPNSN", "Co1",
     [](const Inputs& in) {
         return transition({Transition::Expansion, in.d1, in.w1, in.d2, in.w2, in.theta, in.e}).Co1;
     },
     [](const Inputs& in) -> Named {
         return {{"d1", in.d1}, {"w1", in.w1}, {"d2", in.d2}, {"w2", in.w2}, {"theta", in.theta}, {"e", in.e}};
     }},
    {"EQAREA", "Co1",
     [](const Inputs& in) {
         // The same size goes in at both ends, which is why the named list needs only h1 and w1. A
         // tenth of theta gives 0.5 to 18 degrees.
         return transition({Transition::EqualArea, in.d2, kTiny, in.d2, kTiny, in.theta * 0.1f, in.e}).Co1;
     },
     [](const Inputs& in) -> Named {
         return {{"h1", in.d2}, {"w1", kTiny}, {"theta", in.theta * 0.1f}, {"e", in.e}};
     }},
    {"DCTENT", "Co",
     [](const Inputs& in) {
         // Choice 0 projects, 1 and 2 are flush; by name these are types 1 and 2.
         const EndType type = in.choice == 0 ? EndType::Projecting : EndType::Flush;
         return ductEnd({DuctEnd::Entrance, type, in.d2, in.w2, in.r * 0.1f, in.e}).Co;
     },
     [](const Inputs& in) -> Named {
         return {{"type", in.choice == 0 ? 1.0f : 2.0f}, {"d", in.d2}, {"w", in.w2}, {"r", in.r * 0.1f}, {"e", in.e}};
     }},
    {"DCTXIT", "Co",
     [](const Inputs& in) {
         // An exit is called with a flush end and a lip radius of zero; the named list states type
         // 2 and leaves the radius out.
         return ductEnd({DuctEnd::Exit, EndType::Flush, in.d2, in.w2, 0.0f, in.e}).Co;
     },
     [](const Inputs& in) -> Named {
         return {{"type", 2.0f}, {"d", in.d2}, {"w", in.w2}, {"e", in.e}};
     }},
    {"ORFENT", "Co1",
     [](const Inputs& in) {
         return orifice({OrificePlace::Entrance, passages(in), in.e}).Co1;
     },
     [](const Inputs& in) -> Named {
         return withPassages(in, {{"e", in.e}});
     }},
    {"ORFRUN", "Co1",
     [](const Inputs& in) {
         return orifice({OrificePlace::Run, passages(in), in.e}).Co1;
     },
     [](const Inputs& in) -> Named {
         return withPassages(in, {{"e", in.e}});
     }},
    {"ORFXIT", "Co1",
     [](const Inputs& in) {
         return orifice({OrificePlace::Exit, passages(in), in.e}).Co1;
     },
     [](const Inputs& in) -> Named {
         return withPassages(in, {{"e", in.e}});
     }},
    {"BARDCT", "Co2",
     [](const Inputs& in) {
         // Bar, cylinder and strut take the same pipe and the same size b, so their three rows
         // differ only in shape.
         return obstruction({ObstructionShape::Bar, CrossSection::Circular, in.d2, in.b, in.e}).Co2;
     },
     [](const Inputs& in) -> Named {
         return {{"section", 1.0f}, {"d2", in.d2}, {"b", in.b}, {"e", in.e}};
     }},
    {"CYLDCT", "Co2",
     [](const Inputs& in) {
         return obstruction({ObstructionShape::Cylinder, CrossSection::Circular, in.d2, in.b, in.e}).Co2;
     },
     [](const Inputs& in) -> Named {
         return {{"section", 1.0f}, {"d2", in.d2}, {"b", in.b}, {"e", in.e}};
     }},
    {"STRDCT", "Co2",
     [](const Inputs& in) {
         return obstruction({ObstructionShape::Strut, CrossSection::Circular, in.d2, in.b, in.e}).Co2;
     },
     [](const Inputs& in) -> Named {
         return {{"section", 1.0f}, {"d2", in.d2}, {"b", in.b}, {"e", in.e}};
     }},
    {"SCREEN", "Co1",
     [](const Inputs& in) {
         // The passage is fixed at Small, 1 by name, while the section still varies with the
         // choice.
         return wireScreen({passages(in), ScreenPassage::Small, in.n, in.e}).Co1;
     },
     [](const Inputs& in) -> Named {
         return withPassages(in, {{"passage", 1.0f}, {"n", in.n}, {"e", in.e}});
     }},
    {"PRFPLT", "Co",
     [](const Inputs& in) {
         // td and n come from the same range, 0.3 to 0.8, but from separate draws, so they vary
         // independently.
         return perforatedPlate({CrossSection::Circular, in.d2, kTiny, in.td, in.n, in.e}).Co;
     },
     [](const Inputs& in) -> Named {
         return {{"section", 1.0f}, {"d", in.d2}, {"w", kTiny}, {"td", in.td}, {"n", in.n}, {"e", in.e}};
     }},
    // Calculators
    {"NTYPE8", "C1", [](const Inputs& in) { return nodeConstants({.q = in.LD, .dp = in.theta, .x = in.x}).C1; },
     [](const Inputs& in) -> Named {
         // The calculators have no inputs of their own and borrow others purely for their ranges:
         // here q runs from 20 to 400 and dp from 5 to 180.
         return {{"q", in.LD}, {"dp", in.theta}, {"x", in.x}};
     }},
    {"VPRESS", "Pv", [](const Inputs& in) { return velocityPressure({.rho = in.d2, .v = in.theta}).velocity.Pv; },
     [](const Inputs& in) -> Named {
         // The density borrows d2, about 0.55 to 12, and the velocity borrows theta, 5 to 180.
         return {{"rho", in.d2}, {"v", in.theta}};
     }},
    {"ZPRESS", "Pz", [](const Inputs& in) { return elevationPressure({.rho = in.d2, .dz = in.theta}).Pz; },
     [](const Inputs& in) -> Named {
         return {{"rho", in.d2}, {"dz", in.theta}};
     }},
    {"PROPRT", "density",
     [](const Inputs& in) { return fluidProperties({.t = in.T, .fluid = Fluid::Water}).english.density; },
     [](const Inputs& in) -> Named {
         // Only the temperature varies; the fluid stays water, number 2 by name.
         return {{"t", in.T}, {"fluid", 2.0f}};
     }},
    {"CNVRSN", "Cv", [](const Inputs& in) { return convert({.d = in.d2, .kt = in.LD * 0.01f, .e = in.e}).Cv; },
     [](const Inputs& in) -> Named {
         // A hundredth of LD gives a kt between 0.2 and 4.
         return {{"d", in.d2}, {"kt", in.LD * 0.01f}, {"e", in.e}};
     }},
};

}  // namespace

// The span views the static table without copying it, so it stays valid while the program runs,
// and its size follows the table when a row is added.
std::span<const Fitting> mix() { return kMix; }

}  // namespace vantrosk::bench

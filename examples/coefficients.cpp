// A few fittings of both families, piping and ductwork, computed through the
// VANTROSK arithmetic library with no dialogue: each fitting is one pure
// function from its inputs to its result, whose ok() says whether its numbers
// stand and whose reports say why not; and the catalogue, which describes
// every fitting and computes any of them by name.
#include <vantrosk/vantrosk.h>

#include <cstdio>

namespace {

void line(const char* fitting, const char* name, float K, const vantrosk::Friction& at,
          const vantrosk::EquivalentLength& length) {
    std::printf("%-36s %s=%10.6f  fT=%9.6f  L/D=%11.6f  Eqv.L=%11.6f ft\n", fitting, name, K, at.fT, length.LD,
                length.EqvL);
}

}  // namespace

int main() {
    using namespace vantrosk;

    // A gradual contraction from 2 in to 1 in at 30 degrees, commercial steel.
    const DiameterChangeResult contraction =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = 1.0f, .d2 = 2.0f, .theta = 30.0f, .e = 0.00015f});
    line("Contraction 2 in to 1 in, 30 deg", "Kt1", contraction.Kt1, contraction.at1, contraction.length1);

    // A 3 in gate valve with a 2 in reduced seat in 3 in schedule 40 pipe.
    const SeatedValveResult gate =
        gateBallValve({.kind = GateBall::Gate, .d1 = 2.0f, .d2 = 3.0f, .d3 = 3.068f, .theta = 30.0f, .e = 0.00015f});
    line("Gate valve, 2 in seat, 3 in pipe", "Kt3", gate.Kt3, gate.at3, gate.length3);

    // A 6 in butterfly valve in 6 in schedule 40 pipe.
    const ValveResult butterfly = tiltButterfly({.kind = ValveKind::Butterfly, .d = 6.0f, .d2 = 6.065f, .e = 0.00015f});
    line("Butterfly valve, 6 in", "Kt2", butterfly.Kt2, butterfly.at2, butterfly.length2);

    // A 12 in round duct turned 90 degrees on a 15 in radius.
    const CircularBendResult bend = circularBend({.d = 12.0f, .r = 15.0f, .Re = 0.0f, .theta = 90.0f, .e = 0.0003f});
    line("Circular duct bend, 12 in, r/d 1.25", "Co", bend.Co, bend.f, bend.length);

    // A 4 in by 6 in orifice in a 10 in by 10 in duct run.
    const OrificeResult orificeInRun =
        orifice({.place = OrificePlace::Run,
                 .passages = {.section = CrossSection::Rectangular, .d1 = 4.0f, .w1 = 6.0f, .d2 = 10.0f, .w2 = 10.0f},
                 .e = 0.00015f});
    std::printf("%-36s Co1=%10.6f  Co2=%10.6f\n", "Orifice 4x6 in in a 10x10 in duct", orificeInRun.Co1,
                orificeInRun.Co2);

    // Kt = 1 in a 2 in pipe as a flow coefficient.
    const ConversionResult conversion = convert({.d = 2.0f, .kt = 1.0f, .e = 0.00015f});
    std::printf("%-36s Cv=%10.6f\n", "Kt 1 at 2 in as Cv", conversion.Cv);

    // An input outside its domain: no numbers, and a report that says why.
    const DiameterChangeResult wrong =
        diameterChange({.kind = DiameterChange::Contraction, .d1 = -1.0f, .d2 = 2.0f, .theta = 30.0f, .e = 0.00015f});
    if (!wrong.ok()) {
        for (const Report& report : wrong.reports) std::printf("%s\n", describe(report).c_str());
    }

    // Every entry of the catalogue, and one computed by name: a 90-degree
    // bend in a 12 in round duct on a 15 in radius, the other inputs left at
    // the values the catalogue gives them.
    std::printf("%zu fittings and calculators, among them:\n", catalogue().size());
    for (const Entry& entry : catalogue()) {
        if (entry.ductItem == 1 || entry.pipingItem == 1) {
            std::printf("  %.*s  %.*s\n", static_cast<int>(entry.code.size()), entry.code.data(),
                        static_cast<int>(entry.title.size()), entry.title.data());
        }
    }
    const Entry& crcbnd = *findEntry("CRCBND");
    const NamedValue values[] = {{"d", 12.0f}, {"r", 15.0f}, {"theta", 90.0f}, {"e", 0.0003f}};
    const Evaluation byName = evaluate(crcbnd, values);
    std::printf("CRCBND by name: Co=%f\n", byName.values[outputIndex(crcbnd, "Co")]);
    return 0;
}

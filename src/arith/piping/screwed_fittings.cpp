/*
 * Computes the loss of standard screwed elbows, tees and close return bends as a fixed equivalent
 * length times the pipe's friction factor. The fitting and its type select a ScrewedCase, the case
 * selects the length, and a length of 0 marks a type that names no case. The compute functions of
 * the three catalogue entries call screwedFitting with their own index layout and share one
 * function that lists the outputs. Since a wrong type and a wrong fitting are treated differently,
 * the checks in screwedFitting depend on their order.
 */
#include "vantrosk/piping/screwed_fittings.h"

#include <string_view>

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr InputSpec kDiameterInput{"d", "inside diameter", Quantity::Length, Domain::Positive, 0.0f, kUnbounded, NAN};

// The numbers 1 and 2 are the ones caseOf tests in ScrewedFittingInputs::type, here and for the
// tee below.
constexpr Choice kElbowTypes[] = {{"90deg", 1, "90 degrees"}, {"45deg", 2, "45 degrees"}};
constexpr Choice kTeeFlows[] = {{"run", 1, "Through run"}, {"branch", 2, "Through branch"}};

// The type has to stay at index 1 and the roughness at index 2, in this table and in the tee's,
// because computeWithType serves both with the same indexes.
constexpr InputSpec kElbowInputs[] = {
    kDiameterInput,
    {"type", "ell type", Quantity::Choice, Domain::Choice, 1.0f, 2.0f, 1.0f, kElbowTypes},
    kRoughnessInput,
};
constexpr InputSpec kTeeInputs[] = {
    kDiameterInput,
    {"flow", "tee flow", Quantity::Choice, Domain::Choice, 1.0f, 2.0f, NAN, kTeeFlows},
    kRoughnessInput,
};
// A close return bend's inputs, which are also every fitting's numbers.
constexpr InputSpec kReturnBendInputs[] = {kDiameterInput, kRoughnessInput};

// A fitting that names none of the cases also gets CLSBND, so that its report has a code.
std::string_view unitName(ScrewedFitting fitting) {
    switch (fitting) {
        case ScrewedFitting::Elbow: return "STDELL";
        case ScrewedFitting::Tee: return "STDTEE";
        case ScrewedFitting::ReturnBend: break;
    }
    return "CLSBND";
}

// The case of a fitting and its type; a close return bend has one case
// whatever the type, an elbow or tee of a type other than 1 or 2 none (0).
ScrewedCase caseOf(ScrewedFitting fitting, int32_t type) {
    // Tested first, so a return bend is accepted with any type, even one that would be invalid for
    // an elbow.
    if (fitting == ScrewedFitting::ReturnBend) return ScrewedCase::CloseReturnBend;
    // ScrewedCase{} has the value 0, which is no enumerator; caseLD then falls past its switch and
    // returns 0.
    if (type != 1 && type != 2) return ScrewedCase{};
    if (fitting == ScrewedFitting::Elbow) return type == 1 ? ScrewedCase::Elbow90 : ScrewedCase::Elbow45;
    // A fitting that names none also arrives here with type 1 or 2, but screwedFitting returns
    // before it uses the case.
    return type == 1 ? ScrewedCase::TeeThroughRun : ScrewedCase::TeeThroughBranch;
}

// The equivalent length in diameters of each case; 0 for none.
float caseLD(ScrewedCase kase) {
    switch (kase) {
        case ScrewedCase::Elbow90: return 30.0f;
        case ScrewedCase::Elbow45: return 16.0f;
        case ScrewedCase::TeeThroughRun: return 20.0f;
        case ScrewedCase::TeeThroughBranch: return 60.0f;
        case ScrewedCase::CloseReturnBend: return 50.0f;
    }
    return 0.0f;
}

}  // namespace

ScrewedFittingResult screwedFitting(const ScrewedFittingInputs& in) {
    ScrewedFittingResult r;
    const std::string_view unit = unitName(in.fitting);
    const bool validFitting = in.fitting == ScrewedFitting::Elbow || in.fitting == ScrewedFitting::Tee ||
                              in.fitting == ScrewedFitting::ReturnBend;
    const ScrewedCase kase = caseOf(in.fitting, in.type);
    const float LD = caseLD(kase);
    // One report at most comes from the choices: the type is judged only once the fitting itself
    // is valid.
    if (!validFitting) {
        r.reports.add(invalidChoice(unit, "fitting", static_cast<float>(in.fitting)));
    } else if (LD == 0.0f) {
        // The report has to use the name of the entry's own input, which is "flow" for a tee.
        const std::string_view type = in.fitting == ScrewedFitting::Elbow ? "type" : "flow";
        r.reports.add(invalidChoice(unit, type, static_cast<float>(in.type)));
    }
    // The diameter and roughness are checked even after a bad choice, so the reports come
    // together. A bad type alone goes on to the area; a bad fitting returns.
    if (!checkInputs(r.reports, unit, kReturnBendInputs, {in.d, in.e}) || !validFitting) return r;

    const float d = in.d, e = workedRoughness(in.e);
    r.worked = {in.fitting, in.type, d, e};
    r.a = circleArea(d);
    // With an invalid type, kase keeps its default Elbow90 while LD stays 0, so kase has a meaning
    // only when LD is above 0.
    if (LD > 0.0f) {
        r.kase = kase;
        r.LD = LD;
        r.at = friction(r.reports, e, d);
        // A 45-degree elbow at a friction factor of 0.02 gives 16 × 0.02 = 0.32.
        r.Kt = r.LD * r.at.fT;
        // Just the length in feet is taken, so LD keeps the exact value from caseLD.
        r.EqvL = equivalentLength(r.Kt, d, r.at.fT).EqvL;
    }
    // A diameter of 1e20 in, for example, has an area near 8e39, beyond the largest float.
    if (!allFinite({r.a, r.at.eD, r.Kt, r.EqvL})) r.reports.add(overflowReport(unit));
    return r;
}

namespace {

// The order has to match the list in evaluation, which all three entries use.
constexpr OutputSpec kOutputs[] = {
    {"d", "inside diameter", Quantity::Length},
    {"a", "area of d", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Kt", "loss coefficient", Quantity::None, "a"},
    {"LD", "equivalent length in diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
};

Evaluation evaluation(const ScrewedFittingResult& r) {
    return outputs(r.reports, {r.worked.d, r.a, r.worked.e, r.at.eD, r.at.fT, r.Kt, r.LD, r.EqvL});
}

template <ScrewedFitting Fitting>
Evaluation computeWithType(std::span<const float> v) {
    // Anything but an elbow takes the tee's specification, so this template suits just those two
    // fittings.
    const InputSpec& type = Fitting == ScrewedFitting::Elbow ? kElbowInputs[1] : kTeeInputs[1];
    return withChoice(type, v[1], [&](int32_t t) { return evaluation(screwedFitting({Fitting, t, v[0], v[2]})); });
}

// There is no type among these inputs, so the roughness moves up to v[1]. The 1 passed as type
// fills the field and does not affect the case.
Evaluation computeReturnBend(std::span<const float> v) {
    return evaluation(screwedFitting({ScrewedFitting::ReturnBend, 1, v[0], v[1]}));
}

constexpr std::string_view kSource = "Crane Co., TP 410, 1988, pg. A-29";

}  // namespace

// Entries of the catalogue (external, as they are listed elsewhere).
namespace detail {
extern const Entry kSTDELL{
    .code = "STDELL",
    .pipingItem = 17,
    .ductItem = 0,
    .title = "Standard ell",
    .source = kSource,
    .inputs = kElbowInputs,
    .outputs = kOutputs,
    .coefficient = outputNamed(kOutputs, "Kt"),
    .compute = computeWithType<ScrewedFitting::Elbow>,
    .name = "standard_elbow",
    .method = "K = (L/D) fT, L/D 30 for a 90-degree and 16 for a 45-degree elbow",
};
extern const Entry kSTDTEE{
    .code = "STDTEE",
    .pipingItem = 18,
    .ductItem = 0,
    .title = "Standard tee",
    .source = kSource,
    .inputs = kTeeInputs,
    .outputs = kOutputs,
    .coefficient = outputNamed(kOutputs, "Kt"),
    .compute = computeWithType<ScrewedFitting::Tee>,
    .name = "standard_tee",
    .method = "K = (L/D) fT, L/D 20 through the run and 60 through the branch",
};
// These inputs are the same table that screwedFitting checks the numbers of all fittings against.
extern const Entry kCLSBND{
    .code = "CLSBND",
    .pipingItem = 19,
    .ductItem = 0,
    .title = "Close pattern bend",
    .source = kSource,
    .inputs = kReturnBendInputs,
    .outputs = kOutputs,
    .coefficient = outputNamed(kOutputs, "Kt"),
    .compute = computeReturnBend,
    .name = "close_return_bend",
    .method = "K = (L/D) fT, L/D 50",
};
}  // namespace detail

}  // namespace vantrosk

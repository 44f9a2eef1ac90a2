/*
 * Turns a loss coefficient into a flow coefficient for a given diameter, or the reverse, and adds
 * the area, friction factor and equivalent length that go with it. convert checks the raw inputs,
 * copies them into the result's worked set, adjusts them there and computes from the adjusted
 * values. compute adapts this to the catalogue, unpacking a flat run of floats into convert's
 * inputs and laying the result out flat again. Tables, input struct and compute are matched by
 * position, so they have to keep one order.
 */
#include "vantrosk/calc/cnvrsn.h"

#include <cmath>

#include "vantrosk/detail/checks.h"
#include "vantrosk/detail/entries.h"
#include "vantrosk/detail/inputs.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

constexpr std::string_view kUnit = "CNVRSN";

// convert also picks rows by number: 0 for the diameter's limits, 2 to name cv in a report.
constexpr InputSpec kInputs[] = {
    {"d", "reference inside diameter", Quantity::Length, Domain::Positive, kTiny, kUnbounded, NAN},
    {"kt", "loss coefficient Kt to convert (0 when cv is given)", Quantity::None, Domain::NonNegative, 0.0f, kUnbounded,
     0.0f},
    {"cv", "flow coefficient Cv to convert instead (0 for none)", Quantity::None, Domain::NonNegative, 0.0f, kUnbounded,
     0.0f},
    kRoughnessInput,
};

}  // namespace

ConversionResult convert(const ConversionInputs& in) {
    ConversionResult r;
    if (!checkInputs(r.reports, kUnit, kInputs, {in.d, in.kt, in.cv, in.e})) return r;
    const bool fromCv = in.cv > 0.0f;
    if (fromCv && in.kt > 0.0f) {
        r.reports.add({.kind = Report::Kind::InvalidInput,
                       .unit = kUnit,
                       .input = kInputs[2].name,
                       .what = "may not be given with kt",
                       .x = in.cv});
        return r;
    }

    ConversionInputs& w = r.worked;
    w = in;
    w.d = held(r.reports, kUnit, kInputs[0], in.d);
    w.e = workedRoughness(in.e);
    const float d = w.d;
    if (fromCv) {
        // 894 is 29.9 squared to the nearest whole number.
        r.Cv = w.cv;
        // With d = 2 and Cv = 29.9 this is 894 × 16 / 894.01, about 16. Cv is used as given, so
        // one whose square underflows to 0 gives no finite Kt, which the check below reports.
        r.Kt = 894.0f * ((d * d) * (d * d)) / (r.Cv * r.Cv);
    } else {
        // A coefficient of (almost) none is worked out at 0.000001.
        w.kt = raisedToTiny(in.kt);
        // Without this, kt and cv both left at 0 would divide by zero in the next step.
        r.Kt = w.kt;
        r.Cv = 29.9f * (d * d) / sqrtf(r.Kt);
    }
    r.a = circleArea(d);
    r.friction = friction(r.reports, w.e, d);
    // Takes fT from the friction result, so that has to be worked out first.
    r.length = equivalentLength(r.Kt, d, r.friction.fT);
    // Powers of a huge diameter or coefficient overflow.
    if (!allFinite({r.a, r.Kt, r.Cv, r.friction.eD, r.friction.fT}) || !allShowable({r.length.LD, r.length.EqvL})) {
        r.reports.add(overflowReport(kUnit));
    }
    return r;
}

namespace {

constexpr OutputSpec kOutputs[] = {
    {"d", "reference inside diameter", Quantity::Length},
    {"a", "area of d", Quantity::Area},
    {"e", "absolute roughness", Quantity::Roughness},
    {"eD", "relative roughness", Quantity::None},
    {"fT", "friction factor", Quantity::None},
    {"Kt", "loss coefficient referred to d", Quantity::None, "a"},
    {"LD", "equivalent length in diameters", Quantity::None},
    {"EqvL", "equivalent length", Quantity::Distance},
    {"Cv", "flow coefficient", Quantity::None},
};

Evaluation compute(std::span<const float> v) {
    const ConversionResult r = convert({v[0], v[1], v[2], v[3]});
    const ConversionInputs& w = r.worked;
    return outputs(r.reports, {w.d, r.a, w.e, r.friction.eD, r.friction.fT, r.Kt, r.length.LD, r.length.EqvL, r.Cv});
}

}  // namespace

namespace detail {
// A const at namespace scope is local to its file unless declared extern.
extern const Entry kCNVRSN{"CNVRSN",
                           26,
                           26,
                           "Convert Kt to Cv and vice versa",
                           "Crane Co., TP 410, 1988, pp. A-30,31",
                           kInputs,
                           kOutputs,
                           -1,
                           compute,
                           "kt_cv_conversion",
                           "Cv = 29.9 d^2 / sqrt(Kt), Kt = 894 d^4 / Cv^2; fT from the friction chart, L/D = Kt / fT"};
}  // namespace detail

}  // namespace vantrosk

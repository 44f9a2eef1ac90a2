/*
 * Turns a fitting's coefficient and a flow into a pressure drop, taking velocity pressure from the
 * catalogue's VPRESS entry. fromCatalogue() finds the entry and its positions once; drop() and
 * checkDensity() then both evaluate it through velocityPressure().
 */
#include "cli/drop.h"

#include <algorithm>
#include <limits>

namespace vantrosk::cli {

namespace {

// The velocity (ft/s) of a volume flow q (ft3/s) through an area a (in2),
// by the units table's conversions.
float velocityOf(float q, float a) {
    // 1 ft3/s through 144 in2 comes out as 1 ft/s. The quotient is held as a double and tested
    // before narrowing, because converting a value beyond float's range is undefined.
    const double v = fromSI(Quantity::Velocity, toSI(Quantity::Flow, q) / toSI(Quantity::Area, a));
    return v > std::numeric_limits<float>::max() ? INFINITY : static_cast<float>(v);
}

}  // namespace

std::optional<DropRelation> DropRelation::fromCatalogue() {
    const Entry* vpress = findEntry("VPRESS");
    if (!vpress) return std::nullopt;
    const int rho = inputIndex(*vpress, "rho"), v = inputIndex(*vpress, "v"), Pv = outputIndex(*vpress, "Pv");
    if (rho < 0 || v < 0 || Pv < 0) return std::nullopt;
    return DropRelation(*vpress, rho, v, Pv);
}

Evaluation DropRelation::velocityPressure(float rho, float v) const {
    float values[kMaxInputs];
    // The array starts uninitialised, so each input other than rho and v is passed as NaN.
    std::fill_n(values, vpress_->inputs.size(), NAN);
    values[rho_] = rho;
    values[v_] = v;
    return evaluate(*vpress_, std::span<const float>(values, vpress_->inputs.size()));
}

Reports DropRelation::checkDensity(float rho) const { return velocityPressure(rho, 0.0f).reports; }

Drop DropRelation::drop(float K, float area, Flow flow, float rho) const {
    Drop d;
    d.K = K;
    d.area = area;
    d.v = flow.given == Flow::Given::Velocity ? flow.value : velocityOf(flow.value, area);
    const Evaluation pressure = velocityPressure(rho, d.v);
    d.reports = pressure.reports;
    // On an error Pv and dp stay NaN, while K, area, v and the reports are kept for the caller.
    if (!pressure.ok()) return d;
    d.Pv = pressure.values[Pv_];
    d.dp = K * d.Pv;
    return d;
}

}  // namespace vantrosk::cli

// The pressure drop of one fitting at a flow, from its result: the velocity
// in the area its coefficient is referred to, the velocity pressure there by
// the catalogue's VPRESS entry (the program's own relation), and the drop
// K × Pv. Units are the program's: in2, ft3/s, ft/s, lb/ft3, psi.
#pragma once

#include <cmath>
#include <optional>

#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::cli {

struct Drop {
    float K = NAN;              // the coefficient
    float area = NAN;           // in2, the area it is referred to
    float v = NAN;              // ft/s, the velocity there
    float Pv = NAN;             // psi, the velocity pressure at v
    float dp = NAN;             // psi, K × Pv
    vantrosk::Reports reports;  // VPRESS's

    bool ok() const { return reports.ok(); }
};

// What flows through a fitting: a volume (ft3/s), or the velocity (ft/s) in
// the area its coefficient is referred to.
struct Flow {
    enum class Given : unsigned char { Volume, Velocity };
    Given given = Given::Volume;
    float value = 0;
};

class DropRelation {
public:
    // The relation over the catalogue's VPRESS entry, when the catalogue has
    // it with its inputs rho and v and its output Pv.
    static std::optional<DropRelation> fromCatalogue();

    // The inputs a density and a velocity are read as.
    const vantrosk::InputSpec& density() const { return vpress_->inputs[rho_]; }
    const vantrosk::InputSpec& velocity() const { return vpress_->inputs[v_]; }

    // What VPRESS says of a density: its errors make it no density.
    vantrosk::Reports checkDensity(float rho) const;

    // The drop of coefficient K referred to `area` at `flow` in a fluid of
    // density rho.
    Drop drop(float K, float area, Flow flow, float rho) const;

private:
    vantrosk::Evaluation velocityPressure(float rho, float v) const;

    DropRelation(const vantrosk::Entry& vpress, int rho, int v, int Pv) : vpress_(&vpress), rho_(rho), v_(v), Pv_(Pv) {}

    const vantrosk::Entry* vpress_;
    int rho_, v_, Pv_;  // the positions of its inputs rho and v and its output Pv
};

}  // namespace vantrosk::cli

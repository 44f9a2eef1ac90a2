// FORM1 to FORM7: the resistance formulas for sudden and gradual
// contractions and enlargements, and for valves with reduced seats (Crane
// TP 410, 1988). Each gives K2, the coefficient referred to the larger
// diameter, from beta4 = β⁴, beta2 = β², the angle Theta (degrees) and, for
// formulas 5 to 7, the valve's own coefficient K1; and beside it the
// coefficient referred to the smaller diameter.
//
// Units: beta4, beta2 and the coefficients are pure numbers; Theta in degrees.
#pragma once

namespace vantrosk {

// A coefficient referred to both passages of a change of area.
struct ChangeCoefficient {
    // Referred to the smaller passage: K2 × β⁴ while K2 is a number; as the
    // smaller passage vanishes, the formula's own value there (its terms
    // without the division by β⁴), which stays finite.
    float K1 = 0;
    // Referred to the larger passage. It grows without bound as the smaller
    // passage vanishes, and is +infinity once β⁴ is too small to be a
    // number; it is never divided by 0.
    float K2 = 0;
};

// Contraction, Theta up to 45: 0.8 sin(Theta/2) (1 - β²) / β⁴.
ChangeCoefficient FORM1(float K1, float beta4, float beta2, float theta);
// Contraction, Theta above 45: 0.5 √sin(Theta/2) (1 - β²) / β⁴.
ChangeCoefficient FORM2(float K1, float beta4, float beta2, float theta);
// Enlargement, Theta up to 45: 2.6 sin(Theta/2) (1 - β²)² / β⁴.
ChangeCoefficient FORM3(float K1, float beta4, float beta2, float theta);
// Enlargement, Theta above 45: (1 - β²)² / β⁴.
ChangeCoefficient FORM4(float K1, float beta4, float beta2, float theta);
// Reduced-seat valve, Theta up to 45: K1 / β⁴ + FORM1 + FORM3.
ChangeCoefficient FORM5(float K1, float beta4, float beta2, float theta);
// Reduced-seat valve, Theta above 45: K1 / β⁴ + FORM2 + FORM4.
ChangeCoefficient FORM6(float K1, float beta4, float beta2, float theta);
// Reduced-seat globe and angle valves: (K1 + β (0.5 (1 - β²) + (1 - β²)²)) / β⁴.
ChangeCoefficient FORM7(float K1, float beta4, float beta2, float theta);

}  // namespace vantrosk

// FORM1 to FORM7: the resistance formulas for sudden and gradual
// contractions and enlargements, and for valves with reduced seats (Crane
// TP 410, 1988). Each gives K2, the coefficient referred to the larger
// diameter, from beta4 = β⁴, beta2 = β², the angle Theta (degrees) and, for
// formulas 5 to 7, the valve's own coefficient K1. A vanishing small
// diameter (beta4 at or below 0.000001) gives 0.
#pragma once

namespace vantrosk {

// Contraction, Theta up to 45: 0.8 sin(Theta/2) (1 - β²) / β⁴.
float FORM1(float K1, float beta4, float beta2, float theta);
// Contraction, Theta above 45: 0.5 √sin(Theta/2) (1 - β²) / β⁴.
float FORM2(float K1, float beta4, float beta2, float theta);
// Enlargement, Theta up to 45: 2.6 sin(Theta/2) (1 - β²)² / β⁴.
float FORM3(float K1, float beta4, float beta2, float theta);
// Enlargement, Theta above 45: (1 - β²)² / β⁴.
float FORM4(float K1, float beta4, float beta2, float theta);
// Reduced-seat valve, Theta up to 45: K1 / β⁴ + FORM1 + FORM3.
float FORM5(float K1, float beta4, float beta2, float theta);
// Reduced-seat valve, Theta above 45: K1 / β⁴ + FORM2 + FORM4.
float FORM6(float K1, float beta4, float beta2, float theta);
// Reduced-seat globe and angle valves: (K1 + β (0.5 (1 - β²) + (1 - β²)²)) / β⁴.
float FORM7(float K1, float beta4, float beta2, float theta);

}  // namespace vantrosk

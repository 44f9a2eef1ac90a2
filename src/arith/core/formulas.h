// FORM1 to FORM7: the resistance formulas for sudden and gradual
// contractions and enlargements, and for valves with reduced seats (Crane
// TP 410, 1988). Each gives K2, the coefficient referred to the larger
// diameter, from beta4 = β⁴, beta2 = β², the angle Theta (degrees) and, for
// formulas 5 to 7, the valve's own coefficient K1. A vanishing small
// diameter (beta4 at or below 0.000001) gives 0.
#pragma once

namespace vantrosk {

float FORM1(float K1, float beta4, float beta2, float theta);  // contraction, Theta up to 45
float FORM2(float K1, float beta4, float beta2, float theta);  // contraction, Theta above 45
float FORM3(float K1, float beta4, float beta2, float theta);  // enlargement, Theta up to 45
float FORM4(float K1, float beta4, float beta2, float theta);  // enlargement, Theta above 45
float FORM5(float K1, float beta4, float beta2, float theta);  // reduced-seat valve, Theta up to 45
float FORM6(float K1, float beta4, float beta2, float theta);  // reduced-seat valve, Theta above 45
float FORM7(float K1, float beta4, float beta2, float theta);  // reduced-seat globe and angle valves

}  // namespace vantrosk

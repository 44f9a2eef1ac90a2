/*
 * Prints the friction and coefficient lines of a fitting, singly or as a block under a heading.
 */
#include "screens/core/result_lines.h"

#include "vantrosk/detail/limits.h"

namespace vantrosk {

// Six digits, the point and six decimals fill the 13 columns exactly. The line writers below apply
// no limit themselves, so callers pass lengths through here first.
EquivalentLength heldLengths(const EquivalentLength& length) {
    return {detail::limitResult(length.LD), detail::limitResult(length.EqvL)};
}

void frictionLine(Console& con, const Friction& friction) {
    con.rec(' ').put(" e/D= ").F(friction.eD, 13, 6).put("   fT= ").F(friction.fT, 13, 6);
}

void coefficientLine(Console& con, std::string_view label, float K, const EquivalentLength& length) {
    con.rec(' ').put(label).F(K, 13, 6).put("  L/D= ").F(length.LD, 13, 6);
    con.put(" Eqv.L= ").F(length.EqvL, 13, 6).put(" ft");
}

void referredBlock(Console& con, std::string_view heading, const Friction& friction, std::string_view label, float K,
                   const EquivalentLength& length) {
    con.rec(' ').put(heading);
    frictionLine(con, friction);
    coefficientLine(con, label, K, length);
}

}  // namespace vantrosk

/*
 * Asks for the diameters, passage sizes and roughness of a fitting, writing the answers straight
 * into the caller's variables. A negative argument marks a dimension that is not to be asked, and
 * its sign also picks the wording of the prompts. Sizes are raised to a tiny positive value, so
 * callers can divide by them.
 */
#include "screens/core/dimension_input.h"

#include "vantrosk/detail/limits.h"

namespace vantrosk {
namespace {

// A stored 250000 is offered as 99999, so accepting it with Enter takes the limited value.
float ask(Console& con, Lines lines, float current) { return con.askValue(lines, limitShown(current)); }

}  // namespace

void INPDIA(Console& con, float& larger, float& smaller) {
    // Zero counts as a size to be asked, so a record still at its initial 0 gets its prompt.
    if (smaller >= 0.0f && larger >= 0.0f) {
        smaller = ask(con, {"Enter the smaller (throat or opening) inside diameter, d1 (in), "}, smaller);
        larger = ask(con, {"Enter the larger inside diameter, d2 (in),"}, larger);
    } else if (smaller >= 0.0f) {
        smaller = ask(con, {"Enter the inside diameter, d1 (in),"}, smaller);
    } else if (larger >= 0.0f) {
        larger = ask(con, {"Enter the inside diameter, d2 (in),"}, larger);
    } else {
        // With both marked nothing is asked, and the limits below turn the two zeros into the tiny
        // value.
        smaller = 0.0f;
        larger = 0.0f;
    }
    larger = detail::atLeastTiny(larger);
    smaller = detail::atLeastTiny(smaller);
}

void INPDIM(Console& con, float& largerWidth, float& largerDepth, float& smallerWidth, float& smallerDepth) {
    // Depth and width markers are tested separately and never overwritten, so one marked variable
    // may serve for both arguments.
    if (largerDepth < 0.0f) {
        smallerDepth =
            ask(con, {"Enter the passage depth, d (in), or", "the diameter if the passage is circular."}, smallerDepth);
    } else {
        smallerDepth = ask(
            con, {"Enter the smaller passage depth, d1 (in), or", "the diameter if the smaller passage is circular."},
            smallerDepth);
    }
    smallerDepth = detail::atLeastTiny(smallerDepth);

    if (largerWidth < 0.0f) {
        smallerWidth =
            ask(con, {"Enter the passage width, w (in), or", "0.000001 if the passage is circular."}, smallerWidth);
    } else {
        smallerWidth =
            ask(con, {"Enter the smaller passage width, w1 (in), or", "0.000001 if the smaller passage is circular."},
                smallerWidth);
    }
    smallerWidth = detail::atLeastTiny(smallerWidth);

    if (largerDepth >= 0.0f) {
        largerDepth =
            ask(con, {"Enter the larger passage depth, d2 (in), or", "the diameter if the larger passage is circular."},
                largerDepth);
        largerDepth = detail::atLeastTiny(largerDepth);
    }
    if (largerWidth >= 0.0f) {
        largerWidth =
            ask(con, {"Enter the larger passage width,  w2 (in), or", "0.000001 if the larger passage is circular,"},
                largerWidth);
        largerWidth = detail::atLeastTiny(largerWidth);
    }
}

void INPEPS(Console& con, float& e) {
    e = ask(con, {"Enter the absolute roughness of an associated pipe or duct."}, e);
    // Only an exact 0 is replaced; other entries stand as typed.
    if (e == 0.0f) e = kTiny;
}

}  // namespace vantrosk

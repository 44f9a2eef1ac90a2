/*
 * Tests the answer first, then the remembered diameter, then uses the valve's own.
 */
#include "vantrosk/piping/associated_pipe.h"

namespace vantrosk {

float associatedPipe(float answer, float current, float valve) {
    if (answer > 0.01f) return answer;
    return current <= 0.01f ? valve : current;
}

}  // namespace vantrosk

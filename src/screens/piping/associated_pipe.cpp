/*
 * Chooses the diameter a valve screen keeps from the answer, the current value and the valve's own
 * size.
 */
#include "screens/piping/associated_pipe.h"

namespace vantrosk {

float associatedPipe(float answer, float current, float valve) {
    if (answer > 0.01f) return answer;
    // With valve 4 and answer 0, a current 0 gives 4 but a current 6 stays 6.
    return current <= 0.01f ? valve : current;
}

float askAssociatedPipe(Console& con, std::string_view text, float current, float valve) {
    con.promptText({text}).promptValue(current);
    return associatedPipe(con.readF(11, 5), current, valve);
}

}  // namespace vantrosk

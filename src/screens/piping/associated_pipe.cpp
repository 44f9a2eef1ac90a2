#include "screens/piping/associated_pipe.h"

namespace vantrosk {

float askAssociatedPipe(Console& con, std::string_view text, float current, float valve) {
    con.promptText({text}).promptValue(current);
    return associatedPipe(con.readF(11, 5), current, valve);
}

}  // namespace vantrosk

// The subprogram cycle shared by every fitting and calculator: title screen
// and navigation prompt; on "this subprogram" the body runs (inputs,
// confirmation, computation, result screen, pause) and the title comes again;
// on next, main menu or previous the answer goes to the caller.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace vantrosk {

template <class Title, class Body>
void subprogramCycle(Console& con, int32_t& nav, Title&& title, Body&& body) {
    for (;;) {
        title();
        const int32_t answer = con.CHOICE();
        if (answer != kThis) {
            nav = answer;
            return;
        }
        body();
    }
}

}  // namespace vantrosk

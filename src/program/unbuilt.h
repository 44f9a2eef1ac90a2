// Stand-in for a menu item whose subprogram is not built yet: it answers
// "main menu" at once, so the menu comes back.
#pragma once

#include "program/session.h"

namespace vantrosk {

inline void notBuiltYet(Session&, int32_t& nav) { nav = kMainMenu; }

}  // namespace vantrosk

// TUBMEN: the piping family's menu, Kt for piping in fully-turbulent flow.
#pragma once

#include "program/family_menu.h"

namespace vantrosk {

const FamilyMenu& pipingMenu();
void TUBMEN(Session& session);

}  // namespace vantrosk

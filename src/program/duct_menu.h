// VNTMEN: the ductwork family's menu, Co for ductwork in fully-turbulent flow.
#pragma once

#include "program/family_menu.h"

namespace vantrosk {

const FamilyMenu& ductworkMenu();
void VNTMEN(Session& session);

}  // namespace vantrosk

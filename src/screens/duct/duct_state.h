// The remembered values of the ductwork family's units, one member a unit,
// living for the whole run so that each prompt offers the value entered last
// time. The tees and wyes keep theirs here for both families.
#pragma once

#include "screens/duct/tees_wyes.h"

namespace vantrosk {

struct DuctState {
    JunctionState tees90;
    JunctionState wyes45;
};

}  // namespace vantrosk

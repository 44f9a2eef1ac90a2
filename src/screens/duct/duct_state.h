// The remembered values of the ductwork family's units, one member a unit,
// living for the whole run so that each prompt offers the value entered last
// time. The tees and wyes keep theirs here for both families.
#pragma once

#include "screens/duct/bends_vaned_splitter.h"

namespace vantrosk {

struct DuctState {
    VanedSplitterState vanedSplitter;
};

}  // namespace vantrosk

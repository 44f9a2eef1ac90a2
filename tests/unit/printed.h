// Values as a result screen prints them, so that a test compares what the
// user would read: Fw.d and 1PEw.d fields.
#pragma once

#include <string>

#include "shell/format.h"

namespace vantrosk {

inline std::string printedF(float value, int w, int d) {
    FieldBuffer buf;
    return std::string(editF(buf, value, w, d));
}

inline std::string printedE(float value, int w, int d) {
    FieldBuffer buf;
    return std::string(editE(buf, value, w, d));
}

}  // namespace vantrosk

// Values as a result screen prints them, so that a test compares what the
// user would read: Fw.d and 1PEw.d fields.
#pragma once

#include <string>

#include "console/format.h"

namespace vantrosk {

inline std::string printedF(float value, int w, int d) {
    FieldBuffer buf;
    return std::string(editF(buf, value, w, d));
}

// A result field, F13.6.
inline std::string f13_6(float value) { return printedF(value, 13, 6); }

// A result field, F13.d, without its leading blanks.
inline std::string trimmedF13(float value, int d = 6) {
    const std::string field = printedF(value, 13, d);
    return field.substr(field.find_first_not_of(' '));
}

inline std::string printedE(float value, int w, int d) {
    FieldBuffer buf;
    return std::string(editE(buf, value, w, d));
}

}  // namespace vantrosk

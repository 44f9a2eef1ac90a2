// A console over string streams, fed with the given answer lines, for the
// unit tests of everything that writes records or reads answers.
#pragma once

#include <sstream>
#include <string>

#include "console/console.h"

namespace vantrosk::testing_support {

struct ScriptedConsole {
    explicit ScriptedConsole(std::string answers = "") : in(std::move(answers)) {}
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console con{in, out, err};

    // Everything written to standard output so far, as the console shows it.
    std::string shown() {
        con.flush();
        return out.str();
    }
};

}  // namespace vantrosk::testing_support

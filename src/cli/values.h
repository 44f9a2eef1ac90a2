// Reading one value as a user writes it on the command line or in a system
// file's cell: a decimal number with an optional unit ("300mm", "12 in",
// "0.47m3/s", "90deg"), or a choice by its name or number.
//
// A bare number is in the program's own unit, the first unit of its
// quantity in the catalogue's units table, and is read as written: "4" is 4.
// A unit is one of the symbols that table lists for the quantity, compared
// exactly. Blanks around the number and the unit are ignored.
#pragma once

#include <string>
#include <string_view>

#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk::cli {

struct ValueRead {
    enum class Status : unsigned char {
        Value,      // `value` holds it, in the program's unit
        Empty,      // nothing but blanks: the input's fallback is meant
        Invalid,    // not a number, a unit that does not fit, not one of the choices
        OutOfRange  // a number too large for single precision once converted
    };
    Status status = Status::Empty;
    float value = 0;
};

// Reads `text` as a value of `spec`.
ValueRead readValue(const vantrosk::InputSpec& spec, std::string_view text);

// What is wrong with `text` as a value of `spec`, when readValue() did not
// give a value: "\"12kg\" is not a length: its units are in, m, mm, cm, ft".
std::string whyNotAValue(const vantrosk::InputSpec& spec, std::string_view text);

// `text` without the blanks (spaces and tabs) around it.
std::string_view trimmed(std::string_view text);

}  // namespace vantrosk::cli

// Input fields: the reading rules for one answer line cut to its field width.
//
// The console hands these functions the first w characters of a line (fewer
// when the line is shorter); they turn them into a value or report an input
// error, in which case the console reads the field again from the next line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrosk {

// Iw: blanks are ignored, an optional sign, then digits. No digits reads as 0.
std::optional<int32_t> readIntField(std::string_view field);

// Fw.d and Ew.d: blanks are ignored; an optional sign, digits with an optional
// decimal point (without one the last d digits are decimals), then an optional
// exponent (E or D and a signed integer, or a sign and the exponent digits).
// A comma ends the field. No digits reads as 0; a value too large for a float
// is an input error.
std::optional<float> readRealField(std::string_view field, int decimals);

// A1: the first character, or a blank for an empty line.
char readCharField(std::string_view field);

// The usual answer, read straight from the buffered input in one pass over
// its bytes: a whole line of at most w characters, ended by "\n" or "\r\n",
// that holds nothing but digits (an integer field) or an optional minus, digits
// and at most one decimal point (a real field). `line` is the buffered input
// from the start of the line, and the byte after the buffered input must be
// none of those, so that the scan stops there. Gives the value as the field
// rules read it and the bytes taken with the line end; taken is 0 for any
// other answer, which the field rules then read from the line.
template <class T>
struct PlainAnswer {
    T value;
    uint32_t taken;
};
PlainAnswer<int32_t> plainIntAnswer(const char* line, int w);
PlainAnswer<float> plainRealAnswer(const char* line, int w, int decimals);

}  // namespace vantrosk

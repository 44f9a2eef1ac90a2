// Output edit descriptors: the one place where numbers become text.
//
// Each function fills a field of fixed width and returns it as a view into the
// caller's buffer. A value that does not fit, a NaN and an infinity fill the
// field with asterisks.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantrosk {

// Room for the widest field any screen uses.
inline constexpr int kMaxFieldWidth = 32;

struct FieldBuffer {
    char cells[kMaxFieldWidth];
};

// Fw.d: the exact binary value rounded to d decimals, right-aligned, with a 0
// before the decimal point when the field has room for it.
std::string_view editF(FieldBuffer& buf, float value, int w, int d);

// Fw.d written straight into w cells of the caller's.
void writeF(char* field, float value, int w, int d);

// 1PEw.d: one non-zero digit (zero only for zero) before the point, d after,
// then E, the exponent's sign and two digits, right-aligned.
std::string_view editE(FieldBuffer& buf, float value, int w, int d);

// Iw: the integer right-aligned.
std::string_view editI(FieldBuffer& buf, int32_t value, int w);

// An: the first n characters of a longer text, or a shorter one preceded by
// blanks up to n columns.
std::string_view editA(FieldBuffer& buf, std::string_view text, int n);

}  // namespace vantrosk

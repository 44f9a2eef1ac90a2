// Output edit descriptors: the one place where numbers become text.
//
// Each function fills a field of fixed width and returns it as a view into the
// caller's buffer. A value that does not fit, a NaN and an infinity fill the
// field with asterisks.
#pragma once

#include <cassert>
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

namespace detail {
// Fw.d for every field.
void longF(char* field, float value, int w, int d);
// Fw.d for a field of at most 16 cells with D from 1 to 7, any value.
template <int D>
void shortF(char* field, float value, int w);
// The same for one form, its width known where the field is made.
template <int W, int D>
void formF(char* field, float value);
}  // namespace detail

// Fw.d written straight into the caller's cells: the field is the first w of
// them, and the cells after it, up to kMaxFieldWidth from its start, may be
// written over too (so that the digits go out in stores of a fixed size).
// Inline, so that a form known where it is written calls its own function.
inline void writeF(char* field, float value, int w, int d) {
    assert(w > 0 && w <= kMaxFieldWidth && d >= 0 && d < w);
    // The forms of most fields: the results' F13.6 and the prompts' F11.5.
    if (w == 13 && d == 6) return detail::formF<13, 6>(field, value);
    if (w == 11 && d == 5) return detail::formF<11, 5>(field, value);
    if (w <= 16) {
        switch (d) {
            case 1: detail::shortF<1>(field, value, w); return;
            case 2: detail::shortF<2>(field, value, w); return;
            case 3: detail::shortF<3>(field, value, w); return;
            case 4: detail::shortF<4>(field, value, w); return;
            case 5: detail::shortF<5>(field, value, w); return;
            case 6: detail::shortF<6>(field, value, w); return;
            case 7: detail::shortF<7>(field, value, w); return;
            default: break;
        }
    }
    detail::longF(field, value, w, d);
}

// 1PEw.d: one non-zero digit (zero only for zero) before the point, d after,
// then E, the exponent's sign and two digits, right-aligned.
std::string_view editE(FieldBuffer& buf, float value, int w, int d);

// Iw: the integer right-aligned.
std::string_view editI(FieldBuffer& buf, int32_t value, int w);

// An: the first n characters of a longer text, or a shorter one preceded by
// blanks up to n columns.
std::string_view editA(FieldBuffer& buf, std::string_view text, int n);

}  // namespace vantrosk

#include "console/format.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vantrosk {
namespace {

std::string_view asterisks(FieldBuffer& buf, int w) {
    std::memset(buf.cells, '*', static_cast<size_t>(w));
    return {buf.cells, static_cast<size_t>(w)};
}

// Right-aligns text in a field of w columns, or fills it with asterisks.
std::string_view rightAlign(FieldBuffer& buf, std::string_view text, int w) {
    const auto width = static_cast<size_t>(w);
    if (text.size() > width) return asterisks(buf, w);
    const size_t pad = width - text.size();
    std::memset(buf.cells, ' ', pad);
    std::memcpy(buf.cells + pad, text.data(), text.size());
    return {buf.cells, width};
}

constexpr uint64_t kPowersOfTen[] = {1,       10,       100,       1000,       10000,       100000,
                                     1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000};

// The value rounded to d decimals, as an integer count of 10^-d, rounding the
// exact binary value half to even. Fails (for the rare huge value) when the
// count would not fit 64 bits.
bool scaledCount(float value, int d, uint64_t& count) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint32_t biased = (bits >> 23) & 0xFFu;
    const uint64_t mantissa = biased == 0 ? (bits & 0x7FFFFFu) : ((bits & 0x7FFFFFu) | 0x800000u);
    const int exponent = biased == 0 ? -149 : static_cast<int>(biased) - 150;  // value = mantissa × 2^exponent
    using u128 = unsigned __int128;
    const u128 scaled = static_cast<u128>(mantissa) * kPowersOfTen[d];
    u128 n;
    if (exponent >= 0) {
        if (exponent > 40) return false;
        n = scaled << exponent;
    } else if (-exponent >= 127) {
        n = 0;  // far below half of 10^-d
    } else {
        const int shift = -exponent;
        n = scaled >> shift;
        const u128 rest = scaled & ((static_cast<u128>(1) << shift) - 1);
        const u128 half = static_cast<u128>(1) << (shift - 1);
        if (rest > half || (rest == half && (n & 1) != 0)) ++n;
    }
    if ((n >> 64) != 0) return false;
    count = static_cast<uint64_t>(n);
    return true;
}

// Decimal digits of n, written backwards from end; returns the first digit.
char* digitsBefore(char* end, uint64_t n, int minimum) {
    char* p = end;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0 || end - p < minimum);
    return p;
}

// The value in fixed notation with d decimals and a 0 before the point when
// the integer part is 0; "-" for a negative value, negative zero included.
int fixedText(char* text, size_t size, float value, int d) {
    uint64_t count;
    if (d > 11 || !scaledCount(value, d, count)) {
        return std::snprintf(text, size, "%.*f", d, static_cast<double>(value));
    }
    char digits[32];
    char* end = digits + sizeof digits;
    char* fraction = digitsBefore(end, count % kPowersOfTen[d], d);
    char* start = digitsBefore(fraction, count / kPowersOfTen[d], 1);
    int n = 0;
    if (std::signbit(value)) text[n++] = '-';
    const auto integerDigits = static_cast<size_t>(fraction - start);
    std::memcpy(text + n, start, integerDigits);
    n += static_cast<int>(integerDigits);
    if (d > 0) {
        text[n++] = '.';
        std::memcpy(text + n, fraction, static_cast<size_t>(d));
        n += d;
    }
    return n;
}

}  // namespace

std::string_view editF(FieldBuffer& buf, float value, int w, int d) {
    assert(w > 0 && w <= kMaxFieldWidth && d >= 0 && d < w);
    if (!std::isfinite(value)) return asterisks(buf, w);
    // A float has at most 39 integer digits; 80 holds any d that fits a field.
    char text[80];
    int n = fixedText(text, sizeof text, value, d);
    if (d == 0) text[n++] = '.';
    std::string_view s(text, static_cast<size_t>(n));
    if (s.size() > static_cast<size_t>(w)) {
        // The zero before the decimal point is the first thing to give way.
        if (s.starts_with("0.")) {
            s.remove_prefix(1);
        } else if (s.starts_with("-0.")) {
            text[1] = '-';
            s = std::string_view(text + 1, s.size() - 1);
        }
    }
    return rightAlign(buf, s, w);
}

std::string_view editE(FieldBuffer& buf, float value, int w, int d) {
    assert(w > 0 && w <= kMaxFieldWidth && d >= 0);
    if (!std::isfinite(value)) return asterisks(buf, w);
    // The exponent of a float never needs more than two digits.
    char text[48];
    const int n = std::snprintf(text, sizeof text, "%.*E", d, static_cast<double>(value));
    return rightAlign(buf, std::string_view(text, static_cast<size_t>(n)), w);
}

std::string_view editI(FieldBuffer& buf, int32_t value, int w) {
    assert(w > 0 && w <= kMaxFieldWidth);
    char text[16];
    char* end = text + sizeof text;
    const uint64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
    char* start = digitsBefore(end, magnitude, 1);
    if (value < 0) *--start = '-';
    return rightAlign(buf, std::string_view(start, static_cast<size_t>(end - start)), w);
}

std::string_view editA(FieldBuffer& buf, std::string_view text, int n) {
    assert(n > 0 && n <= kMaxFieldWidth);
    if (text.size() >= static_cast<size_t>(n)) return text.substr(0, static_cast<size_t>(n));
    return rightAlign(buf, text, n);
}

}  // namespace vantrosk

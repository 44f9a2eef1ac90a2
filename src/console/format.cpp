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

constexpr uint64_t kPowersOfTen[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000,
                                     10000000000000000000u};

// n / 10^d for the decimals a field can have, each divisor a constant that
// compiles to a multiplication rather than a division.
uint64_t dividedByPowerOfTen(uint64_t n, int d) {
    switch (d) {
        case 0: return n;
        case 1: return n / 10u;
        case 2: return n / 100u;
        case 3: return n / 1000u;
        case 4: return n / 10000u;
        case 5: return n / 100000u;
        case 6: return n / 1000000u;
        case 7: return n / 10000000u;
        case 8: return n / 100000000u;
        case 9: return n / 1000000000u;
        case 10: return n / 10000000000u;
        default: assert(d == 11); return n / 100000000000u;
    }
}

// The number of decimal digits of n, at least 1.
int decimalDigits(uint64_t n) {
    int digits = 1;
    while (digits < 20 && n >= kPowersOfTen[digits]) ++digits;
    return digits;
}

// The value rounded to d decimals, as an integer count of 10^-d, rounding the
// exact binary value half to even. With d at most 11 the mantissa times 10^d
// stays below 2^61, so 64 bits hold every step. Fails (for the rare huge
// value) when the count would not fit 64 bits.
[[gnu::always_inline]] inline bool scaledCount(float value, int d, uint64_t& count) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint32_t biased = (bits >> 23) & 0xFFu;
    const uint64_t mantissa = biased == 0 ? (bits & 0x7FFFFFu) : ((bits & 0x7FFFFFu) | 0x800000u);
    const int exponent = biased == 0 ? -149 : static_cast<int>(biased) - 150;  // value = mantissa × 2^exponent
    const uint64_t scaled = mantissa * kPowersOfTen[d];
    if (exponent >= 0) {
        if (scaled != 0 && exponent > std::countl_zero(scaled)) return false;
        count = scaled << exponent;
        return true;
    }
    const int shift = -exponent;
    if (shift >= 62) {
        count = 0;  // below half of 10^-d
        return true;
    }
    // Adding just under a half, and one more when the truncated count is odd,
    // carries into the count exactly when the rest is over a half or a half
    // with an odd count: half to even, without a branch. Below 2^62 all along.
    const uint64_t halfLess = (uint64_t{1} << (shift - 1)) - 1;
    count = (scaled + halfLess + ((scaled >> shift) & 1)) >> shift;
    return true;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of a 32-bit n, backwards from end, two at a time.
char* digits32(char* p, uint32_t n) {
    while (n >= 100) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * n, 2);
    } else {
        *--p = static_cast<char>('0' + n);
    }
    return p;
}

// Decimal digits of n, at least `minimum` of them with leading zeros, written
// backwards from end; returns the first digit. Eight digits at a time are cut
// off in 64 bits, the rest worked in 32.
char* digitsBefore(char* end, uint64_t n, int minimum) {
    constexpr uint64_t kEightDigits = 100000000;
    char* p = end;
    while (n >= kEightDigits) {
        char* const low = p - 8;
        for (char* q = digits32(p, static_cast<uint32_t>(n % kEightDigits)); q > low;) *--q = '0';
        p = low;
        n /= kEightDigits;
    }
    p = digits32(p, static_cast<uint32_t>(n));
    while (end - p < minimum) *--p = '0';
    return p;
}

// The number of decimal digits of a 32-bit n, at least 1: an estimate from its
// bit length (1233 / 4096 is just above log10 2), less one below that power;
// zero counts as one.
int decimalDigits32(uint32_t n) {
    const auto estimate = static_cast<int>(((32 - std::countl_zero(n | 1u)) * 1233) >> 12);
    return estimate + 1 - ((n | 1u) < kPowersOfTen[estimate] ? 1 : 0);
}

// Copies n bytes, 0 <= n <= 32, with at most two overlapping moves of a fixed
// size, which the compiler makes single loads and stores.
[[gnu::always_inline]] inline void copyShort(char* to, const char* from, size_t n) {
    if (n >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n >= 2) {
        std::memcpy(to, from, 2);
        std::memcpy(to + n - 2, from + n - 2, 2);
    } else if (n == 1) {
        *to = *from;
    }
}

// The eight decimal digits of n < 10^8, leading zeros included, as the bytes
// of a little-endian word in reading order: the two halves of four digits,
// then their pairs, then single digits, are split in the lanes of one 64-bit
// word by multiplications that stand for exact divisions at these sizes.
uint64_t eightDigits(uint32_t n) {
    const uint64_t halves = (n / 10000) | (static_cast<uint64_t>(n % 10000) << 32);
    const uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Fu;
    const uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Fu;
    const uint64_t digits = tens | ((pairs - tens * 10) << 8);
    return digits + 0x3030303030303030u;
}

// The D decimals of an F field of w cells, written at its right end; returns
// where they start. In a field of eight cells or more they are one store of
// eight digits, the leading zeros left of the decimals to be written over.
template <int D>
char* decimals(char* field, int w, uint32_t fraction) {
    char* p = field + w;
    if constexpr (D >= 1 && D <= 8 && std::endian::native == std::endian::little) {
        if (w >= 8) {
            const uint64_t digits = eightDigits(fraction);
            std::memcpy(p - 8, &digits, 8);
            return p - D;
        }
    }
    for (int left = D; left >= 2; left -= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (fraction % 100), 2);
        fraction /= 100;
    }
    if constexpr (D % 2 != 0) *--p = static_cast<char>('0' + fraction);
    return p;
}

constexpr char kBlanks[kMaxFieldWidth + 1] = "                                ";

// Fw.d for the usual field: D decimals, D at most 9, and an integer part that
// 32 bits hold, so that both parts are worked in 32 bits with constant
// divisors and the length is known before a digit is written. The digits go
// from the right, then the blanks; nothing written here is read back at once.
template <int D>
void shortF(char* field, float value, int w) {
    uint64_t count = 0;
    scaledCount(value, D, count);  // cannot fail below 2^32 with D <= 9
    const bool negative = std::signbit(value);
    constexpr uint64_t kScale = kPowersOfTen[D];
    const auto integer = static_cast<uint32_t>(count / kScale);
    const auto fraction = static_cast<uint32_t>(count - integer * kScale);
    int length = (negative ? 1 : 0) + decimalDigits32(integer) + 1 + D;
    // The zero before the decimal point is the first thing to give way.
    const bool dropZero = length > w && integer == 0;
    if (dropZero) --length;
    if (length > w) {
        std::memset(field, '*', static_cast<size_t>(w));
        return;
    }
    char* p = decimals<D>(field, w, fraction);
    *--p = '.';
    if (!dropZero) p = digits32(p, integer);
    if (negative) *--p = '-';
    copyShort(field, kBlanks, static_cast<size_t>(w - length));
}

// Fw.d by snprintf, for the values whose count of 10^-d would not fit 64 bits.
std::string_view wideF(FieldBuffer& buf, float value, int w, int d) {
    // A float has at most 39 integer digits; 80 holds any d that fits a field.
    char text[80];
    int n = std::snprintf(text, sizeof text, "%.*f", d, static_cast<double>(value));
    if (d == 0) text[n++] = '.';
    return rightAlign(buf, std::string_view(text, static_cast<size_t>(n)), w);
}

// For 1PEw.d: the value's decimal exponent X and its d+1 significant digits
// as an integer, 10^d <= count < 10^(d+1), the exact binary value rounded half
// to even. The value times 10^(d-X) is worked as a fraction of two 128-bit
// integers; fails when either would not fit (values far from 1), and leaves
// those to snprintf.
bool scientificCount(float value, int d, uint64_t& count, int32_t& exponent) {
    using u128 = unsigned __int128;
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint32_t biased = (bits >> 23) & 0xFFu;
    const uint64_t mantissa = biased == 0 ? (bits & 0x7FFFFFu) : ((bits & 0x7FFFFFu) | 0x800000u);
    const int binary = biased == 0 ? -149 : static_cast<int>(biased) - 150;  // value = mantissa × 2^binary
    if (mantissa == 0) {
        count = 0;
        exponent = 0;
        return true;
    }
    const uint64_t low = kPowersOfTen[d], high = kPowersOfTen[d + 1];
    exponent = static_cast<int32_t>(std::floor(std::log10(std::fabs(static_cast<double>(value)))));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = d - exponent;  // the value times 10^k has d+1 integer digits
        if (k > 27 || k < -27 || binary > 60 || binary < -60) return false;
        u128 numerator = static_cast<u128>(mantissa) << (binary > 0 ? binary : 0);
        u128 denominator = static_cast<u128>(1) << (binary < 0 ? -binary : 0);
        for (int i = 0; i < (k > 0 ? k : -k); ++i) {
            if (k > 0) {
                numerator *= 10;
            } else {
                denominator *= 10;
            }
        }
        const u128 quotient = numerator / denominator;
        const u128 rest = numerator % denominator;
        u128 rounded = quotient;
        if (2 * rest > denominator || (2 * rest == denominator && (quotient & 1) != 0)) ++rounded;
        if (rounded >= high) {
            ++exponent;
        } else if (rounded < low) {
            --exponent;
        } else {
            count = static_cast<uint64_t>(rounded);
            return true;
        }
    }
    return false;
}

// Fw.d for every value and d: the integer part in 64 bits, or snprintf.
[[gnu::noinline]] void longF(char* field, float value, int w, int d) {
    const auto width = static_cast<size_t>(w);
    uint64_t count;
    if (!std::isfinite(value)) {
        std::memset(field, '*', width);
        return;
    }
    if (d > 11 || !scaledCount(value, d, count)) {
        FieldBuffer wide;
        std::memcpy(field, wideF(wide, value, w, d).data(), width);
        return;
    }
    // The parts: a sign for a negative value (negative zero included), the
    // integer digits, the point and d decimals. They are written in place,
    // from the right, so that nothing written here is read back at once.
    const uint64_t integer = dividedByPowerOfTen(count, d);
    const uint64_t fraction = count - integer * kPowersOfTen[d];
    const bool negative = std::signbit(value);
    int length = (negative ? 1 : 0) + decimalDigits(integer) + 1 + d;
    // The zero before the decimal point is the first thing to give way.
    const bool dropZero = length > w && integer == 0;
    if (dropZero) --length;
    if (length > w) {
        std::memset(field, '*', width);
        return;
    }
    char* p = field + w;
    if (d > 0) p = digitsBefore(p, fraction, d);
    *--p = '.';
    if (!dropZero) p = digitsBefore(p, integer, 1);
    if (negative) *--p = '-';
    while (p > field) *--p = ' ';
}

}  // namespace

void writeF(char* field, float value, int w, int d) {
    assert(w > 0 && w <= kMaxFieldWidth && d >= 0 && d < w);
    // Below 2^32 the integer part fits 32 bits whatever the rounding (a float
    // that large has no fraction to round up). A NaN or an infinity fails the
    // comparison and takes the long way.
    if (d <= 9 && std::fabs(value) < 4294967296.0f) {
        switch (d) {
            case 0: shortF<0>(field, value, w); return;
            case 1: shortF<1>(field, value, w); return;
            case 2: shortF<2>(field, value, w); return;
            case 3: shortF<3>(field, value, w); return;
            case 4: shortF<4>(field, value, w); return;
            case 5: shortF<5>(field, value, w); return;
            case 6: shortF<6>(field, value, w); return;
            case 7: shortF<7>(field, value, w); return;
            case 8: shortF<8>(field, value, w); return;
            default: shortF<9>(field, value, w); return;
        }
    }
    longF(field, value, w, d);
}

std::string_view editF(FieldBuffer& buf, float value, int w, int d) {
    writeF(buf.cells, value, w, d);
    return {buf.cells, static_cast<size_t>(w)};
}

std::string_view editE(FieldBuffer& buf, float value, int w, int d) {
    assert(w > 0 && w <= kMaxFieldWidth && d >= 0);
    if (!std::isfinite(value)) return asterisks(buf, w);
    char text[48];
    int n = 0;
    int32_t exponent;
    uint64_t count;
    if (d > 8 || !scientificCount(value, d, count, exponent)) {
        // The exponent of a float never needs more than two digits.
        n = std::snprintf(text, sizeof text, "%.*E", d, static_cast<double>(value));
        return rightAlign(buf, std::string_view(text, static_cast<size_t>(n)), w);
    }
    char digits[24];
    char* const end = digits + sizeof digits;
    const char* first = digitsBefore(end, count, d + 1);
    if (std::signbit(value)) text[n++] = '-';
    text[n++] = *first++;
    if (d > 0) text[n++] = '.';
    while (first < end) text[n++] = *first++;
    text[n++] = 'E';
    text[n++] = exponent < 0 ? '-' : '+';
    const int32_t magnitude = exponent < 0 ? -exponent : exponent;
    text[n++] = static_cast<char>('0' + magnitude / 10);
    text[n++] = static_cast<char>('0' + magnitude % 10);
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

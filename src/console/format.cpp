#include "console/format.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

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

// The eight decimal digits of n < 10^8, leading zeros included, as the bytes
// of a little-endian word in reading order, each byte a digit's value (add
// '0' to each for the text): the two halves of four digits, then their pairs,
// then single digits, are split in the lanes of one 64-bit word by
// multiplications that stand for exact divisions at these sizes.
constexpr uint64_t eightDigitValues(uint32_t n) {
    const uint64_t halves = (n / 10000) | (static_cast<uint64_t>(n % 10000) << 32);
    const uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Fu;
    const uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Fu;
    return tens | ((pairs - tens * 10) << 8);
}

constexpr uint64_t kEachByte = 0x0101010101010101u;

// The number of leading zero digits of a word of digit values, less than
// eight when the byte `keep` holds a bit (so that it is counted as a digit).
int leadingZeros(uint64_t digitValues, int keep) {
    return std::countr_zero(digitValues | (uint64_t{1} << (8 * keep))) >> 3;
}

// The text of a word of digit values whose first `blanks` digits are leading
// zeros shown as blanks.
uint64_t shownDigits(uint64_t digitValues, int blanks) {
    const uint64_t blankBytes = (uint64_t{1} << (8 * blanks)) - 1;  // blanks < 8
    return digitValues + '0' * kEachByte - ((('0' - ' ') * kEachByte) & blankBytes);
}

// Fw.d by snprintf, for the values whose count of 10^-d would not fit 64 bits.
std::string_view wideF(FieldBuffer& buf, float value, int w, int d) {
    // A float has at most 39 integer digits; 80 holds any d that fits a field.
    char text[80];
    int n = std::snprintf(text, sizeof text, "%.*f", d, static_cast<double>(value));
    if (d == 0) text[n++] = '.';
    return rightAlign(buf, std::string_view(text, static_cast<size_t>(n)), w);
}

}  // namespace

namespace detail {

// Fw.d for every value and d: the integer part in 64 bits, or snprintf.
void longF(char* field, float value, int w, int d) {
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

// The short way of Fw.d, for a field of at most 16 cells, D from 1 to 7
// decimals and a value below 10^8. The value times 10^D is exact in a double,
// and adding 2^52 rounds it to an integer half to even, leaving the count of
// 10^-D in the low bits; below 10^8 its digits are one word of eight, past
// that two. The digits end one cell before the field does, the point taking
// its place before the decimals. Stores of eight cells write the field from
// the left, each overwriting what the one before left past its own cells:
// blanks, the digits of the integer part, then the point and the decimals;
// the sign goes in last. The last store reaches at most kMaxFieldWidth cells
// from the field's start, and nothing written is read back.

[[gnu::noinline]] void asterisks(char* field, int w) { std::memset(field, '*', static_cast<size_t>(w)); }

// The last eight digits as text (at w - 9, or shifted to the field's start
// in a narrower field, the cells shifted out being blanks), then the point
// and the decimals, then the sign before the integer digits.
template <int D>
[[gnu::always_inline]] inline void placeLast(char* field, int w, uint64_t low, int sign, int integerDigits) {
    if (w >= 9) {
        std::memcpy(field + w - 9, &low, 8);
    } else {
        const uint64_t shifted = low >> (8 * (9 - w));
        std::memcpy(field, &shifted, 8);
    }
    const int room = w - D - 1;  // cells before the point
    const uint64_t tail = ((low >> (8 * (8 - D))) << 8) | '.';
    std::memcpy(field + room, &tail, 8);
    if (sign) field[room - integerDigits - 1] = '-';
}

// A count of more than eight digits: the high word ends where the low one
// starts, its leading digits shifted out before the field being blanks
// (there is room for the rest).
template <int D>
[[gnu::noinline]] void sixteenDigitsF(char* field, int w, uint64_t count, int sign) {
    constexpr uint64_t kEightDigits = 100000000;
    const uint64_t high = eightDigitValues(static_cast<uint32_t>(count / kEightDigits));
    const int zeros = leadingZeros(high, 7);  // never all eight: the count is at least 10^8
    const int integerDigits = 8 - zeros + 8 - D;
    if (sign + integerDigits > w - D - 1) return asterisks(field, w);
    const uint64_t shown = shownDigits(high, zeros) >> (8 * (17 - w));
    std::memcpy(field, &shown, 8);
    const uint64_t low = eightDigitValues(static_cast<uint32_t>(count % kEightDigits)) + '0' * kEachByte;
    placeLast<D>(field, w, low, sign, integerDigits);
}

// The numbers below 100 as two cells, a blank before a single digit.
constexpr char kIntegerCells[] =
    " 0 1 2 3 4 5 6 7 8 9101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

uint64_t pairAt(uint32_t n) {
    uint16_t pair;
    std::memcpy(&pair, kDigitPairs + 2 * n, 2);
    return pair;
}

// The numbers below 10^4 as four digits each, leading zeros included.
struct Quads {
    char cells[40000];
    constexpr Quads() : cells{} {
        for (int n = 0; n < 10000; ++n) {
            cells[4 * n] = static_cast<char>('0' + n / 1000);
            cells[4 * n + 1] = static_cast<char>('0' + n / 100 % 10);
            cells[4 * n + 2] = static_cast<char>('0' + n / 10 % 10);
            cells[4 * n + 3] = static_cast<char>('0' + n % 10);
        }
    }
};
constexpr Quads kQuads;

uint64_t quadAt(uint32_t n) {
    uint32_t quad;
    std::memcpy(&quad, kQuads.cells + 4 * n, 4);
    return quad;
}

// The point and D decimals of fraction < 10^D as the bytes of one word: the
// last four digits from the table of fours and those before them from the
// table of pairs (or fewer decimals by pairs), each group found by one
// division and one remainder of its own by constants, so that no digit waits
// for another's division.
template <int D>
uint64_t pointAndDecimals(uint32_t fraction) {
    uint64_t text = '.';
    if constexpr (D >= 4) {
        const uint32_t high = fraction / 10000;
        text |= quadAt(fraction - high * 10000) << (8 * (D - 3));
        if constexpr (D == 5) text |= static_cast<uint64_t>('0' + high) << 8;
        if constexpr (D == 6) text |= pairAt(high) << 8;
        if constexpr (D == 7) text |= (pairAt(high / 10) << 8) | (static_cast<uint64_t>('0' + high % 10) << 24);
    } else {
        [&]<int... K>(std::integer_sequence<int, K...>) {
            ((text |= pairAt(fraction / static_cast<uint32_t>(kPowersOfTen[D - 2 - 2 * K]) % 100) << (8 + 16 * K)),
             ...);
        }(std::make_integer_sequence<int, D / 2>());
        if constexpr (D % 2 != 0) text |= static_cast<uint64_t>('0' + fraction % 10) << (8 * D);
    }
    return text;
}

// The usual value, an integer part below 100 in a field with room for it and
// a sign: its two cells from a table, then the point and the decimals.
template <int D>
[[gnu::always_inline]] inline void hundredF(char* field, int w, uint32_t count, int sign) {
    constexpr auto kScale = static_cast<uint32_t>(kPowersOfTen[D]);
    const int room = w - D - 1;
    const uint32_t integer = count / kScale;
    const uint64_t blanks = ' ' * kEachByte;
    std::memcpy(field, &blanks, 8);
    if (room > 10) std::memcpy(field + 8, &blanks, 8);
    std::memcpy(field + room - 2, kIntegerCells + 2 * integer, 2);
    const uint64_t tail = pointAndDecimals<D>(count - integer * kScale);
    std::memcpy(field + room, &tail, 8);
    if (sign) field[integer < 10 ? room - 2 : room - 3] = '-';
}

// The next most usual, an integer part from 100 to 9999 in a field with room
// for it and a sign: its four cells from the tables, then the point and the
// decimals.
template <int D>
[[gnu::noinline]] void thousandsF(char* field, int w, uint64_t count, int sign) {
    constexpr uint64_t kScale = kPowersOfTen[D];
    const int room = w - D - 1;
    const auto integer = static_cast<uint32_t>(count / kScale);
    const uint32_t hundreds = integer / 100;
    const uint64_t blanks = ' ' * kEachByte;
    std::memcpy(field, &blanks, 8);
    if (room > 12) std::memcpy(field + 8, &blanks, 8);
    std::memcpy(field + room - 4, kIntegerCells + 2 * hundreds, 2);
    std::memcpy(field + room - 2, kDigitPairs + 2 * (integer - hundreds * 100), 2);
    const uint64_t tail = pointAndDecimals<D>(static_cast<uint32_t>(count - integer * kScale));
    std::memcpy(field + room, &tail, 8);
    if (sign) field[hundreds < 10 ? room - 4 : room - 5] = '-';
}

template <int D>
[[gnu::always_inline]] inline void shortFOf(char* field, float value, int w) {
    static_assert(D >= 1 && D <= 7 && std::endian::native == std::endian::little);
    if (!(std::fabs(value) < 1.0e8f)) return longF(field, value, w, D);  // a NaN too
    const double scaled = std::fabs(static_cast<double>(value)) * static_cast<double>(kPowersOfTen[D]);
    const uint64_t count = std::bit_cast<uint64_t>(scaled + 0x1p52) & ((uint64_t{1} << 52) - 1);
    const int sign = std::signbit(value) ? 1 : 0;
    const int room = w - D - 1;
    if (count < 100 * kPowersOfTen[D] && room >= 3) return hundredF<D>(field, w, static_cast<uint32_t>(count), sign);
    if (count < 10000 * kPowersOfTen[D] && room >= 5) return thousandsF<D>(field, w, count, sign);
    if (count >= 100000000) return sixteenDigitsF<D>(field, w, count, sign);
    const uint64_t digits = eightDigitValues(static_cast<uint32_t>(count));
    // A zero integer part keeps its one digit, unless there is no room for
    // it: the zero before the decimal point is the first thing to give way.
    int zeros = leadingZeros(digits, 7 - D);
    if (count < kPowersOfTen[D] && sign + 1 > room) zeros = 8 - D;
    const int integerDigits = 8 - D - zeros;
    if (sign + integerDigits > room) return asterisks(field, w);
    const uint64_t blanks = ' ' * kEachByte;
    std::memcpy(field, &blanks, 8);
    placeLast<D>(field, w, shownDigits(digits, zeros), sign, integerDigits);
}

template <int D>
void shortF(char* field, float value, int w) {
    shortFOf<D>(field, value, w);
}

template <int W, int D>
void formF(char* field, float value) {
    shortFOf<D>(field, value, W);
}

template void formF<13, 6>(char*, float);
template void formF<11, 5>(char*, float);
template void shortF<1>(char*, float, int);
template void shortF<2>(char*, float, int);
template void shortF<3>(char*, float, int);
template void shortF<4>(char*, float, int);
template void shortF<5>(char*, float, int);
template void shortF<6>(char*, float, int);
template void shortF<7>(char*, float, int);

}  // namespace detail

namespace {

using u128 = unsigned __int128;

// The powers of ten up to 10^27 in 128 bits.
struct WidePowers {
    u128 of[28];
    constexpr WidePowers() : of{} {
        of[0] = 1;
        for (int k = 1; k < 28; ++k) of[k] = of[k - 1] * 10;
    }
};
constexpr WidePowers kWidePowers;

// n / 2^s rounded half to even, 0 < s < 128.
u128 shiftedHalfToEven(u128 n, int s) {
    const u128 quotient = n >> s;
    const u128 rest = n - (quotient << s);
    const u128 half = static_cast<u128>(1) << (s - 1);
    return quotient + ((rest > half || (rest == half && (quotient & 1) != 0)) ? 1 : 0);
}

// For 1PEw.d: the value's decimal exponent X and its d+1 significant digits
// as an integer, 10^d <= count < 10^(d+1), the exact binary value rounded half
// to even. X is first taken from the binary exponent (log10 2 is just above
// 1233 / 4096), which is X or one less, and moved by one when the count
// says so. The value times 10^(d-X) is worked in 128-bit integers, by a power
// of ten from a table: a product and a rounded shift for the usual value, a
// division only when X is above d. Fails for values far from 1, which are
// left to snprintf.
bool scientificCount(float value, int d, uint64_t& count, int32_t& exponent) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint32_t biased = (bits >> 23) & 0xFFu;
    const uint64_t mantissa = biased == 0 ? (bits & 0x7FFFFFu) : ((bits & 0x7FFFFFu) | 0x800000u);
    const int binary = biased == 0 ? -149 : static_cast<int>(biased) - 150;  // value = mantissa × 2^binary
    if (mantissa == 0) {
        count = 0;
        exponent = 0;
        return true;
    }
    if (binary > 60 || binary < -60) return false;
    const int log2 = 63 - std::countl_zero(mantissa) + binary;  // floor of log2 of the value
    exponent = (log2 * 1233) >> 12;
    const uint64_t low = kPowersOfTen[d], high = kPowersOfTen[d + 1];
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = d - exponent;  // the value times 10^k has d+1 integer digits
        if (k > 27 || k < -27) return false;
        u128 rounded;
        if (k >= 0) {
            const u128 scaled = static_cast<u128>(mantissa) * kWidePowers.of[k];
            rounded = binary >= 0 ? scaled << binary : shiftedHalfToEven(scaled, -binary);
        } else {
            const u128 numerator = static_cast<u128>(mantissa) << (binary > 0 ? binary : 0);
            const u128 denominator = kWidePowers.of[-k] << (binary < 0 ? -binary : 0);
            const u128 quotient = numerator / denominator;
            const u128 rest = numerator - quotient * denominator;
            rounded = quotient;
            if (2 * rest > denominator || (2 * rest == denominator && (quotient & 1) != 0)) ++rounded;
        }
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

}  // namespace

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

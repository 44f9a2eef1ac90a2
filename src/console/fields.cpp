#include "console/fields.h"

#include <cmath>
#include <cstdlib>

namespace vantrosk {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Integers up to 2^24 and the powers of ten up to 10^10 are exact in a float.
constexpr uint64_t kFloatExactInteger = uint64_t{1} << 24;
constexpr int64_t kFloatExactPowers = 10;
constexpr float kFloatPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
// Past this the digits' integer is no longer tracked (it would not be exact).
constexpr uint64_t kExactDigitsLimit = uint64_t{1} << 59;

// The field as the rules see it: cut at a comma, with every blank removed.
// Field widths are small, so a fixed buffer holds what is left.
struct Packed {
    char text[64];
    size_t size = 0;
};

Packed pack(std::string_view field) {
    Packed p;
    for (char c : field) {
        if (c == ',') break;
        if (c == ' ') continue;
        if (p.size == sizeof p.text) break;
        p.text[p.size++] = c;
    }
    return p;
}

// The short way: an integer that a float holds exactly, times or divided by a
// power of ten that a float holds exactly, is one correctly rounded
// operation, the same value strtof gives. Empty when the value is not of that
// kind.
std::optional<float> exactDecimal(uint64_t digitsValue, int64_t scale, bool negative) {
    uint64_t significand = digitsValue;
    int64_t power = scale;
    // Trailing zeros moved into the power leave the value as it is, and may
    // bring it within reach (digitsValue is not zero).
    while ((significand > kFloatExactInteger || power < -kFloatExactPowers) && significand % 10 == 0) {
        significand /= 10;
        ++power;
    }
    if (significand > kFloatExactInteger || power < -kFloatExactPowers || power > kFloatExactPowers) {
        return std::nullopt;
    }
    const float m = static_cast<float>(significand);
    const float tens = kFloatPowersOfTen[power < 0 ? -power : power];
    const float value = power < 0 ? m / tens : m * tens;
    return negative ? -value : value;
}

// The bytes taken by a line end at `end`, "\n" or "\r\n", or 0 for anything
// else there.
uint32_t lineEnd(const char* line, size_t end) {
    if (line[end] == '\n') return static_cast<uint32_t>(end + 1);
    if (line[end] == '\r' && line[end + 1] == '\n') return static_cast<uint32_t>(end + 2);
    return 0;
}

}  // namespace

std::optional<int32_t> readIntField(std::string_view field) {
    const Packed p = pack(field);
    size_t i = 0;
    bool negative = false;
    if (i < p.size && (p.text[i] == '+' || p.text[i] == '-')) negative = p.text[i++] == '-';
    int64_t value = 0;
    for (; i < p.size; ++i) {
        if (!isDigit(p.text[i])) return std::nullopt;
        value = value * 10 + (p.text[i] - '0');
        if (value > INT32_MAX) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

std::optional<float> readRealField(std::string_view field, int decimals) {
    const Packed p = pack(field);
    size_t i = 0;
    bool negative = false;
    if (i < p.size && (p.text[i] == '+' || p.text[i] == '-')) negative = p.text[i++] == '-';

    // Mantissa: digits with at most one decimal point. The digits are kept as
    // a decimal number for strtof, with the power of ten they stand at.
    char number[96];
    size_t length = 0;
    if (negative) number[length++] = '-';
    bool anyNonZero = false;
    bool point = false;
    int64_t scale = 0;
    // The digits as an integer too, while it stays exact, for the short way.
    uint64_t digitsValue = 0;
    bool digitsExact = true;
    const size_t mantissaStart = i;
    for (; i < p.size; ++i) {
        const char c = p.text[i];
        if (isDigit(c)) {
            number[length++] = c;
            anyNonZero = anyNonZero || c != '0';
            if (digitsValue < kExactDigitsLimit) {
                digitsValue = digitsValue * 10 + static_cast<uint64_t>(c - '0');
            } else {
                digitsExact = false;
            }
            if (point) --scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!point) scale -= decimals;

    // Exponent: a letter and an optionally signed integer, or a sign and digits.
    if (i < p.size) {
        bool exponentNegative = false;
        const char c = p.text[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            ++i;
            if (i < p.size && (p.text[i] == '+' || p.text[i] == '-')) exponentNegative = p.text[i++] == '-';
        } else if ((c == '+' || c == '-') && i > mantissaStart) {
            // A sign starts an exponent only after the mantissa: "--5" is an error.
            exponentNegative = c == '-';
            ++i;
        } else {
            return std::nullopt;
        }
        if (i == p.size) return std::nullopt;
        int64_t exponent = 0;
        for (; i < p.size; ++i) {
            if (!isDigit(p.text[i])) return std::nullopt;
            if (exponent < 100000) exponent = exponent * 10 + (p.text[i] - '0');
        }
        scale += exponentNegative ? -exponent : exponent;
    }

    if (!anyNonZero) return negative ? -0.0f : 0.0f;

    if (digitsExact) {
        if (const auto value = exactDecimal(digitsValue, scale, negative)) return value;
    }

    number[length++] = 'e';
    if (scale < 0) number[length++] = '-';
    char exponent[24];
    size_t digits = 0;
    for (uint64_t magnitude = scale < 0 ? -static_cast<uint64_t>(scale) : static_cast<uint64_t>(scale);
         digits == 0 || magnitude != 0; magnitude /= 10) {
        exponent[digits++] = static_cast<char>('0' + magnitude % 10);
    }
    while (digits > 0) number[length++] = exponent[--digits];
    number[length] = '\0';
    const float value = std::strtof(number, nullptr);
    if (std::isinf(value)) return std::nullopt;
    return value;
}

char readCharField(std::string_view field) { return field.empty() ? ' ' : field.front(); }

PlainAnswer<int32_t> plainIntAnswer(const char* line, int w) {
    // Nine digits always fit.
    if (w > 9) return {0, 0};
    int32_t value = 0;
    size_t i = 0;
    for (; i < static_cast<size_t>(w) && isDigit(line[i]); ++i) value = value * 10 + (line[i] - '0');
    return {value, lineEnd(line, i)};
}

PlainAnswer<float> plainRealAnswer(const char* line, int w, int decimals) {
    // Seventeen digits stay below the limit of the exact digits.
    if (w > 17) return {0.0f, 0};
    const bool negative = line[0] == '-';
    const char* p = line + (negative ? 1 : 0);
    const char* const limit = line + w;
    uint64_t digitsValue = 0;
    while (p < limit && isDigit(*p)) digitsValue = digitsValue * 10 + static_cast<uint64_t>(*p++ - '0');
    int64_t scale = -decimals;  // without a point the last digits are decimals
    if (p < limit && *p == '.') {
        const char* const decimalsFrom = ++p;
        while (p < limit && isDigit(*p)) digitsValue = digitsValue * 10 + static_cast<uint64_t>(*p++ - '0');
        scale = decimalsFrom - p;
    }
    const uint32_t taken = lineEnd(line, static_cast<size_t>(p - line));
    if (taken == 0) return {0.0f, 0};
    if (digitsValue == 0) return {negative ? -0.0f : 0.0f, taken};
    const std::optional<float> value = exactDecimal(digitsValue, scale, negative);
    return {value.value_or(0.0f), value ? taken : 0};
}

}  // namespace vantrosk

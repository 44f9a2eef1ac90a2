#include "shell/format.h"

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

}  // namespace

std::string_view editF(FieldBuffer& buf, float value, int w, int d) {
    assert(w > 0 && w <= kMaxFieldWidth && d >= 0 && d < w);
    if (!std::isfinite(value)) return asterisks(buf, w);
    // A float has at most 39 integer digits; 80 holds any d that fits a field.
    char text[80];
    int n = std::snprintf(text, sizeof text, "%.*f", d, static_cast<double>(value));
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
    const int n = std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return rightAlign(buf, std::string_view(text, static_cast<size_t>(n)), w);
}

std::string_view editA(FieldBuffer& buf, std::string_view text, int n) {
    assert(n > 0 && n <= kMaxFieldWidth);
    if (text.size() >= static_cast<size_t>(n)) return text.substr(0, static_cast<size_t>(n));
    return rightAlign(buf, text, n);
}

}  // namespace vantrosk

/*
 * Reports are sorted into errors and warnings here, put into words and searched. isError alone
 * decides which kinds are errors, and Reports::ok applies it to the whole list, while has and find
 * look for one kind. describe builds its sentence from the fields that the report's kind fills in.
 */
#include "vantrosk/core/reports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrosk {
namespace {

// A value as a sentence shows it: up to seven significant digits.
std::string number(float v) {
    // Gives NaN one fixed spelling, since printf's varies between platforms and may carry a sign.
    if (std::isnan(v)) return "NaN";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

// Status 3, outside the chart, is worded by the default, as is any other unlisted status.
std::string statusWords(int32_t status) {
    switch (status) {
        case 2: return "its chart has too few points";
        case 4: return "its chart's points around it are not in order";
        default: return "it lies outside its chart";
    }
}

}  // namespace

// With no default label, the compiler can warn of a kind not listed here; such a kind would count
// as a warning.
bool isError(const Report& report) {
    switch (report.kind) {
        case Report::Kind::InvalidInput:
        case Report::Kind::Overflow:
        case Report::Kind::LookupFailure: return true;
        case Report::Kind::RatioAboveOne:
        case Report::Kind::RoughnessFloor:
        case Report::Kind::Held: break;
    }
    return false;
}

std::string describe(const Report& r) {
    std::string s(r.unit);
    s += ": ";
    switch (r.kind) {
        case Report::Kind::InvalidInput:
            s.append(r.input);
            // A NaN value is left out, so the sentence runs straight from the input's name to what
            // is wrong with it.
            if (!std::isnan(r.x)) s.append(" = ").append(number(r.x));
            s.append(" ").append(r.what);
            break;
        case Report::Kind::Overflow: s += "values too large to compute; no result"; break;
        case Report::Kind::LookupFailure:
            s.append("no ").append(r.what).append(" at ").append(r.input).append(" = ").append(number(r.x));
            s.append(": ").append(statusWords(r.status));
            break;
        case Report::Kind::RatioAboveOne:
            s.append("the smaller passage is larger than the larger one (a1/a2 = ").append(number(r.x));
            s += "); computed as given";
            break;
        case Report::Kind::RoughnessFloor:
            s.append("relative roughness ").append(number(r.x)).append(" raised to 1.0E-07, the chart's least");
            break;
        case Report::Kind::Held:
            s.append(r.input).append(" = ").append(number(r.x)).append(" lies outside the range its method covers;");
            s.append(" worked out at ").append(number(r.value));
            break;
    }
    s += ".";
    return s;
}

// An empty list is ok, and so is one that holds only warnings.
bool Reports::ok() const { return std::none_of(begin(), end(), isError); }

bool Reports::has(Report::Kind kind) const { return find(kind) != nullptr; }

// The pointer is into this Reports object's own storage, so it must not outlive the object.
const Report* Reports::find(Report::Kind kind) const {
    const Report* it = std::find_if(begin(), end(), [kind](const Report& r) { return r.kind == kind; });
    return it == end() ? nullptr : it;
}

}  // namespace vantrosk

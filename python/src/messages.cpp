/*
 * Turns a report, or a group of like reports, into the text a Python caller reads. Both summary,
 * used for warnings, and stopSentence, used for the error that ends a call, start from sentence,
 * which extends describe()'s text, and then add the place in the array that indexOf spells out. An
 * empty shape stands for a call of one element and leaves the place out.
 */
#include "messages.h"

#include <cmath>
#include <cstdio>

namespace vantrosk::python {
namespace {

// A number as the library's sentences show one: up to seven significant
// digits.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

// An element's position in C order as its index along each dimension: "7"
// along one, "(1, 2)" along more.
std::string indexOf(std::size_t flat, std::span<const std::ptrdiff_t> shape) {
    std::vector<std::size_t> index(shape.size());
    // Works from the last dimension, which varies fastest in C order: with shape (2, 3), flat 5
    // gives 5 % 3 = 2 and 5 / 3 = 1, then 1 % 2 = 1, so "(1, 2)".
    for (std::size_t d = shape.size(); d-- > 0;) {
        index[d] = flat % static_cast<std::size_t>(shape[d]);
        flat /= static_cast<std::size_t>(shape[d]);
    }
    if (index.size() == 1) return std::to_string(index[0]);
    std::string s = "(";
    for (std::size_t d = 0; d < index.size(); ++d) s += (d > 0 ? ", " : "") + std::to_string(index[d]);
    return s + ")";
}

}  // namespace

std::string sentence(const Report& report, const Entry& entry, bool si) {
    std::string s = describe(report);
    const bool namesValue = report.kind == Report::Kind::InvalidInput || report.kind == Report::Kind::Held;
    // A negative index, for another kind of report or a name the entry lacks, ends in the plain
    // sentence below, so the subscript into entry.inputs stays valid.
    const int input = namesValue ? inputIndex(entry, report.input) : -1;
    if (!si || input < 0 || !std::isfinite(report.x)) return s;
    const Quantity quantity = entry.inputs[static_cast<std::size_t>(input)].quantity;
    const QuantityUnits& units = unitsOf(quantity);
    if (units.si == units.us) return s;
    s.append(" In SI: ").append(report.input).append(" = ").append(number(toSI(quantity, report.x)));
    s.append(" ").append(units.si);
    if (report.kind == Report::Kind::Held) {
        s.append(", worked out at ").append(number(toSI(quantity, report.value))).append(" ").append(units.si);
    }
    return s + ".";
}

std::string summary(const ReportGroup& group, const Entry& entry, bool si, std::span<const std::ptrdiff_t> shape,
                    std::size_t elements) {
    std::string s = sentence(group.first, entry, si);
    if (shape.empty()) return s;
    const bool nan = isError(group.first);
    if (group.count == 1) {
        s.append(" (at index ").append(indexOf(group.index, shape)).append(nan ? "; its result is NaN)" : ")");
    } else {
        s.append(" (at ").append(std::to_string(group.count)).append(" of ").append(std::to_string(elements));
        // The group's index is flat, so it needs the call's shape to be readable.
        s.append(" elements, the first at index ").append(indexOf(group.index, shape));
        s.append(nan ? "; their results are NaN)" : ")");
    }
    return s;
}

std::string stopSentence(const ReportGroup& group, const Entry& entry, bool si, std::span<const std::ptrdiff_t> shape) {
    std::string s = sentence(group.first, entry, si);
    if (!shape.empty()) s.append(" (at index ").append(indexOf(group.index, shape)).append(")");
    return s;
}

}  // namespace vantrosk::python

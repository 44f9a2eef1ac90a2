#include "cli/values.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vantrosk::cli {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number that starts `text`: an optional sign,
// digits with at most one point among them (at least one digit), and an
// optional exponent (e or E, an optional sign, digits); 0 when there is
// none. Words such as "inf" and "nan" are no numbers here.
size_t numberLength(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) ++digits;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// A number split from the unit written after it.
struct Split {
    std::string_view number;  // empty when the text does not start with one
    std::string_view unit;    // "" for a bare number
};

Split split(std::string_view text) {
    text = trimmed(text);
    const size_t n = numberLength(text);
    return {text.substr(0, n), trimmed(text.substr(n))};
}

// The unit a value is written in: the one named, or for a bare number the
// program's own.
const UnitScale* unitOf(Quantity quantity, std::string_view symbol) {
    return findUnit(quantity, symbol.empty() ? unitsOf(quantity).us : symbol);
}

const Choice* choiceNamed(const InputSpec& spec, std::string_view name) {
    for (const Choice& choice : spec.choices) {
        if (choice.name == name) return &choice;
    }
    return nullptr;
}

template <class Number>
std::from_chars_result parse(std::string_view number, Number& into) {
    // from_chars takes no plus sign.
    if (number.front() == '+') number.remove_prefix(1);
    return std::from_chars(number.data(), number.data() + number.size(), into);
}

ValueRead convert(const UnitScale& unit, std::string_view number) {
    using Status = ValueRead::Status;
    ValueRead read{.status = Status::Value};
    if (unit.scale == 1.0 && unit.offset == 0.0) {
        // The program's own unit: the float nearest to the decimal written.
        if (parse(number, read.value).ec != std::errc()) read.status = Status::OutOfRange;
        return read;
    }
    double given = 0;
    if (parse(number, given).ec != std::errc()) return {.status = Status::OutOfRange};
    const double program = given * unit.scale + unit.offset;
    if (!(std::fabs(program) <= std::numeric_limits<float>::max())) return {.status = Status::OutOfRange};
    read.value = static_cast<float>(program);
    return read;
}

std::string quoted(std::string_view text) {
    std::string q(1, '"');
    q.append(text).push_back('"');
    return q;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

ValueRead readValue(const InputSpec& spec, std::string_view text) {
    using Status = ValueRead::Status;
    const Split s = split(text);
    if (s.number.empty()) {
        if (s.unit.empty()) return {.status = Status::Empty};
        const Choice* choice = choiceNamed(spec, s.unit);
        if (!choice) return {.status = Status::Invalid};
        return {.status = Status::Value, .value = static_cast<float>(choice->value)};
    }
    if (!spec.choices.empty()) {
        // A choice by its number, or by a name that starts with digits ("5deg").
        if (const Choice* choice = choiceNamed(spec, trimmed(text))) {
            return {.status = Status::Value, .value = static_cast<float>(choice->value)};
        }
        if (!s.unit.empty()) return {.status = Status::Invalid};
        return convert(*unitOf(Quantity::None, ""), s.number);
    }
    const UnitScale* unit = unitOf(spec.quantity, s.unit);
    if (!unit) return {.status = Status::Invalid};
    return convert(*unit, s.number);
}

std::string whyNotAValue(const InputSpec& spec, std::string_view text) {
    const Split s = split(text);
    const QuantityUnits& units = unitsOf(spec.quantity);
    if (!spec.choices.empty()) {
        std::string why = quoted(trimmed(text)) + " is not one of its choices:";
        for (const Choice& choice : spec.choices) {
            why.append(" ").append(choice.name).append(" (").append(std::to_string(choice.value)).append(")");
        }
        return why;
    }
    if (s.number.empty()) return quoted(trimmed(text)) + " is not a number";
    if (readValue(spec, text).status == ValueRead::Status::OutOfRange) {
        return quoted(trimmed(text)) + " is out of the range of single precision";
    }
    if (units.us.empty()) return quoted(trimmed(text)) + " takes no unit: it is a pure number";
    std::string why =
        quoted(trimmed(text)) + ": " + std::string(s.unit) + " is not a unit of " + std::string(units.name) + " (";
    for (const UnitScale& unit : units.units) {
        if (&unit != units.units.data()) why += ", ";
        why += unit.symbol;
    }
    return why + ")";
}

}  // namespace vantrosk::cli

// What a computation says beside its numbers: its errors, which make its
// numbers unusable, and its warnings, which travel with numbers that stand.
// Reports are data; describe() gives each one a plain sentence.
//
// Units: a report's values are in the program's units of the input or chart it names.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <string_view>

namespace vantrosk {

struct Report {
    enum class Kind : uint8_t {
        // Errors: ok() is false, and the numbers of the result may not be used.
        InvalidInput,   // `input` is not a finite number, outside its domain, or not one of its choices
        Overflow,       // a value too large for single precision: no result
        LookupFailure,  // a chart read outside its chart, with no sound value in its place
        // Warnings: the numbers stand, and this is said of them.
        RatioAboveOne,   // the smaller passage is larger than the larger one (a1/a2 = x); computed as given
        RoughnessFloor,  // a relative roughness below 1.0E-07 (x) was raised to it
        Held,            // a value outside the range its chart or method covers (x) was worked out at `value`
    };

    Kind kind = Kind::Overflow;
    std::string_view unit = {};   // the code of the unit that reports: "CNTRCT", "FFTURB", "BETA"
    std::string_view input = {};  // InvalidInput and Held: the input or the ratio, by its catalogue name ("d1", "r/d");
                                  // LookupFailure: the chart's argument ("log(theta)")
    std::string_view what = {};   // InvalidInput: what is wrong ("must be greater than 0"); LookupFailure: the value
                                  // read ("log(Co')")
    int32_t site = 0;             // LookupFailure: which lookup of the unit, by its statement number (1411)
    int32_t status = 0;  // LookupFailure: the interpolation status, 2 too few points, 3 outside, 4 not in order
    float x = 0;         // the value given, the argument looked up, or the ratio
    float value = 0;     // LookupFailure: the value the lookup left; Held: the value worked with
};

// Whether a report makes a result's numbers unusable.
bool isError(const Report& report);

// One plain sentence, such as "CNTRCT: d1 = -1 must be greater than 0."
std::string describe(const Report& report);

// The reports of one result, in the order they arose.
class Reports {
public:
    static constexpr int kCapacity = 16;

    // The storage is left unfilled: a result is made often and mostly
    // carries no report, and only the first size() are ever read.
    Reports() {}
    Reports(const Reports& other) { copyFrom(other); }
    Reports& operator=(const Reports& other) {
        if (this != &other) copyFrom(other);
        return *this;
    }

    // Adds a report; one past the capacity is dropped (no computation
    // raises that many).
    void add(const Report& report) {
        if (count_ < kCapacity) ::new (&storage_.items[count_++]) Report(report);
    }
    const Report* begin() const { return storage_.items; }
    const Report* end() const { return storage_.items + count_; }
    const Report& operator[](int i) const { return storage_.items[i]; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // No error among them: the numbers may be used.
    bool ok() const;
    // Whether a report of this kind is among them.
    bool has(Report::Kind kind) const;
    // The first report of this kind, or nullptr.
    const Report* find(Report::Kind kind) const;

private:
    union Storage {
        Storage() {}
        Report items[kCapacity];
    };
    void copyFrom(const Reports& other) {
        count_ = 0;
        for (const Report& report : other) add(report);
    }

    int count_ = 0;
    Storage storage_;
};

}  // namespace vantrosk

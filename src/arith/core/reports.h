// Messages the arithmetic leaves for the screen while a fitting computes:
// the line FFTURB writes when it raises a relative roughness to its floor,
// the error report of a failed table lookup, BETA's report of an area ratio
// above 1, and the report of a result that overflowed. They are data only;
// the screen shows them, in the order they arose, before its result screen.
// Every chart lookup that reports its failure goes through lookupReported.
#pragma once

#include <cstdint>
#include <string_view>

#include "arith/core/lgrng.h"

namespace vantrosk {

// Where a failed lookup is reported: the unit, the labels and field form of
// its two values, and the message line of its pause ("In FFTURB at 0011.").
struct LookupSite {
    std::string_view unit;
    std::string_view xLabel;
    std::string_view separator;
    std::string_view resultLabel;
    int width;
    int decimals;
    std::string_view message;
};

struct Report {
    enum class Kind { RoughnessFloor, LookupFailure, RatioAboveOne, Overflow };
    Kind kind;
    const LookupSite* site = nullptr;  // LookupFailure only
    float x = 0;
    float result = 0;
    Subsw subsw = Subsw::Ok;
    std::string_view unit = {};  // Overflow only: the unit whose result overflowed
};

// The report of a unit whose answers are too large for its arithmetic: the
// screen shows it instead of a result.
inline Report overflowReport(std::string_view unit) { return Report{.kind = Report::Kind::Overflow, .unit = unit}; }

class Reports {
public:
    static constexpr int kCapacity = 16;

    void add(const Report& report);
    const Report* begin() const { return items_; }
    const Report* end() const { return items_ + count_; }
    bool empty() const { return count_ == 0; }

    // Whether an overflow report is among them: the result is then meaningless.
    bool overflowed() const;

private:
    Report items_[kCapacity] = {};
    int count_ = 0;
};

// A chart lookup whose failure has been reported: the values as LGRNG left
// them, and whether it found them.
struct ReportedLookup {
    Lookup y;
    bool found = true;
};

// LGRNG at x; a failure adds its report at site, naming the value of column
// shown as its result.
ReportedLookup lookupReported(Reports& reports, const Chart& chart, float x, const LookupSite& site, int32_t shown);

}  // namespace vantrosk

// Messages the core routines leave for the screen while a fitting computes:
// the line FFTURB writes when it raises a relative roughness to its floor,
// the error report of a failed table lookup, and BETA's report of an area
// ratio above 1. The arithmetic stays free of I/O; the screen shows the
// messages, in the order they arose, before its result screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/console.h"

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
    enum class Kind { RoughnessFloor, LookupFailure, RatioAboveOne };
    Kind kind;
    const LookupSite* site = nullptr;  // LookupFailure only
    float x = 0;
    float result = 0;
    int32_t subsw = 0;
};

class Reports {
public:
    static constexpr int kCapacity = 16;

    void add(const Report& report);
    const Report* begin() const { return items_; }
    const Report* end() const { return items_ + count_; }
    bool empty() const { return count_ == 0; }

private:
    Report items_[kCapacity] = {};
    int count_ = 0;
};

// Writes each report with its pause, in order.
void showReports(Console& con, const Reports& reports);

}  // namespace vantrosk

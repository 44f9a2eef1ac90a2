#include "vantrosk/detail/lgrng.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vantrosk::detail {
namespace {

constexpr float kTolerance = 1.0E-30f;

bool same(float a, float b) { return std::fabs(a - b) < kTolerance; }

// Rows are numbered from 1 here, as the points of a chart are.
struct Points {
    int32_t first = 0;  // first row taken
    int32_t count = 0;  // 3, or 4 for a bracket tested on both sides
};

// The abscissae of the points taken must differ and rise (or fall) in turn.
bool monotonic(const Chart& chart, Points points, bool ascending) {
    for (int32_t i = points.first; i < points.first + points.count - 1; ++i) {
        const float a = chart.at(i - 1, 0);
        const float b = chart.at(i, 0);
        if (!(std::fabs(b - a) >= kTolerance)) return false;
        if (ascending ? !(b > a) : !(b < a)) return false;
    }
    return true;
}

void copyRow(const Chart& chart, int32_t row, Lookup& y) {
    for (int32_t k = 0; k < chart.columns; ++k) y.value[k] = chart.at(row - 1, k);
}

// The Lagrange polynomial through rows a, a+1, a+2 at x, unless x is one of
// the rows (exact), whose values are already copied.
void interpolate(const Chart& chart, int32_t a, float x, bool exact, Lookup& y) {
    const float x1 = chart.at(a - 1, 0), x2 = chart.at(a, 0), x3 = chart.at(a + 1, 0);
    if (!exact) {
        const float product = (x - x1) * (x - x2) * (x - x3);
        const float w1 = product / (x - x1) / ((x1 - x2) * (x1 - x3));
        const float w2 = product / (x - x2) / ((x2 - x1) * (x2 - x3));
        const float w3 = product / (x - x3) / ((x3 - x1) * (x3 - x2));
        for (int32_t k = 0; k < chart.columns; ++k) {
            y.value[k] = w1 * chart.at(a - 1, k) + w2 * chart.at(a, k) + w3 * chart.at(a + 1, k);
        }
        y.value[0] = x;
    }
}

}  // namespace

Subsw LGRNG(const Chart& chart, float x, Lookup& y) {
    assert(chart.columns >= 1 && chart.columns <= kMaxChartColumns);
    const int32_t n = chart.points;
    if (n < 3) return Subsw::TooFewPoints;
    std::fill_n(y.value, kMaxChartColumns, 0.0f);
    const auto t = [&](int32_t i) { return chart.at(i - 1, 0); };

    int32_t match = 0;    // row matched exactly, 0 for none
    int32_t bracket = 0;  // i of a bracket between rows i-1 and i
    bool ascending;
    Points points;
    if (same(x, t(1))) {
        match = 1;
        ascending = !(x > t(2));
        points = {1, 3};
    } else {
        ascending = x > t(1);
        for (int32_t i = 2; i <= n && match == 0 && bracket == 0; ++i) {
            if (same(x, t(i))) {
                match = i;
                points = {i == n ? n - 2 : i - 1, 3};
            } else if (ascending ? x <= t(i) : x > t(i)) {
                bracket = i;
                if (i == 2) {
                    points = {1, 3};
                } else if (i == n) {
                    points = {n - 2, 3};
                } else {
                    points = {i - 2, 4};
                }
            }
        }
        if (match == 0 && bracket == 0) return Subsw::OutsideTable;
    }

    if (!monotonic(chart, points, ascending)) {
        if (match != 0) {
            copyRow(chart, match, y);
        } else {
            copyRow(chart, points.first + 1, y);
            y.value[0] = x;
        }
        return Subsw::NotMonotonic;
    }

    // Of four points, the three nearest x: the upper triple only when x is
    // strictly nearer the upper end of its bracket.
    if (points.count == 4) {
        const bool upper = std::fabs(x - t(bracket)) < std::fabs(x - t(bracket - 1));
        points = {upper ? bracket - 1 : bracket - 2, 3};
    }

    if (match != 0) copyRow(chart, match, y);
    interpolate(chart, points.first, x, match != 0, y);
    return Subsw::Ok;
}

}  // namespace vantrosk::detail

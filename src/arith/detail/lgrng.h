// LGRNG: the one table-lookup routine. Finds where x lies among a chart's
// abscissae and interpolates every column at x with a three-point (quadratic)
// Lagrange polynomial. Charts that want log-log interpolation hold base-10
// logarithms and are looked up at the logarithm of x.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

namespace vantrosk::detail {

// Abscissae closer than this count as the same.
inline constexpr float kAbscissaTolerance = 1.0E-30f;

inline bool sameAbscissa(float a, float b) { return std::fabs(a - b) < kAbscissaTolerance; }

// Whether the first `points` abscissae of a table rise (or fall) in turn,
// each differing from the last: LGRNG then need not check the points it
// takes.
template <int32_t Rows, int32_t Columns>
constexpr bool inOrder(const float (&table)[Rows][Columns], int32_t points) {
    bool rising = true, falling = true;
    for (int32_t i = 1; i < points; ++i) {
        const float step = table[i][0] - table[i - 1][0];
        rising = rising && step >= kAbscissaTolerance;
        falling = falling && -step >= kAbscissaTolerance;
    }
    return rising || falling;
}

// A chart: its points as rows, each row holding the abscissa (column 0) and
// the values, in the chart's published column order.
struct Chart {
    const float* cells;
    int32_t columns;
    int32_t points;        // rows in use
    bool ordered = false;  // abscissae in order, as inOrder() says

    float at(int32_t row, int32_t column) const { return cells[row * columns + column]; }
};

template <int32_t Rows, int32_t Columns>
constexpr Chart chartOf(const float (&table)[Rows][Columns], int32_t points = Rows) {
    return Chart{&table[0][0], Columns, points, inOrder(table, points)};
}

// The status of a lookup, SUBSW; its number is what an error report shows.
enum class Subsw : int32_t {
    Ok = 1,            // interpolated or exactly matched values
    TooFewPoints = 2,  // fewer than 3 points: nothing written
    OutsideTable = 3,  // x outside the abscissae: all values 0
    NotMonotonic = 4,  // abscissae around x equal or out of order: one row's values
};

inline constexpr int32_t kMaxChartColumns = 16;

// The values of every column at x; the abscissa column gives x itself.
struct Lookup {
    float value[kMaxChartColumns] = {};
};

// Interpolates the chart at x into y (one value per column of the chart) and
// returns SUBSW. For Subsw::TooFewPoints y is left as it was.
Subsw LGRNG(const Chart& chart, float x, Lookup& y);

// The same lookup for one column only: its value, as LGRNG would leave it.
Subsw LGRNG(const Chart& chart, float x, int32_t column, float& value);

}  // namespace vantrosk::detail

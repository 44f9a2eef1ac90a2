#include "vantrosk/detail/lgrng.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vantrosk::detail {
namespace {

bool same(float a, float b) { return sameAbscissa(a, b); }

// Where x lies among the rows (numbered from 1, as the points of a chart
// are): the row it matches, or the first of the three rows through which the
// polynomial is taken, or why neither.
struct Selection {
    Subsw status = Subsw::Ok;
    int32_t match = 0;  // the row matched exactly, 0 for none
    int32_t first = 0;  // first of the three rows taken; for NotMonotonic, the row copied
};

// The abscissae of the points taken must differ and rise (or fall) in turn.
bool monotonic(const Chart& chart, int32_t first, int32_t count, bool ascending) {
    for (int32_t i = first; i < first + count - 1; ++i) {
        const float a = chart.at(i - 1, 0);
        const float b = chart.at(i, 0);
        if (!(std::fabs(b - a) >= kAbscissaTolerance)) return false;
        if (ascending ? !(b > a) : !(b < a)) return false;
    }
    return true;
}

// The three points of a bracket between rows i-1 and i: the first three, the
// last three, or (tested on both sides) four, of which the nearest three are
// taken later.
void bracketPoints(Selection& s, int32_t i, int32_t n, int32_t& count) {
    if (i == 2) {
        s.first = 1;
    } else if (i == n) {
        s.first = n - 2;
    } else {
        s.first = i - 2;
        count = 4;
    }
}

// A chart whose abscissae rise in turn: the first row at or above x is the
// one after every row below x, counted without a branch (where the count
// stops is as random as x). The row before it may still match x within the
// tolerance (a tiny x just above it), and is tried first, as the row-by-row
// search of the other charts would.
int32_t stopInRisingChart(const Chart& chart, float x) {
    const int32_t n = chart.points;
    int32_t j = 2;
    for (int32_t i = 2; i <= n; ++i) j += x > chart.at(i - 1, 0);
    if (j > 2 && same(x, chart.at(j - 2, 0))) return j - 1;
    return j;
}

// Inlined in both lookups: a Selection returned through memory costs a
// stalled reload of its packed fields.
[[gnu::always_inline]] inline Selection select(const Chart& chart, float x) {
    const int32_t n = chart.points;
    const auto t = [&](int32_t i) { return chart.at(i - 1, 0); };

    Selection s;
    int32_t bracket = 0;  // i of a bracket between rows i-1 and i
    int32_t count = 3;    // points around x: 4 for a bracket tested on both sides
    bool ascending;
    if (same(x, t(1))) {
        s.match = 1;
        ascending = !(x > t(2));
        s.first = 1;
    } else {
        ascending = x > t(1);
        if (ascending && chart.ordered && t(2) > t(1)) {
            const int32_t i = stopInRisingChart(chart, x);
            if (i <= n && same(x, t(i))) {
                s.match = i;
                s.first = i == n ? n - 2 : i - 1;
            } else if (i <= n) {
                bracket = i;
                bracketPoints(s, i, n, count);
            }
        } else {
            for (int32_t i = 2; i <= n; ++i) {
                if (same(x, t(i))) {
                    s.match = i;
                    s.first = i == n ? n - 2 : i - 1;
                    break;
                }
                if (ascending ? x <= t(i) : x > t(i)) {
                    bracket = i;
                    bracketPoints(s, i, n, count);
                    break;
                }
            }
        }
        if (s.match == 0 && bracket == 0) {
            s.status = Subsw::OutsideTable;
            return s;
        }
    }

    // A chart whose abscissae are all in order passes at every point.
    if (!chart.ordered && !monotonic(chart, s.first, count, ascending)) {
        s.status = Subsw::NotMonotonic;
        if (s.match == 0) s.first += 1;  // the row after the first point taken, with x
        return s;
    }

    // Of four points, the three nearest x: the upper triple only when x is
    // strictly nearer the upper end of its bracket.
    // (Without a branch: which of the two is as random as x.)
    if (count == 4) s.first += std::fabs(x - t(bracket)) < std::fabs(x - t(bracket - 1));
    return s;
}

// The weights of the Lagrange polynomial through rows a, a+1, a+2 at x.
struct Weights {
    float w1, w2, w3;
};

Weights weights(const Chart& chart, int32_t a, float x) {
    const float x1 = chart.at(a - 1, 0), x2 = chart.at(a, 0), x3 = chart.at(a + 1, 0);
    const float product = (x - x1) * (x - x2) * (x - x3);
    return {product / (x - x1) / ((x1 - x2) * (x1 - x3)), product / (x - x2) / ((x2 - x1) * (x2 - x3)),
            product / (x - x3) / ((x3 - x1) * (x3 - x2))};
}

float interpolated(const Chart& chart, int32_t a, const Weights& w, int32_t k) {
    return w.w1 * chart.at(a - 1, k) + w.w2 * chart.at(a, k) + w.w3 * chart.at(a + 1, k);
}

}  // namespace

Subsw LGRNG(const Chart& chart, float x, Lookup& y) {
    assert(chart.columns >= 1 && chart.columns <= kMaxChartColumns);
    if (chart.points < 3) return Subsw::TooFewPoints;
    const Selection s = select(chart, x);
    switch (s.status) {
        case Subsw::OutsideTable: std::fill_n(y.value, chart.columns, 0.0f); break;
        case Subsw::NotMonotonic:
            for (int32_t k = 0; k < chart.columns; ++k) y.value[k] = chart.at((s.match ? s.match : s.first) - 1, k);
            if (s.match == 0) y.value[0] = x;
            break;
        case Subsw::Ok:
            if (s.match != 0) {
                for (int32_t k = 0; k < chart.columns; ++k) y.value[k] = chart.at(s.match - 1, k);
            } else {
                const Weights w = weights(chart, s.first, x);
                for (int32_t k = 0; k < chart.columns; ++k) y.value[k] = interpolated(chart, s.first, w, k);
                y.value[0] = x;
            }
            break;
        case Subsw::TooFewPoints: break;
    }
    return s.status;
}

Subsw LGRNG(const Chart& chart, float x, int32_t column, float& value) {
    assert(column >= 0 && column < chart.columns);
    if (chart.points < 3) return Subsw::TooFewPoints;
    const Selection s = select(chart, x);
    switch (s.status) {
        case Subsw::OutsideTable: value = 0.0f; break;
        case Subsw::NotMonotonic:
            value = column == 0 && s.match == 0 ? x : chart.at((s.match ? s.match : s.first) - 1, column);
            break;
        case Subsw::Ok:
            if (s.match != 0) {
                value = chart.at(s.match - 1, column);
            } else {
                value = column == 0 ? x : interpolated(chart, s.first, weights(chart, s.first, x), column);
            }
            break;
        case Subsw::TooFewPoints: break;
    }
    return s.status;
}

}  // namespace vantrosk::detail

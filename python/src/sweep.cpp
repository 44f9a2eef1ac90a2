#include "sweep.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

namespace vantrosk::python {
namespace {

// Fewer elements than this are not worth a thread of their own: starting
// one costs about as much as computing a few hundred.
constexpr std::size_t kElementsPerThread = 16384;

// A double as the float the library takes; beyond the largest float it is
// an infinity of its sign (which the fitting reports as no finite number).
float toFloat(double x) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::fabs(x) > kLargest) {
        return x > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(x);
}

bool sameKind(const Report& a, const Report& b) {
    return a.kind == b.kind && a.unit == b.unit && a.input == b.input && a.what == b.what && a.site == b.site;
}

// Counts a group's elements from `index` to `last`, or opens the group.
void note(std::vector<ReportGroup>& groups, const ReportGroup& more) {
    const auto group =
        std::find_if(groups.begin(), groups.end(), [&](const ReportGroup& g) { return sameKind(g.first, more.first); });
    if (group == groups.end()) {
        groups.push_back(more);
    } else if (group->last < more.index) {
        group->count += more.count;
        group->last = more.last;
    }
}

// The earliest element that stopped the call so far, shared by its threads.
using FirstStop = std::atomic<std::size_t>;

void lowerTo(FirstStop& first, std::size_t index) {
    std::size_t seen = first.load(std::memory_order_relaxed);
    while (index < seen && !first.compare_exchange_weak(seen, index, std::memory_order_relaxed)) {
    }
}

// Computes the elements [begin, end) in C order. Across elements, reports
// of one kind from one place make one group; the reports of a single
// element stay each on its own.
Tally runRange(const Sweep& sweep, std::size_t elements, std::size_t begin, std::size_t end, FirstStop& firstStop) {
    Tally tally;
    const std::size_t inputs = sweep.entry->inputs.size();
    const int dims = sweep.dims;

    // The position of `begin` along each dimension, and each source's byte
    // offset there.
    std::array<std::ptrdiff_t, kMaxDims> index;
    std::array<std::ptrdiff_t, kMaxInputs> offset{};
    std::size_t rest = begin;
    for (int d = dims; d-- > 0;) {
        index[d] = static_cast<std::ptrdiff_t>(rest % static_cast<std::size_t>(sweep.shape[d]));
        rest /= static_cast<std::size_t>(sweep.shape[d]);
    }
    for (std::size_t k = 0; k < inputs; ++k) {
        const Source& source = sweep.sources[k];
        if (source.data == nullptr) continue;
        for (int d = 0; d < dims; ++d) offset[k] += index[d] * source.strides[d];
    }

    float values[kMaxInputs];
    for (std::size_t i = begin; i < end; ++i) {
        if (sweep.stopAtError && i > firstStop.load(std::memory_order_relaxed)) break;
        for (std::size_t k = 0; k < inputs; ++k) {
            const Source& source = sweep.sources[k];
            if (source.data == nullptr) {
                values[k] = source.constant;
                continue;
            }
            double given;
            std::copy_n(source.data + offset[k], sizeof given, reinterpret_cast<char*>(&given));
            const UnitScale& unit = sweep.inputUnits[k];
            values[k] = toFloat(given * unit.scale + unit.offset);
        }
        const Evaluation e = sweep.entry->compute({values, inputs});
        for (int j = 0; j < sweep.outputCount; ++j) {
            const int out = sweep.outputs[j];
            const UnitScale& unit = sweep.outputUnits[out];
            sweep.results[j][i] = (e.values[out] - unit.offset) / unit.scale;
        }
        bool stops = false;
        for (const Report& report : e.reports) {
            if (elements > 1) {
                note(tally.groups, {report, i, 1, i});
            } else {
                tally.groups.push_back({report, i, 1, i});
            }
            stops = stops || stopsACall(report);
        }
        if (stops && sweep.stopAtError) {
            lowerTo(firstStop, i);
            break;
        }

        for (int d = dims; d-- > 0;) {
            const bool carry = ++index[d] == sweep.shape[d];
            for (std::size_t k = 0; k < inputs; ++k) {
                const Source& source = sweep.sources[k];
                if (source.data != nullptr) offset[k] += source.strides[d] * (carry ? 1 - sweep.shape[d] : 1);
            }
            if (!carry) break;
            index[d] = 0;
        }
    }
    tally.elements = elements;
    return tally;
}

}  // namespace

bool stopsACall(const Report& report) {
    return report.kind == Report::Kind::InvalidInput || report.kind == Report::Kind::Overflow;
}

Tally run(const Sweep& sweep) {
    std::size_t elements = 1;
    for (int d = 0; d < sweep.dims; ++d) elements *= static_cast<std::size_t>(sweep.shape[d]);
    if (elements == 0) return {};
    FirstStop firstStop{std::numeric_limits<std::size_t>::max()};

    const std::size_t most = (elements + kElementsPerThread - 1) / kElementsPerThread;
    const std::size_t threads = std::min<std::size_t>(sweep.threads, most);
    if (threads <= 1) return runRange(sweep, elements, 0, elements, firstStop);

    const std::size_t chunk = (elements + threads - 1) / threads;
    std::vector<Tally> tallies(threads);
    {
        // The first range on this thread, the others each on its own; they
        // are all joined before their tallies are read.
        std::vector<std::jthread> others;
        others.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) {
            const std::size_t begin = std::min(elements, t * chunk), end = std::min(elements, begin + chunk);
            others.emplace_back([&, t, begin, end] { tallies[t] = runRange(sweep, elements, begin, end, firstStop); });
        }
        tallies[0] = runRange(sweep, elements, 0, chunk, firstStop);
    }

    // The ranges follow one another, so a group first met in an earlier
    // range was met at an earlier element.
    Tally all;
    all.elements = elements;
    for (const Tally& t : tallies) {
        for (const ReportGroup& g : t.groups) note(all.groups, g);
    }
    return all;
}

}  // namespace vantrosk::python

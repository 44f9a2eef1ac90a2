// The arithmetic library alone: the mean time per coefficient over the mix of
// every fitting of both families and the calculators, each called in a loop
// over varied inputs, with no console in between. It includes the library as
// a program outside would, through its one header.
//
//   arith_bench [ROUNDS]
//
// Each round computes every fitting of the mix once for each of its inputs;
// the default of 2000 rounds takes about a second. It prints the time per
// call of each fitting and the mean over the whole mix.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "fitting_mix.h"

namespace {

using namespace vantrosk;
using namespace vantrosk::bench;

constexpr size_t kInputs = 1024;

// The fittings the Python library fluids also computes by Crane's methods
// (bench/fluids_peer.py times it on the same inputs).
constexpr std::string_view kCraneAlsoInFluids[] = {"CNTRCT", "EXPANS", "GATVLV", "BALVLV", "GLBVLV", "LFTCHK",
                                                   "STPCHK", "SWGCHK", "FTSVLV", "TLTCHK", "FLYVLV", "PLGVLV",
                                                   "MITBND", "PIPBND", "PIPENT", "PIPXIT"};

bool alsoInFluids(std::string_view code) {
    return std::find(std::begin(kCraneAlsoInFluids), std::end(kCraneAlsoInFluids), code) !=
           std::end(kCraneAlsoInFluids);
}

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::atol(argv[1]) : 2000;
    if (rounds < 1) {
        std::fputs("usage: arith_bench [ROUNDS]\n", stderr);
        return 2;
    }
    const std::vector<Inputs> inputs = variedInputs(kInputs);
    const auto perRound = static_cast<double>(kInputs);
    volatile float sink = 0;
    double total = 0, crane = 0;
    std::printf("%-8s %12s\n", "fitting", "ns per call");
    for (const Fitting& fitting : mix()) {
        float sum = 0;
        const auto start = std::chrono::steady_clock::now();
        for (long round = 0; round < rounds; ++round) {
            for (const Inputs& in : inputs) sum += fitting.coefficient(in);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sink = sink + sum;
        const double nanoseconds = seconds * 1e9 / (perRound * static_cast<double>(rounds));
        total += nanoseconds;
        if (alsoInFluids(fitting.code)) crane += nanoseconds;
        std::printf("%-8.*s %12.1f\n", static_cast<int>(fitting.code.size()), fitting.code.data(), nanoseconds);
    }
    const double mean = total / static_cast<double>(mix().size());
    std::printf("mean over the %zu fittings and calculators: %.1f ns per coefficient\n", mix().size(), mean);
    std::printf("mean over the %zu fittings fluids also computes by Crane's methods: %.1f ns per coefficient\n",
                std::size(kCraneAlsoInFluids), crane / static_cast<double>(std::size(kCraneAlsoInFluids)));
    return 0;
}

// Writes the benchmark's scripted session to standard output:
//   make_session [COMPUTATIONS [PER_VISIT [ITEMS_FOLDER]]]
// 20000 computations by default, 4 in each unit before the user moves on,
// from the answers files in bench/items.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "session_script.h"

int main(int argc, char** argv) {
    const long long computations = argc > 1 ? std::atoll(argv[1]) : 20000;
    const long long perVisit = argc > 2 ? std::atoll(argv[2]) : 4;
    const char* items = argc > 3 ? argv[3] : VANTROSK_BENCH_ITEMS;
    if (computations < 0 || perVisit < 1) {
        std::fputs("usage: make_session [COMPUTATIONS [PER_VISIT [ITEMS_FOLDER]]]\n", stderr);
        return 2;
    }
    try {
        const auto units = vantrosk::bench::benchUnits(items);
        if (units.empty()) {
            std::fprintf(stderr, "make_session: no answers files in %s\n", items);
            return 1;
        }
        const std::string session = vantrosk::bench::benchSession(units, computations, perVisit);
        std::fwrite(session.data(), 1, session.size(), stdout);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "make_session: %s\n", fault.what());
        return 1;
    }
    return 0;
}

// libFuzzer target over whole sessions of both families, driven in process.
#include <cstddef>
#include <cstdint>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantrosk::fuzz::wholeSession(data, size);
    return 0;
}

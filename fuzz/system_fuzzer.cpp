// libFuzzer target over `vantrosk system` files, read in process.
#include <cstddef>
#include <cstdint>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantrosk::fuzz::systemFile(data, size);
    return 0;
}

// libFuzzer target over the input-field reader.
#include <cstddef>
#include <cstdint>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantrosk::fuzz::fieldReader(data, size);
    return 0;
}

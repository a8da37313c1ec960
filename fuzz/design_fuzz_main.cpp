// libFuzzer target: a design file through the loader and everything drawn and written
// from what it loaded.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zar::fuzz::RunDesignCase({data, size});
    return 0;
}

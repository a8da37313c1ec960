// libFuzzer target: a design file opened and worked on inside a whole scripted session.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zar::fuzz::RunSessionCase({data, size});
    return 0;
}

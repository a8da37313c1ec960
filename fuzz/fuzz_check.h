#pragma once
// A broken promise of the program found by a fuzz case: said on standard error, then
// the process stops so that the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

namespace zar::fuzz {

inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz case: %s\n", what);
    std::abort();
}

}  // namespace zar::fuzz

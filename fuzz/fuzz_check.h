#pragma once
// A broken promise of the program found by a fuzz case: said on standard error, then
// the process stops so that the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace zar::fuzz {

inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz case: %s\n", what);
    std::abort();
}

// The case's bytes as a file in the current directory (an empty span may have no data).
inline void WriteCaseFile(const char* name, std::span<const uint8_t> bytes) {
    std::FILE* f = std::fopen(name, "wb");
    Check(f != nullptr, "cannot write the case file");
    Check(bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(), "cannot write the case file");
    Check(std::fclose(f) == 0, "cannot write the case file");
}

}  // namespace zar::fuzz

#pragma once
// The fuzzers' seeds, written by the program itself: the sample designs saved through
// the file layer, and the designs that a few random scripted sessions saved.
#include <filesystem>

namespace zar::fuzz {

// Fills `dir` (made if missing) with design files; returns how many it wrote.
int MakeSeedCorpus(const std::filesystem::path& dir);

}  // namespace zar::fuzz

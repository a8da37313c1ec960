#pragma once
// One random session run in a directory of its own, and what it left there: the soak's
// step, also used to make seeds and by the tests.
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/random_session.h"

namespace zar::fuzz {

struct SessionOutcome {
    int exitCode = -1;
    std::vector<std::filesystem::path> designs;  // the .rzv files the run left
    std::vector<std::string> faults;             // each broken promise, in words
};

// Empties `dir`, runs the session there with the program's standard output thrown
// away, then checks: the run ended by quitting or by running out of script, every
// design it wrote loads again, every picture has a picture's size, and it left no
// other file.
SessionOutcome RunSessionIn(const std::filesystem::path& dir, const RandomSession& session);

}  // namespace zar::fuzz

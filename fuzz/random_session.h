#pragma once
// Random but valid zar-script sessions for the soak: keys, typing, clicks where
// something is (the toolbar, the room's floor and walls, menus and dialogs as they
// open), drags, the main menu, saves, opens, the print view, help and measuring.
#include <cstdint>
#include <string>
#include <vector>

namespace zar::fuzz {

struct RandomSession {
    std::string script;
    std::vector<std::string> programArgs;  // "-n" in most sessions, nothing in the rest
};

// The same seed gives the same session. It fits the rooms it asks for with the model's
// own scaling, so it leaves the model reset: make sessions before a run, not in one.
RandomSession MakeRandomSession(uint32_t seed);

}  // namespace zar::fuzz

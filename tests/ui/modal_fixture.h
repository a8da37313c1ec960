#pragma once
// Helpers for the tests of boxes, dialogs and menus: snapshots taken while an element
// is open, and a way to leave an element open by letting the input run out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gfx/framebuffer.h"
#include "platform/backend.h"
#include "script/headless_session.h"
#include "script/snapshot_file.h"
#include "support/disk.h"
#include "support/pixels.h"

namespace zar::test {

// Where the snapshots taken by `snap` lines of the test scripts go: a folder per test, so
// that tests running side by side never read each other's pictures.
inline std::string SnapDir() { return TestPath("test-snaps/ui").string(); }

inline HeadlessOptions SnapOptions() {
    HeadlessOptions options;
    options.outDir = SnapDir();
    return options;
}

inline Pixels ReadSnap(const std::string& name) { return ReadShot(SnapDir() + "/" + name + ".png"); }

// False when the snapshot was never taken.
inline bool TryReadSnap(const std::string& name, Pixels& out) {
    const std::string png = SnapDir() + "/" + name + ".png";
    if (!std::filesystem::exists(png)) return false;
    out = ReadShot(png);
    return true;
}

// Runs the operation; true when it was still waiting for input when the script ran out.
template <class Operation>
bool StillOpen(Operation operation) {
    try {
        operation();
    } catch (const RunEnded& ended) {
        return ended.exitCode == 3;
    }
    return false;
}

}  // namespace zar::test

#pragma once
// Helpers for the tests of boxes, dialogs and menus: a busy screen that shows any pixel
// left behind, copies of the screen, snapshots taken while an element is open, and a way
// to leave an element open by letting the input run out.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/framebuffer.h"
#include "platform/backend.h"
#include "platform/headless/snapshot.h"
#include "script/headless_session.h"

namespace zar::test {

using Pixels = std::vector<uint8_t>;

// Every colour, in stripes running across both axes, so that a restore one row or one
// column short shows.
inline void PaintPattern() {
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) Screen().pixels[y][x] = static_cast<uint8_t>((x * 3 + y * 5 + x / 7) % 16);
}

inline Pixels CopyScreen() {
    const uint8_t* first = &Screen().pixels[0][0];
    return Pixels(first, first + ScreenWidth * ScreenHeight);
}

inline int At(const Pixels& p, long x, long y) { return p[static_cast<std::size_t>(y * ScreenWidth + x)]; }

// Where the snapshots taken by `snap` lines of the test scripts go: a folder per test, so
// that tests running side by side never read each other's pictures.
inline std::string SnapDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char& c : test)
        if (c == '/') c = '_';
    return std::string(ZAR_BINARY_DIR) + "/test-snaps/ui/" + test;
}

inline HeadlessOptions SnapOptions() {
    HeadlessOptions options;
    options.outDir = SnapDir();
    return options;
}

inline Pixels ReadSnap(const std::string& name) {
    auto fb = std::make_unique<Framebuffer>();
    EXPECT_TRUE(ReadSnapshot(SnapDir() + "/" + name + ".png", *fb)) << name;
    const uint8_t* first = &fb->pixels[0][0];
    return Pixels(first, first + ScreenWidth * ScreenHeight);
}

// False when the snapshot was never taken.
inline bool TryReadSnap(const std::string& name, Pixels& out) {
    auto fb = std::make_unique<Framebuffer>();
    if (!ReadSnapshot(SnapDir() + "/" + name + ".png", *fb)) return false;
    const uint8_t* first = &fb->pixels[0][0];
    out.assign(first, first + ScreenWidth * ScreenHeight);
    return true;
}

// A review picture for a person to look at, beside the build.
inline void WriteReview(const std::string& name) {
    EXPECT_TRUE(WriteSnapshot(std::string(ZAR_BINARY_DIR) + "/ui-" + name + ".png"));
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

// The closed rectangle's pixels differing between two screens.
inline int Differences(const Pixels& a, const Pixels& b, long x1, long y1, long x2, long y2) {
    int n = 0;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x) n += At(a, x, y) != At(b, x, y);
    return n;
}

inline int DifferencesOutside(const Pixels& a, const Pixels& b, long x1, long y1, long x2, long y2) {
    int n = 0;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x)
            if (x < x1 || x > x2 || y < y1 || y > y2) n += At(a, x, y) != At(b, x, y);
    return n;
}

}  // namespace zar::test

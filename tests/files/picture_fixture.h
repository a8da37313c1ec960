#pragma once
// Support for the picture tests: a directory of its own per test to run in, a small PCX
// reader that decodes any run lengths, and a design with every kind of item.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "gfx/cp852.h"
#include "model/design.h"
#include "render/fixtures.h"
#include "support/disk.h"
#include "support/pixels.h"

namespace zar::test {

// A fresh directory of the test's own for the pictures it writes.
inline std::filesystem::path FreshTestDir() { return FreshTestPath("runs/files"); }

// A one-plane PCX picture decoded to its bits: set[y][x] is true for a 1 bit.
struct DecodedPcx {
    unsigned width = 0, height = 0, bytesPerLine = 0;
    std::vector<std::vector<bool>> set;
};

// Decodes the run-length data as any PCX reader does: a byte with both top bits set is a
// count (its low six bits) for the byte after it. False when the data is short.
inline bool DecodePcx(const Bytes& file, DecodedPcx& out) {
    if (file.size() < 128 || file[0] != 10 || file[65] != 1 || file[3] != 1) return false;
    out.width = WordAt(file, 8) - WordAt(file, 4) + 1;
    out.height = WordAt(file, 10) - WordAt(file, 6) + 1;
    out.bytesPerLine = WordAt(file, 66);
    Bytes lines;
    std::size_t i = 128;
    const std::size_t total = std::size_t{out.bytesPerLine} * out.height;
    while (lines.size() < total) {
        if (i >= file.size()) return false;
        uint8_t b = file[i++];
        unsigned count = 1;
        if ((b & 0xC0) == 0xC0) {
            count = b & 0x3F;
            if (i >= file.size()) return false;
            b = file[i++];
        }
        lines.insert(lines.end(), count, b);
    }
    out.set.assign(out.height, std::vector<bool>(out.width));
    for (unsigned y = 0; y < out.height; ++y)
        for (unsigned x = 0; x < out.width; ++x)
            out.set[y][x] = lines[y * out.bytesPerLine + x / 8] & (0x80 >> (x % 8));
    return true;
}

// The number of pixels whose bit in the picture does not say "black on that screen".
inline int PictureMismatches(const DecodedPcx& pcx, ScreenView screen) {
    int n = 0;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) n += pcx.set[y][x] != (At(screen, x, y) == 0);
    return n;
}

// A 500 x 400 cm room (inner rectangle 106, 69 to 532, 410) with a named piece, a locked
// one, a window on the left wall, a door on the top wall opened to the left and one on
// the right wall opened downwards; every piece lies strictly inside.
inline void FurnishedRoom() {
    MakeRoom(500, 400);
    AddPiece(150, 120, 120, 80, 2, "Stůl"_cp);
    AddPiece(300, 250, 60, 60, 21);
    AddWindow(Half::LeftUpper, 120, 100);
    AddDoor(Half::TopLeft, 90, 50, 1);
    AddDoor(Half::RightLower, 80, 60, 2);
}

}  // namespace zar::test

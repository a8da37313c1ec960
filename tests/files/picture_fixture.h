#pragma once
// Support for the picture tests: a directory of its own per test to run in, a small PCX
// reader that decodes any run lengths, screens kept as plain pixel copies, and a design
// with every kind of item.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gfx/cp852.h"
#include "gfx/framebuffer.h"
#include "model/design.h"
#include "platform/headless/snapshot.h"
#include "render/fixtures.h"

namespace zar::test {

using Bytes = std::vector<uint8_t>;
using Pixels = std::vector<uint8_t>;

inline std::filesystem::path FreshTestDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::path(ZAR_BINARY_DIR) / "runs" / "files" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Works in the directory for its lifetime, as the program works in the current one.
struct InDirectory {
    std::filesystem::path previous = std::filesystem::current_path();
    explicit InDirectory(const std::filesystem::path& dir) { std::filesystem::current_path(dir); }
    ~InDirectory() { std::filesystem::current_path(previous); }
};

inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline unsigned Word(const Bytes& b, std::size_t at) { return b[at] | (unsigned{b[at + 1]} << 8); }

// A one-plane PCX picture decoded to its bits: set[y][x] is true for a 1 bit.
struct DecodedPcx {
    unsigned width = 0, height = 0, bytesPerLine = 0;
    std::vector<std::vector<bool>> set;
};

// Decodes the run-length data as any PCX reader does: a byte with both top bits set is a
// count (its low six bits) for the byte after it. False when the data is short.
inline bool DecodePcx(const Bytes& file, DecodedPcx& out) {
    if (file.size() < 128 || file[0] != 10 || file[65] != 1 || file[3] != 1) return false;
    out.width = Word(file, 8) - Word(file, 4) + 1;
    out.height = Word(file, 10) - Word(file, 6) + 1;
    out.bytesPerLine = Word(file, 66);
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

inline Pixels CopyScreen() {
    const uint8_t* first = &Screen().pixels[0][0];
    return Pixels(first, first + ScreenWidth * ScreenHeight);
}

inline Pixels ReadShot(const std::filesystem::path& png) {
    auto fb = std::make_unique<Framebuffer>();
    if (!ReadSnapshot(png.string(), *fb)) {
        ADD_FAILURE() << "no snapshot " << png;
        return Pixels(ScreenWidth * ScreenHeight, 0xFF);
    }
    const uint8_t* first = &fb->pixels[0][0];
    return Pixels(first, first + ScreenWidth * ScreenHeight);
}

inline int At(const Pixels& p, long x, long y) { return p[static_cast<std::size_t>(y * ScreenWidth + x)]; }

// The number of pixels whose bit in the picture does not say "black on that screen".
inline int PictureMismatches(const DecodedPcx& pcx, const Pixels& screen) {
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

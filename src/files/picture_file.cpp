#include "files/picture_file.h"

#include <array>
#include <cstdint>
#include <vector>

#include "files/file_names.h"
#include "files/file_replacement.h"
#include "files/little_endian.h"
#include "gfx/graphics.h"
#include "model/scaling.h"

namespace zar {
namespace {

// A packed byte always goes out as a run of one, so no byte of the picture can be taken
// for a run count.
constexpr uint8_t RunOfOne = 0xC1;

using Header = std::array<uint8_t, PictureHeaderSize>;

Header PictureHeader() {
    Header h{};
    h[0] = 10;  // ZSoft
    h[1] = 5;   // version
    h[2] = 1;   // run-length encoded
    h[3] = 1;   // bits per pixel and plane
    PutWord(h, 8, Layout.MaxX);
    PutWord(h, 10, Layout.MaxY);
    PutWord(h, 12, 72);
    PutWord(h, 14, 72);
    h[65] = 1;  // planes
    PutWord(h, 66, 80);
    PutWord(h, 68, 1);
    PutWord(h, 70, Layout.MaxX);
    PutWord(h, 72, Layout.MaxY);
    return h;
}

// Eight pixels to a byte, leftmost in the top bit; a last byte short of eight pixels is
// dropped.
std::vector<uint8_t> ScanLines() {
    std::vector<uint8_t> out;
    out.reserve(static_cast<std::size_t>(Layout.MaxY + 1) * ((Layout.MaxX + 1) / 8) * 2);
    for (long y = 0; y <= Layout.MaxY; ++y) {
        uint8_t packed = 0;
        int bit = 0;
        for (long x = 0; x <= Layout.MaxX; ++x) {
            if (GetPixel(x, y) == Black) packed = static_cast<uint8_t>(packed | (0x80 >> bit));
            if (++bit == 8) {
                out.push_back(RunOfOne);
                out.push_back(packed);
                packed = 0;
                bit = 0;
            }
        }
    }
    return out;
}

}  // namespace

std::string PictureFileName(std::string_view baseName) { return NameInDirectory(baseName, PictureExtension); }

FileError WritePictureFile(std::string_view fileName) {
    const Header header = PictureHeader();
    std::vector<uint8_t> bytes(header.begin(), header.end());
    // Whatever asked before has put the screen back, so only the picture is read.
    const std::vector<uint8_t> lines = ScanLines();
    bytes.insert(bytes.end(), lines.begin(), lines.end());
    return ReplaceFile(std::string(fileName), bytes);
}

}  // namespace zar

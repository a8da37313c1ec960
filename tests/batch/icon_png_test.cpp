// The desktop icon: the program's icon art scaled by whole factors, transparent around.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <vector>

#include "batch/icon_png.h"
#include "files/file_fixture.h"
#include "gfx/colours.h"

namespace zar {
namespace {

// Writes one icon at several sizes, reads each PNG back as RGBA through libpng and compares it
// pixel by pixel with the icon table and the palette. A failed read gives an image of width 0, so
// the size assertions end the test before the loops index an empty buffer.
struct Rgba {
    std::vector<png_byte> bytes;
    png_uint_32 width = 0, height = 0;
};

Rgba ReadRgba(const std::string& path) {
    Rgba image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    png.format = PNG_FORMAT_RGBA;
    image.bytes.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) return {};
    image.width = png.width;
    image.height = png.height;
    return image;
}

TEST(IconPng, EachIconPixelIsASquareOfItsColourAndTransparentStaysTransparent) {
    test::TestDirectory dir;
    const Icon& icon = IconTable[DesktopIcon];
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(WriteIconPng("icon.png", icon, size), FileError::None);
        const Rgba image = ReadRgba("icon.png");
        ASSERT_EQ(image.width, png_uint_32(size));
        ASSERT_EQ(image.height, png_uint_32(size));
        const int factor = size / 16;
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The icon lies column by column. At size 48 the factor is 3, so pixel (7, 4)
                // belongs to column 2, row 1, which is entry 2 * 16 + 1 = 33.
                const uint8_t colour = icon[static_cast<std::size_t>((x / factor) * 16 + y / factor)];
                const png_byte* px = &image.bytes[static_cast<std::size_t>((y * size + x) * 4)];
                // Only alpha counts here; the colour under a transparent pixel may be anything.
                if (colour == Transparent) wrong += px[3] != 0;
                else
                    wrong += px[0] != Palette[colour].r || px[1] != Palette[colour].g || px[2] != Palette[colour].b ||
                             px[3] != 255;
            }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_TRUE(IconPng(icon, 20).empty()) << "only whole factors";
}

}  // namespace
}  // namespace zar

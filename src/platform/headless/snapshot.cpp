/*
 * Turns screens of colour numbers into palette PNGs and reads them back. Both encoders end in the
 * same palette of sixteen entries, so a pixel's byte in the image is its colour number. Reading
 * copies those bytes straight into the framebuffer's rows without looking at the stored palette.
 */
#include "platform/headless/snapshot.h"

#include <png.h>

#include <cstdio>

#include "gfx/colours.h"
#include "platform/headless/png_encoder.h"

namespace zar {
namespace {

// libpng's errors jump back here over its own frames: only plain values live in this one.
bool ReadRows(std::FILE* file, Framebuffer& fb) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A later libpng error lands here a second time, with setjmp returning non-zero, so this one
    // branch frees both structs for every failure.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Rows are decoded directly into fb.pixels, so size and format must match before the first one
    // is read. An error part-way leaves the rows already decoded in fb.
    const bool ok = png_get_image_width(png, info) == ScreenWidth && png_get_image_height(png, info) == ScreenHeight &&
                    png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8;
    if (ok)
        for (int y = 0; y < ScreenHeight; ++y) png_read_row(png, fb.pixels[y], nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

}  // namespace

std::vector<uint8_t> EncodeSnapshot(const Framebuffer& fb) {
    return EncodeColourPicture(ScreenWidth, ScreenHeight, &fb.pixels[0][0]);
}

std::vector<uint8_t> EncodeColourPicture(int width, int height, const uint8_t* pixels) {
    PngColour palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = {Palette[i].r, Palette[i].g, Palette[i].b};
    return EncodePalettePng(width, height, pixels, palette, 16);
}

bool ReadSnapshot(const std::string& path, Framebuffer& fb) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const bool read = ReadRows(file, fb);
    std::fclose(file);
    return read;
}

}  // namespace zar

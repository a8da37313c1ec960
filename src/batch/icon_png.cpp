#include "batch/icon_png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "gfx/colours.h"

namespace zar {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WriteIconPng(const std::string& path, const Icon& icon, int size) {
    if (size < 16 || size % 16 != 0) return false;
    const int factor = size / 16;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t colour = icon[static_cast<std::size_t>((x / factor) * 16 + y / factor)];
            png_byte* px = &row[static_cast<std::size_t>(x) * 4];
            if (colour == Transparent) {
                px[0] = px[1] = px[2] = px[3] = 0;
            } else {
                px[0] = Palette[colour].r;
                px[1] = Palette[colour].g;
                px[2] = Palette[colour].b;
                px[3] = 255;
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.get()) == 0;
}

}  // namespace zar

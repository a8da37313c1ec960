#include "platform/headless/png_encoder.h"

#include <png.h>

#include <cstddef>

namespace zar {
namespace {

struct Image {
    int width, height;
    int colourType;
    int bytesPerPixel;
    const uint8_t* pixels;
    const PngColour* palette;
    int colours;
};

// libpng reports its errors by a long jump back to where the encoding began, over its
// own frames and these callbacks: nothing between holds an object that a jump would
// fail to destroy.
void Append(png_structp png, png_bytep data, std::size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        out->insert(out->end(), data, data + size);
    } catch (...) {
        stored = false;
    }
    if (!stored) png_error(png, "no memory for the picture");
}

void NoFlush(png_structp) {}

// Only plain values live in this frame, and none that changes after setjmp is read after
// the jump.
bool Encode(const Image& image, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, Append, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 image.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256];
    if (image.palette) {
        for (int i = 0; i < image.colours; ++i) palette[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
        png_set_PLTE(png, info, palette, image.colours);
    }
    png_write_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.bytesPerPixel);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.pixels + static_cast<std::size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<uint8_t> Encoded(const Image& image) {
    std::vector<uint8_t> out;
    if (image.width <= 0 || image.height <= 0 || !image.pixels) return out;
    if (!Encode(image, &out)) out.clear();
    return out;
}

}  // namespace

std::vector<uint8_t> EncodePalettePng(int width, int height, const uint8_t* indexes, const PngColour* palette,
                                      int colours) {
    if (!palette || colours < 1 || colours > 256) return {};
    return Encoded({width, height, PNG_COLOR_TYPE_PALETTE, 1, indexes, palette, colours});
}

std::vector<uint8_t> EncodeRgbaPng(int width, int height, const uint8_t* rgba) {
    return Encoded({width, height, PNG_COLOR_TYPE_RGB_ALPHA, 4, rgba, nullptr, 0});
}

}  // namespace zar

#include "batch/icon_png.h"

#include "files/file_replacement.h"
#include "gfx/colours.h"
#include "platform/headless/png_encoder.h"

namespace zar {

std::vector<uint8_t> IconPng(const Icon& icon, int size) {
    if (size < 16 || size % 16 != 0) return {};
    const int factor = size / 16;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint8_t colour = icon[static_cast<std::size_t>((x / factor) * 16 + y / factor)];
            if (colour == Transparent) continue;
            uint8_t* px = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + x) * 4];
            px[0] = Palette[colour].r;
            px[1] = Palette[colour].g;
            px[2] = Palette[colour].b;
            px[3] = 255;
        }
    return EncodeRgbaPng(size, size, rgba.data());
}

FileError WriteIconPng(const std::string& path, const Icon& icon, int size) {
    const std::vector<uint8_t> png = IconPng(icon, size);
    return png.empty() ? FileError::CannotCreate : ReplaceFile(path, png);
}

}  // namespace zar

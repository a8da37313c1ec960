/*
 * Encodes an icon in memory, then hands the finished bytes to ReplaceFile.
 */
#include "batch/icon_png.h"

#include "files/file_replacement.h"
#include "platform/headless/png_encoder.h"

namespace zar {

std::vector<uint8_t> IconPng(const Icon& icon, int size) {
    const std::vector<uint8_t> rgba = IconRgba(icon, size);
    return rgba.empty() ? rgba : EncodeRgbaPng(size, size, rgba.data());
}

FileError WriteIconPng(const std::string& path, const Icon& icon, int size) {
    const std::vector<uint8_t> png = IconPng(icon, size);
    // Size 20, no multiple of 16, gives an empty PNG and leaves the path untouched.
    return png.empty() ? FileError::CannotCreate : ReplaceFile(path, png);
}

}  // namespace zar

#pragma once
// The program's icon as the window system or the browser takes it. The platform only
// shows it; what it looks like is the program's.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zar {

// A square picture: size x size RGBA bytes, row by row. Empty: no icon of its own.
struct WindowIcon {
    int size = 0;
    std::vector<uint8_t> rgba;
    // Whether the bytes make such a picture, to be shown.
    bool Usable() const { return size > 0 && rgba.size() == static_cast<std::size_t>(size) * size * 4; }
};

}  // namespace zar

#pragma once
#include <array>
#include <cstddef>

#include "gfx/graphics.h"

namespace zar {

// Screen-save buffers, allocated once at start-up: message boxes (401 x 101), menus
// (151 x 211), dialogs (201 x 201). Elements of one kind are never nested.
extern ImageBuffer BoxBackground;
extern ImageBuffer MenuBackground;
extern ImageBuffer DialogBackground;

// A buffer and the area, corner to corner, that it must be able to save.
struct Background {
    ImageBuffer* buffer;
    long right, bottom;  // the area is (0, 0) to (right, bottom)
    std::size_t Size() const { return ImageSize(0, 0, right, bottom); }
};
// The three, in the order start-up reserves them.
std::array<Background, 3> Backgrounds();
// Every buffer at its size, without asking whether memory allows.
void AllocateBackgrounds();

// The toolkit's part of a program reset: no buffers and the cursor flag down.
void ResetUi();

}  // namespace zar

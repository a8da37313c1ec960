/*
 * Holds the three screen-save buffers and sizes or empties them through one table, so that
 * allocation and reset cover the same set.
 */
#include "ui/backgrounds.h"

#include "ui/mouse.h"

namespace zar {

ImageBuffer BoxBackground;
ImageBuffer MenuBackground;
ImageBuffer DialogBackground;

std::array<Background, 3> Backgrounds() {
    return {{{&BoxBackground, 400, 100}, {&MenuBackground, 150, 210}, {&DialogBackground, 200, 200}}};
}

void AllocateBackgrounds() {
    for (const Background& b : Backgrounds()) b.buffer->assign(b.Size(), 0);
}

void ResetUi() {
    // AllocateBackgrounds gives the buffers their sizes again.
    for (const Background& b : Backgrounds()) b.buffer->clear();
    CursorShown = false;
}

}  // namespace zar

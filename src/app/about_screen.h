#pragma once
#include <cstdint>

namespace zar {

// The about box shown at start unless the program was started with "-n". Returns
// with the cursor hidden and the box's area black again.
void AboutScreen();

// The two animations of the about box's black square (ax, ay, aw, ah); each runs
// until Enter is read or a left press lands on the button (bx, by, bw, bh).
void SpinAnimation(uint16_t ax, uint16_t ay, uint16_t aw, uint16_t ah, uint16_t bx, uint16_t by, uint16_t bw,
                   uint16_t bh);
void BounceAnimation(uint16_t ax, uint16_t ay, uint16_t aw, uint16_t ah, uint16_t bx, uint16_t by, uint16_t bw,
                     uint16_t bh);

}  // namespace zar

#pragma once
#include <cstdint>

namespace zar {

// The outline of the closed rectangle as four lines sharing no pixel, in the current
// colour and write mode, so that an XOR frame drawn twice leaves no trace.
void DrawFrame(uint16_t x, uint16_t y, uint16_t w, uint16_t h);

}  // namespace zar

#pragma once
// The drawn look of the interface: grey raised and sunken faces, black rims, buttons
// with a hot-key underline, title bars, hatching of unavailable items. They only draw;
// callers hide the mouse cursor first.
#include <cstdint>
#include <string_view>

#include "gfx/graphics.h"

namespace zar {

void RaisedBevel(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
void SunkenBevel(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
void OutlineBox(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t colour);
void ButtonCaption(uint16_t x, uint16_t y, uint16_t w, std::string_view caption);
void PushButton(uint16_t x, uint16_t y, uint16_t w, std::string_view caption);
void DefaultButton(uint16_t x, uint16_t y, uint16_t w, std::string_view caption);
// A button of width w at (x, y) shown pressed.
void PressedLook(uint16_t x, uint16_t y, uint16_t w);
void Panel(uint16_t x, uint16_t y, uint16_t w, uint16_t h, bool groove, bool closeBox);
void TitleBar(uint16_t x, uint16_t y, uint16_t w, uint8_t barColour, uint8_t textColour, std::string_view title);
void Hatch(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t step, uint8_t colour);

}  // namespace zar

#pragma once
// The graphics services the program draws with: a 640 x 480 screen of colour numbers,
// lines, bars, pixels, arcs, text in three fonts and saved screen areas. Every operation
// clips to the screen: no coordinate writes outside it, however wild.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/colours.h"
#include "gfx/framebuffer.h"

namespace zar {

inline constexpr int CopyPut = 0;   // write modes and PutImage operations
inline constexpr int XorPut = 1;

inline constexpr int EmptyFill = 0;
inline constexpr int SolidFill = 1;
inline constexpr int CloseDotFill = 11;

inline constexpr int DefaultFont = 0;   // 8 x 8 bitmap
inline constexpr int TriplexFont = 1;   // stroked
inline constexpr int SmallFont = 2;     // stroked
inline constexpr int HorizDir = 0;

int GetMaxX();
int GetMaxY();

void ClearDevice();
void SetColor(int colour);
int GetColor();
void SetWriteMode(int mode);
void SetFillStyle(int pattern, int colour);
void Bar(long x1, long y1, long x2, long y2);
// A solid bar of w + 1 by h + 1 pixels: the box every screen part is filled with.
void FilledBox(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t colour);
void Line(long x1, long y1, long x2, long y2);
void LineTo(long x, long y);
void MoveTo(long x, long y);
long GetX();
long GetY();
void PutPixel(long x, long y, int colour);
int GetPixel(long x, long y);
// An arc of the ellipse around (x, y), counter-clockwise from start to end degrees,
// 0 pointing right and 90 up.
void Ellipse(long x, long y, int startAngle, int endAngle, long xRadius, long yRadius);

void SetTextStyle(int font, int direction, int size);
int TextWidth(std::string_view text);
void OutText(std::string_view text);
void OutTextXY(long x, long y, std::string_view text);
// The text twice, the second one pixel to the right: the bold of titles and captions.
void BoldText(uint16_t x, uint16_t y, std::string_view text);

// A saved screen rectangle: its size, then one byte per pixel.
using ImageBuffer = std::vector<uint8_t>;
std::size_t ImageSize(long x1, long y1, long x2, long y2);
// Saves the rectangle with both corners included. A buffer too small for it is left
// empty, so a later PutImage of it draws nothing.
void GetImage(long x1, long y1, long x2, long y2, ImageBuffer& buffer);
void PutImage(long x, long y, const ImageBuffer& buffer, int op);

// Puts the graphics state (colour, modes, styles, position) back to its start values.
void ResetGraphicsState();
// Every pixel Black, as a freshly opened screen is.
void ClearScreenMemory();
// The graphics layer's part of a program reset: the state, a black screen and the
// extents of a 640 x 480 one.
void ResetGfx();

}  // namespace zar

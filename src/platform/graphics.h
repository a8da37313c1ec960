#pragma once
// The graphics services the program draws with: a 640 x 480 screen of colour numbers,
// lines, bars, pixels, arcs, text in three fonts and saved screen areas. Every operation
// clips to the screen: no coordinate writes outside it, however wild.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colours.h"
#include "platform/framebuffer.h"

namespace zar {

// Result codes of graphics initialisation; 0 is success.
inline constexpr int GrOk = 0;
inline constexpr int GrNotDetected = -2;
inline constexpr int GrFileNotFound = -3;

inline constexpr int CopyPut = 0;   // write modes and PutImage operations
inline constexpr int XorPut = 1;

inline constexpr int EmptyFill = 0;
inline constexpr int SolidFill = 1;
inline constexpr int CloseDotFill = 11;

inline constexpr int DefaultFont = 0;   // 8 x 8 bitmap
inline constexpr int TriplexFont = 1;   // stroked
inline constexpr int SmallFont = 2;     // stroked
inline constexpr int HorizDir = 0;

// Opens the screen through the current backend. Returns GrOk or a negative code;
// GraphResult then reports it and GraphErrorText says why.
int InitGraph();
int GraphResult();
std::string GraphErrorMsg(int code);
const std::string& GraphErrorText();
void CloseGraph();

int GetMaxX();
int GetMaxY();

void ClearDevice();
void SetColor(int colour);
int GetColor();
void SetWriteMode(int mode);
void SetFillStyle(int pattern, int colour);
void Bar(long x1, long y1, long x2, long y2);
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

// A saved screen rectangle: its size, then one byte per pixel.
using ImageBuffer = std::vector<uint8_t>;
std::size_t ImageSize(long x1, long y1, long x2, long y2);
// Saves the rectangle with both corners included. A buffer too small for it is left
// empty, so a later PutImage of it draws nothing.
void GetImage(long x1, long y1, long x2, long y2, ImageBuffer& buffer);
void PutImage(long x, long y, const ImageBuffer& buffer, int op);

// Puts the graphics state (colour, modes, styles, position) back to its start values.
void ResetGraphicsState();

}  // namespace zar

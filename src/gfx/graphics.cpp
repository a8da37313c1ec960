/*
 * Draws into one static 640 x 480 array of colour numbers, steered by a shared record of colour,
 * write mode, fill, font and current position. Lines reach the array through LinePixel, pixels,
 * arcs and text through Store, and both drop points off the screen; bars, clears and images write
 * directly, within the same limits. Writes widen the watched row range, while the generation is
 * bumped after a shape, not per pixel.
 */
#include "gfx/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/ellipse_outline.h"
#include "gfx/font.h"
#include "gfx/line.h"
#include "gfx/screen_extents.h"

namespace zar {
namespace {

Framebuffer screen{};
RowRange* watchedRows = nullptr;

struct GraphicsState {
    int colour = White;
    int writeMode = CopyPut;
    int fillPattern = SolidFill;
    int fillColour = White;
    int font = DefaultFont;
    int fontSize = 1;
    long cpX = 0, cpY = 0;
};

GraphicsState g;

// 8 x 8 tiles of the fill patterns, most significant bit leftmost, aligned to the screen.
constexpr uint8_t CloseDotTile[8] = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};

// The bottom row is exclusive, so a single row y is reported as y, y + 1. Callers clip first,
// which is why narrowing to int loses nothing.
inline void RowsWritten(long top, long bottom) {
    if (watchedRows) watchedRows->Widen(static_cast<int>(top), static_cast<int>(bottom));
}

inline void Store(long x, long y, int colour) {
    if (!OnScreen(x, y)) return;
    screen.pixels[y][x] = static_cast<uint8_t>(colour & 15);
    RowsWritten(y, y + 1);
}

// Lines honour the write mode; everything else copies.
inline void LinePixel(long x, long y) {
    if (!OnScreen(x, y)) return;
    RowsWritten(y, y + 1);
    uint8_t& p = screen.pixels[y][x];
    // XOR undoes itself: colour 15 over 1 gives 14, and a second pass gives 1 again. This relies
    // on the rasteriser visiting each pixel once.
    p = g.writeMode == XorPut ? static_cast<uint8_t>((p ^ g.colour) & 15) : static_cast<uint8_t>(g.colour & 15);
}

bool PatternBit(int pattern, long x, long y) {
    switch (pattern) {
        case EmptyFill: return false;
        // The row comes from y, and the shift brings column x to bit 7: at y = 0, x = 4, 0x88 << 4
        // is 0x880, whose bit 7 is set. Patterns without a case count as solid, which Bar's own
        // test must match.
        case CloseDotFill: return (CloseDotTile[y & 7] << (x & 7)) & 0x80;
        default: return true;
    }
}

// Coordinates this far out never occur but from damaged data; such lines are first cut
// down to a box around the screen so that rasterising them stays cheap.
constexpr long FarOut = 1L << 16;

// Clips parametrically: t0 and t1 bound the part of the segment inside all four edges, and false
// means nothing is left, with the ends untouched. A level line from x = -100000 to 100000 gets t0
// = 0.47952, so it starts at -4096. The margin keeps cut ends off the screen.
bool CutToNearBox(double& x1, double& y1, double& x2, double& y2) {
    const double lo = -4096, hiX = ScreenWidth + 4096, hiY = ScreenHeight + 4096;
    double t0 = 0, t1 = 1;
    double dx = x2 - x1, dy = y2 - y1;
    auto clip = [&](double p, double q) {
        // A segment parallel to this edge is wholly inside or wholly outside, and dividing by p is
        // impossible.
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) { if (r > t1) return false; t0 = std::max(t0, r); }
        else { if (r < t0) return false; t1 = std::min(t1, r); }
        return true;
    };
    if (!clip(-dx, x1 - lo) || !clip(dx, hiX - x1) || !clip(-dy, y1 - lo) || !clip(dy, hiY - y1)) return false;
    // All four results are computed before any is assigned, since both ends are measured from the
    // old x1 and y1.
    double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy, nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
    x1 = nx1; y1 = ny1; x2 = nx2; y2 = ny2;
    return true;
}

void Touch() { ++screen.generation; }

}  // namespace

Framebuffer& Screen() { return screen; }

void WatchWrittenRows(RowRange* rows) { watchedRows = rows; }

void ResetGraphicsState() { g = GraphicsState{}; }

void ClearScreenMemory() {
    std::memset(screen.pixels, 0, sizeof screen.pixels);
    RowsWritten(0, ScreenHeight);
    Touch();
}

int GetMaxX() { return ScreenWidth - 1; }
int GetMaxY() { return ScreenHeight - 1; }

// Unlike ClearScreenMemory, this also sends the current position back to the origin.
void ClearDevice() {
    std::memset(screen.pixels, 0, sizeof screen.pixels);
    RowsWritten(0, ScreenHeight);
    g.cpX = g.cpY = 0;
    Touch();
}

// The fill style stays changed afterwards, so a later Bar uses this colour until SetFillStyle is
// called again.
void FilledBox(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t colour) {
    SetFillStyle(SolidFill, colour);
    Bar(x, y, long{x} + w, long{y} + h);
}

void ResetGfx() {
    ResetGraphicsState();
    ClearDevice();
    Extents = ScreenExtents{};
}

void SetColor(int colour) { g.colour = colour & 15; }
int GetColor() { return g.colour; }
void SetWriteMode(int mode) { g.writeMode = mode == XorPut ? XorPut : CopyPut; }

void SetFillStyle(int pattern, int colour) {
    g.fillPattern = pattern;
    g.fillColour = colour & 15;
}

// Corners may come in any order and both are included. They are clipped before any row pointer is
// formed.
void Bar(long x1, long y1, long x2, long y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0L);
    y1 = std::max(y1, 0L);
    x2 = std::min(x2, long{ScreenWidth - 1});
    y2 = std::min(y2, long{ScreenHeight - 1});
    if (y1 <= y2 && x1 <= x2) RowsWritten(y1, y2 + 1);
    // Whole rows at once where the row is of one colour: a bar can cover most of the
    // screen, and a design may ask for many such bars.
    const bool solid = g.fillPattern != EmptyFill && g.fillPattern != CloseDotFill;
    for (long y = y1; y <= y2; ++y) {
        uint8_t* row = screen.pixels[y];
        const bool blank = g.fillPattern == EmptyFill || (g.fillPattern == CloseDotFill && CloseDotTile[y & 7] == 0);
        if (solid || blank) {
            // The width test matters for a bar beside the screen: x from 700 to 800 clips to 700
            // and 639, and the negative count would become a huge size.
            if (x2 >= x1) std::memset(row + x1, solid ? g.fillColour : Black, static_cast<std::size_t>(x2 - x1 + 1));
            continue;
        }
        for (long x = x1; x <= x2; ++x)
            row[x] = PatternBit(g.fillPattern, x, y) ? static_cast<uint8_t>(g.fillColour) : uint8_t{Black};
    }
    Touch();
}

void Line(long x1, long y1, long x2, long y2) {
    if (std::max({std::labs(x1), std::labs(y1), std::labs(x2), std::labs(y2)}) > FarOut) {
        double a = static_cast<double>(x1), b = static_cast<double>(y1);
        double c = static_cast<double>(x2), d = static_cast<double>(y2);
        if (!CutToNearBox(a, b, c, d)) return;
        // The cut ends are rounded back to whole pixels, so a far-out line is drawn from its cut
        // piece, while nearer lines keep their exact ends.
        x1 = std::lround(a); y1 = std::lround(b); x2 = std::lround(c); y2 = std::lround(d);
    }
    RasterLineIn(x1, y1, x2, y2, 0, 0, ScreenWidth - 1, ScreenHeight - 1, LinePixel);
    Touch();
}

// The position takes the requested end even when it is off the screen, so chained lines stay
// joined.
void LineTo(long x, long y) {
    Line(g.cpX, g.cpY, x, y);
    g.cpX = x;
    g.cpY = y;
}

void MoveTo(long x, long y) {
    g.cpX = x;
    g.cpY = y;
}

long GetX() { return g.cpX; }
long GetY() { return g.cpY; }

void PutPixel(long x, long y, int colour) {
    Store(x, y, colour);
    Touch();
}

int GetPixel(long x, long y) { return OnScreen(x, y) ? screen.pixels[y][x] : 0; }

void Ellipse(long cx, long cy, int startAngle, int endAngle, long xr, long yr) {
    xr = std::labs(xr);
    yr = std::labs(yr);
    if (xr > FarOut || yr > FarOut) return;
    // Beyond this no outline point can reach the screen, and sums stay small.
    if (std::labs(cx) > 4 * FarOut || std::labs(cy) > 4 * FarOut) {
        Touch();
        return;
    }
    int start = ((startAngle % 360) + 360) % 360;
    int end = ((endAngle % 360) + 360) % 360;
    // Keeps the end after the start: 270 to 90 becomes 270 to 450. For 0 to 360 both reduce to 0,
    // and the differing arguments make it a full turn; equal arguments leave a single direction.
    if (end <= start && endAngle != startAngle) end += 360;
    // The outline points whose direction from the centre lies within the arc.
    auto inArc = [&](long dx, long dy) {
        // Cross-scaling by the radii measures the angle as if the ellipse were a circle: with
        // radii 100 and 50, the offset (71, -35) counts as about 45 degrees, not 26. The minus
        // turns downward screen rows into upward angles, and a zero radius counts as 1.
        double a = std::atan2(static_cast<double>(-dy) * (xr ? xr : 1), static_cast<double>(dx) * (yr ? yr : 1));
        double deg = a * 180.0 / M_PI;
        if (deg < 0) deg += 360.0;
        const double eps = 1e-9;
        // The second test looks one turn further, so 30 degrees is found as 390 within 270 to 450.
        return (deg >= start - eps && deg <= end + eps) || (deg + 360 >= start - eps && deg + 360 <= end + eps);
    };
    // One quadrant of the outline, mirrored into the other three; each mirror is asked
    // only for the points that land on the screen.
    const QuadrantWalk walk = StartQuadrantWalk(xr, yr);
    const long maxX = ScreenWidth - 1, maxY = ScreenHeight - 1;
    for (long sx : {1L, -1L})
        for (long sy : {1L, -1L}) {
            // Offsets that keep this mirror on the screen: with cx = 600, the right half allows dx
            // up to 39 and the left half up to 600.
            const long x0 = sx > 0 ? -cx : cx - maxX, x1 = sx > 0 ? maxX - cx : cx;
            const long y0 = sy > 0 ? -cy : cy - maxY, y1 = sy > 0 ? maxY - cy : cy;
            VisitQuadrant(walk, x0, x1, y0, y1, [&](int64_t qx, int64_t qy) {
                // A visited point lies on the screen, so it fits a long everywhere.
                const long dx = static_cast<long>(qx), dy = static_cast<long>(qy);
                if (inArc(sx * dx, sy * dy)) Store(cx + sx * dx, cy + sy * dy, g.colour);
            });
        }
    Touch();
}

// The direction argument is ignored, an unknown font becomes DefaultFont, and the size is held to
// 1 to 10.
void SetTextStyle(int font, int, int size) {
    g.font = (font >= DefaultFont && font <= SmallFont) ? font : DefaultFont;
    g.fontSize = std::clamp(size, 1, 10);
}

int TextWidth(std::string_view text) { return FontTextWidth(g.font, g.fontSize, text); }

void OutTextXY(long x, long y, std::string_view text) {
    int colour = g.colour;
    FontDrawText(g.font, g.fontSize, x, y, text, [colour](long px, long py) { Store(px, py, colour); });
    Touch();
}

// Only the horizontal position advances, by the width in the current font, so successive calls
// continue one line of text.
void OutText(std::string_view text) {
    OutTextXY(g.cpX, g.cpY, text);
    g.cpX += TextWidth(text);
}

void BoldText(uint16_t x, uint16_t y, std::string_view text) {
    OutTextXY(x, y, text);
    OutTextXY(long{x} + 1, y, text);
}

namespace {
constexpr std::size_t ImageHeader = 4;
}

// Both corners count: (0, 0) to (9, 4) is 10 x 5 pixels plus the header, 54 bytes.
std::size_t ImageSize(long x1, long y1, long x2, long y2) {
    long w = std::labs(x2 - x1) + 1, h = std::labs(y2 - y1) + 1;
    return ImageHeader + static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

void GetImage(long x1, long y1, long x2, long y2, ImageBuffer& buffer) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    long w = x2 - x1 + 1, h = y2 - y1 + 1;
    // Zeroing comes before the size check, so a refused save leaves a width and height of 0.
    std::fill(buffer.begin(), buffer.end(), 0);
    if (w > 0xFFFF || h > 0xFFFF || buffer.size() < ImageSize(x1, y1, x2, y2)) return;
    // Sizes are stored low byte first: 640 becomes 0x80, 0x02. PutImage reads them in the same
    // order.
    buffer[0] = static_cast<uint8_t>(w & 0xFF);
    buffer[1] = static_cast<uint8_t>(w >> 8);
    buffer[2] = static_cast<uint8_t>(h & 0xFF);
    buffer[3] = static_cast<uint8_t>(h >> 8);
    std::size_t i = ImageHeader;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x) buffer[i++] = static_cast<uint8_t>(GetPixel(x, y));
}

void PutImage(long x, long y, const ImageBuffer& buffer, int op) {
    if (buffer.size() < ImageHeader) return;
    long w = buffer[0] | (buffer[1] << 8), h = buffer[2] | (buffer[3] << 8);
    // A header that promises more pixels than the buffer holds draws nothing, which keeps the
    // index below in range.
    if (buffer.size() < ImageHeader + static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
    std::size_t i = ImageHeader;
    // The index advances in the loop header, so pixels skipped off the screen still use up their
    // byte and the rest stay aligned.
    for (long r = 0; r < h; ++r)
        for (long c = 0; c < w; ++c, ++i) {
            long px = x + c, py = y + r;
            if (!OnScreen(px, py)) continue;
            uint8_t v = buffer[i];
            RowsWritten(py, py + 1);
            screen.pixels[py][px] = op == XorPut ? static_cast<uint8_t>(screen.pixels[py][px] ^ v) : v;
        }
    Touch();
}

}  // namespace zar

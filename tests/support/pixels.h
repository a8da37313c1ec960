#pragma once
// The pixel helpers every test program shares: a screen however a test holds it (the
// live screen, a snapshot read back, a copy), comparisons and counts over rectangles,
// and recognisers for what the program draws again and again: icons, hatching and its
// message and question boxes.
#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

#include "gfx/framebuffer.h"

namespace zar::test {

// A copy of a whole screen, row after row.
using Pixels = std::vector<uint8_t>;

struct Point {
    long x, y;
    auto operator<=>(const Point&) const = default;
};
using Points = std::set<Point>;
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

// A whole screen as a test holds it, read pixel by pixel: Screen() itself, a snapshot
// read back into a Framebuffer, or a Pixels copy. Only for reading, and only while the
// screen it looks at lives.
class ScreenView {
public:
    ScreenView(const Framebuffer& fb) : first_(&fb.pixels[0][0]) {}  // NOLINT: implicit on purpose
    ScreenView(const Pixels& pixels);                                 // NOLINT
    int operator()(long x, long y) const { return first_[y * ScreenWidth + x]; }

private:
    const uint8_t* first_;
};

inline int At(ScreenView screen, long x, long y) { return screen(x, y); }

Pixels CopyScreen();
// The snapshot a scripted run wrote; a failure and a screen of no real colour when it
// was never written.
Pixels ReadShot(const std::filesystem::path& png);

bool SameScreen(ScreenView a, ScreenView b);
// The pixels differing between two screens, in the closed rectangle or everywhere.
int Differences(ScreenView a, ScreenView b);
int Differences(ScreenView a, ScreenView b, long x1, long y1, long x2, long y2);
int DifferencesOutside(ScreenView a, ScreenView b, long x1, long y1, long x2, long y2);

// The pixels of the colour in the closed rectangle, of a screen held or of the live one.
int Count(ScreenView screen, long x1, long y1, long x2, long y2, int colour);
int Count(long x1, long y1, long x2, long y2, int colour);
// Where the live screen shows the colour, in the closed rectangle.
Points PixelsOf(int colour, long x1 = 0, long y1 = 0, long x2 = ScreenWidth - 1, long y2 = ScreenHeight - 1);

void Paint(uint8_t colour);
// Every colour, in stripes running across both axes, so that a restore one row or one
// column short, or a pixel toggled once too often, shows.
void PaintPattern();
// The pixels that draw() sets (in White unless it picks its own colour) on a screen of a
// colour nothing here uses; the screen is left as it was.
Points Ink(const std::function<void()>& draw);

// Every opaque pixel of the icon stands at (x, y) + its place.
bool ShowsIcon(ScreenView screen, long x, long y, int icon);
// The area (x, y, w, h), w >= h, is hatched as unavailable items are: every pixel on the
// step-3 down-right diagonals is LightGray, whatever was drawn under them.
bool Hatched(ScreenView screen, long x, long y, long w, long h);

// A message box (Red title bar, "OK") or a question (Green, "Ano" and "Ne") drawn on the
// live screen part by part, as the program's boxes draw themselves; the face layout
// tests hold the two together. For the program's own texts, which the boxes never cut.
void DrawBox(std::string_view title, std::string_view text, bool question);
// The screen shows exactly that box, title and text included, where its width rule puts
// it. Draws on the live screen and puts it back; the graphics state is reset.
bool ShowsBox(ScreenView screen, std::string_view title, std::string_view text, bool question = false);

}  // namespace zar::test

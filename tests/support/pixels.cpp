/*
 * Compares, counts and recognises pixels on 8-bit screens, whether live, read back from a snapshot
 * or copied. The comparisons read through ScreenView, a bare pointer to the first pixel, so the
 * screen behind it must outlive the view. Ink and ShowsBox draw on the live screen: they copy it
 * first, draw, look at the result and then put the pixels back. DrawBox and ShowsBox take the
 * box's place from the same AreaOfBox, so what is drawn and what is compared cannot drift apart.
 */
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "gfx/colours.h"
#include "gfx/graphics.h"
#include "platform/headless/snapshot.h"
#include "render/icons.h"
#include "ui/widgets.h"

namespace zar::test {
namespace {

constexpr std::size_t ScreenPixels = std::size_t{ScreenWidth} * ScreenHeight;

// What a view of a copy that is no whole screen reads: no colour the program draws.
const uint8_t* NoScreen() {
    // Static, because a ScreenView keeps only the pointer and may be read long after this returns.
    static const Pixels none(ScreenPixels, 0xFF);
    return none.data();
}

Pixels CopyOf(const Framebuffer& fb) {
    const uint8_t* first = &fb.pixels[0][0];
    return Pixels(first, first + ScreenPixels);
}

}  // namespace

// A copy of the wrong size is a failure, but the view is then pointed at the blank screen, so
// later reads stay within a full buffer.
ScreenView::ScreenView(const Pixels& pixels) : first_(pixels.data()) {
    if (pixels.size() != ScreenPixels) {
        ADD_FAILURE() << "a copy of " << pixels.size() << " pixels is no whole screen";
        first_ = NoScreen();
    }
}

Pixels CopyScreen() { return CopyOf(Screen()); }

Pixels ReadShot(const std::filesystem::path& png) {
    auto fb = std::make_unique<Framebuffer>();
    if (!ReadSnapshot(png.string(), *fb)) {
        ADD_FAILURE() << "no snapshot " << png;
        return Pixels(NoScreen(), NoScreen() + ScreenPixels);
    }
    return CopyOf(*fb);
}

bool SameScreen(ScreenView a, ScreenView b) { return Differences(a, b) == 0; }

int Differences(ScreenView a, ScreenView b) { return Differences(a, b, 0, 0, ScreenWidth - 1, ScreenHeight - 1); }

// Both corners belong to the rectangle, and nothing is clipped: they must lie on the screen. With
// x2 < x1 or y2 < y1 the result is 0.
int Differences(ScreenView a, ScreenView b, long x1, long y1, long x2, long y2) {
    int n = 0;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x) n += a(x, y) != b(x, y);
    return n;
}

int DifferencesOutside(ScreenView a, ScreenView b, long x1, long y1, long x2, long y2) {
    int n = 0;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x)
            if (x < x1 || x > x2 || y < y1 || y > y2) n += a(x, y) != b(x, y);
    return n;
}

int Count(ScreenView screen, long x1, long y1, long x2, long y2, int colour) {
    int n = 0;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x) n += screen(x, y) == colour;
    return n;
}

int Count(long x1, long y1, long x2, long y2, int colour) { return Count(Screen(), x1, y1, x2, y2, colour); }

Points PixelsOf(int colour, long x1, long y1, long x2, long y2) {
    Points found;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x)
            if (GetPixel(x, y) == colour) found.insert({x, y});
    return found;
}

void Paint(uint8_t colour) { std::memset(Screen().pixels, colour, sizeof Screen().pixels); }

void PaintPattern() {
    // A step to the right adds 3, or 4 where x / 7 moves on, and a step down adds 5, so direct
    // neighbours always differ: (6, 0) gives 18 % 16 = 2 and (7, 0) gives 22 % 16 = 6.
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) Screen().pixels[y][x] = static_cast<uint8_t>((x * 3 + y * 5 + x / 7) % 16);
}

Points Ink(const std::function<void()>& draw) {
    const Pixels saved = CopyScreen();
    // Whatever draw() sets in Magenta itself cannot be told from this ground and is missing from
    // the result.
    Paint(Magenta);
    SetColor(White);
    draw();
    Points ink;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x)
            if (Screen().pixels[y][x] != Magenta) ink.insert({x, y});
    // Only the pixels come back; the drawing colour stays as draw() left it.
    std::memcpy(Screen().pixels, saved.data(), saved.size());
    return ink;
}

bool ShowsIcon(ScreenView screen, long x, long y, int icon) {
    const Icon& picture = IconTable[static_cast<std::size_t>(icon)];
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 16; ++r) {
            // Icons are stored column after column: the pixel in column 2, row 3 is byte 2 * 16 +
            // 3 = 35. Transparent ones are skipped, so anything may show through there.
            const uint8_t b = picture[static_cast<std::size_t>(c * 16 + r)];
            if (b != Transparent && screen(x + c, y + r) != b) return false;
        }
    return true;
}

// The diagonals start every third pixel along the top edge as far as the last one that
// reaches the bottom edge whole, and every third pixel down the left edge; the ones that
// start along the top edge beyond it count their steps from there.
bool Hatched(ScreenView screen, long x, long y, long w, long h) {
    const long whole = w - h;
    for (long dy = 0; dy <= h; ++dy)
        for (long dx = 0; dx <= w; ++dx) {
            // Constant along a down-right diagonal: the column where it meets the top edge,
            // negative for those starting on the left edge. With w = 20 and h = 10, whole is 10:
            // the lines along the top start at 0, 3, 6 and 9, then at 13, 16 and 19.
            const long k = dx - dy;
            const bool onLine = k <= whole ? k % 3 == 0 : (k - whole) % 3 == 0;
            if (onLine && screen(x + dx, y + dy) != LightGray) return false;
        }
    return true;
}

namespace {

struct BoxArea {
    long x, y, w;
};

// The width follows the character counts, with a least width; the box is centred on the
// 640 x 480 screen and 100 high.
BoxArea AreaOfBox(std::string_view title, std::string_view text, bool question) {
    // Equal counts take the text rule: 20 characters of text under a shorter title give 7 * 20 +
    // 20 = 160. The sizes are bytes, which are characters only in a one-byte code page.
    long w = title.size() > text.size() ? 8 * long(title.size()) + 20 : 7 * long(text.size()) + 20;
    w = std::max(w, question ? 170L : 120L);
    // Division drops the half: a width of 160 gives x = 479 / 2 = 239, and y is 379 / 2 = 189.
    return {(639 - w) / 2, (479 - 100) / 2, w};
}

uint16_t U16(long v) { return static_cast<uint16_t>(v); }

}  // namespace

void DrawBox(std::string_view title, std::string_view text, bool question) {
    const BoxArea a = AreaOfBox(title, text, question);
    FilledBox(U16(a.x), U16(a.y), U16(a.w), 100, LightGray);
    RaisedBevel(U16(a.x), U16(a.y), U16(a.w), 100);
    TitleBar(U16(a.x + 2), U16(a.y + 2), U16(a.w - 4), question ? Green : Red, White, title);
    SetColor(Black);
    SetTextStyle(SmallFont, HorizDir, 4);
    OutTextXY(a.x + 16, a.y + 30, text);
    if (question) {
        DefaultButton(U16(a.x + 20), U16(a.y + 65), 60, "~Ano");
        PushButton(U16(a.x + a.w - 80), U16(a.y + 65), 60, "~Ne");
    } else {
        // Half the button's 60 pixels to each side of the middle: in a box 160 wide it starts 50
        // from the left edge.
        DefaultButton(U16(a.x + a.w / 2 - 30), U16(a.y + 65), 60, "OK");
    }
}

bool ShowsBox(ScreenView screen, std::string_view title, std::string_view text, bool question) {
    const Pixels saved = CopyScreen();
    Pixels shown(ScreenPixels);  // the screen may be the live one, drawn over next
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) shown[static_cast<std::size_t>(y * ScreenWidth + x)] = static_cast<uint8_t>(screen(x, y));
    // Colours or text settings left by the test would otherwise change how the expected box is
    // drawn.
    ResetGraphicsState();
    DrawBox(title, text, question);
    const BoxArea a = AreaOfBox(title, text, question);
    // The far edges are included, as the box covers w + 1 columns and 101 rows. Pixels outside it
    // are not looked at.
    const bool shows = Differences(shown, Screen(), a.x, a.y, a.x + a.w, a.y + 100) == 0;
    std::memcpy(Screen().pixels, saved.data(), saved.size());
    ResetGraphicsState();
    return shows;
}

}  // namespace zar::test

#pragma once
// Runs the event loop on a plan built by the test, and reads back what the user sees:
// drag outlines, pieces and the text of message boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "editor/run_helpers.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "render/plan.h"
#include "render/toolbar.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar::test {

// As RunLoop, but on the plan that `setup` builds (room, pieces, doors), drawn as an
// opened design is drawn.
template <class Setup>
ProgramRun RunOnPlan(Setup setup, const std::string& script, bool confirm = false) {
    return RunLoopOn("snap before\n" + script, confirm, [&] {
        setup();
        RedrawScreen();
    });
}

struct Box {
    long x, y, w, h;
};

inline Box PieceBox(int k) {
    const PlanItem& p = TheDesign.furniture[k];
    return {p.Left, p.Top, p.WidthPx, p.HeightPx};
}

// Calls f(x, y) for each pixel of DrawFrame(x, y, w, h).
template <class F>
void ForFrame(const Box& r, F f) {
    for (long x = r.x; x <= r.x + r.w; ++x) f(x, r.y), f(x, r.y + r.h);
    for (long y = r.y + 1; y < r.y + r.h; ++y) f(r.x, y), f(r.x + r.w, y);
}

// The number of frame pixels that are not XOR `colour` over the picture `under`.
inline int OutlineMisses(const Framebuffer& shot, const Framebuffer& under, const Box& r, uint8_t colour) {
    int misses = 0;
    ForFrame(r, [&](long x, long y) { misses += shot.pixels[y][x] != (under.pixels[y][x] ^ colour); });
    return misses;
}

inline int FrameMisses(const Framebuffer& shot, const Box& r, uint8_t colour) {
    int misses = 0;
    ForFrame(r, [&](long x, long y) { misses += shot.pixels[y][x] != colour; });
    return misses;
}

inline int CountIn(const Framebuffer& fb, long x1, long y1, long x2, long y2, uint8_t colour) {
    int n = 0;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x) n += fb.pixels[y][x] == colour;
    return n;
}

// Pixels of the piece's rectangle that differ from piece k as the design now holds it,
// drawn alone in `colour` on black: frame, number and name. The piece must lie on bare
// floor for this to be exact. Uses the screen as scratch.
inline int PieceMisses(const Framebuffer& shot, int k, uint8_t colour) {
    ResetGraphicsState();
    std::memset(Screen().pixels, Black, sizeof Screen().pixels);
    SetColor(colour);
    DrawFurniture(k);
    const Box r = PieceBox(k);
    int misses = 0;
    for (long y = r.y; y <= r.y + r.h; ++y)
        for (long x = r.x; x <= r.x + r.w; ++x) misses += shot.pixels[y][x] != Screen().pixels[y][x];
    return misses;
}

// True when the snapshot shows a message or question box of the title and text, where
// the box's width rule puts it, with its title bar's colour and that text drawn in it.
// Uses the screen as scratch.
inline bool BoxShows(const Framebuffer& shot, std::string_view title, std::string_view text, long least,
                     uint8_t bar) {
    const long w = std::max<long>(least, title.size() > text.size() ? 8 * long(title.size()) + 20
                                                                    : 7 * long(text.size()) + 20);
    const long x = (639 - w) / 2, y = 189;
    ResetGraphicsState();
    FilledBox(static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(w), 100, LightGray);
    SetColor(Black);
    SetTextStyle(SmallFont, HorizDir, 4);
    OutTextXY(x + 16, y + 30, text);
    if (shot.pixels[y][x] != White || shot.pixels[y + 100][x + w] != DarkGray) return false;
    if (shot.pixels[y + 3][x + 3] != bar) return false;
    for (long yy = y + 26; yy < y + 60; ++yy)
        for (long xx = x + 3; xx < x + w - 2; ++xx)
            if (shot.pixels[yy][xx] != Screen().pixels[yy][xx]) return false;
    return true;
}

inline bool MessageShows(const Framebuffer& shot, std::string_view text) {
    return BoxShows(shot, "Chyba", text, 120, Red);
}

inline bool QuestionShows(const Framebuffer& shot, std::string_view text) {
    return BoxShows(shot, "Potvrzení"_cp, text, 170, Green);
}

inline std::string Cp(std::string_view utf8) { return Utf8ToCp852(utf8); }

}  // namespace zar::test

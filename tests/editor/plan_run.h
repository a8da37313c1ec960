#pragma once
// Runs the event loop on a plan built by the test, and reads back what the user sees:
// drag outlines and pieces.
#include <gtest/gtest.h>

#include <string>

#include "editor/run_helpers.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "render/plan.h"
#include "render/toolbar.h"
#include "ui/mouse.h"
#include "support/pixels.h"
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

// Pixels of the piece's rectangle that differ from piece k as the design now holds it,
// drawn alone in `colour` on black: frame, number and name. The piece must lie on bare
// floor for this to be exact. Uses the screen as scratch.
inline int PieceMisses(const Framebuffer& shot, int k, uint8_t colour) {
    ResetGraphicsState();
    Paint(Black);
    SetColor(colour);
    DrawFurniture(k);
    const Box r = PieceBox(k);
    return Differences(shot, Screen(), r.x, r.y, r.x + r.w, r.y + r.h);
}

inline std::string Cp(std::string_view utf8) { return Utf8ToCp852(utf8); }

}  // namespace zar::test

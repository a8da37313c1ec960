/*
 * Shows the about box and holds control until it is dismissed. AboutScreen draws the panel, the
 * texts and the button, blackens a small square and hands it to one of two animations. Both pass a
 * drawing function to RunFrames, which calls it with a pause of 10 ms between frames until Enter
 * or a click on the button. The animations erase by drawing their last outline again in black, so
 * the square must start black and their points must stay unchanged between drawing and erasing.
 * The box is then painted over in black.
 */
#include "app/about_screen.h"

#include <cmath>
#include <random>
#include <string_view>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {
namespace {

constexpr uint16_t BoxWidth = 290, BoxHeight = 160;

struct Rect {
    uint16_t x, y, w, h;
};

struct Point {
    long x, y;
};

// Runs frames until Enter or a left press on the button. The cursor is hidden only
// while a frame is drawn under it, so that it leaves no image in the square.
template <class Frame>
void RunFrames(Rect square, Rect button, Frame frame) {
    for (;;) {
        bool over = MouseIn(square.x, square.y, square.w, square.h);
        if (!CursorShown && !over) ShowMouse(true);
        else if (CursorShown && over) ShowMouse(false);
        frame();
        // Shown again before the pause, so the cursor stays visible over the square between
        // frames.
        if (!CursorShown) ShowMouse(true);
        Delay(10);
        uint8_t key = 0;
        // ReadKey is called just when a key is waiting, so the animation does not stop for the
        // keyboard.
        if (KeyPressed()) key = ReadKey();
        if (key == KeyEnter) return;
        if (PressCount(LeftButton) > 0 && LastPressIn(button.x, button.y, button.w, button.h, LeftButton)) return;
    }
}

void DoubleLine(Point a, Point b) {
    Line(a.x, a.y, b.x, b.y);
    Line(a.x + 1, a.y + 1, b.x + 1, b.y + 1);
}

// The words of the credit line: each initial large and lit, the rest small.
constexpr std::string_view CreditWords[] = {"Vytvořil"_cp, "Tým"_cp, "Zar"_cp};
// The initials stand on the baseline of the small rest of their words.
constexpr long CreditInitialY = 87, CreditRestY = 94, CreditSpace = 6;

// Measures in the same two fonts that DrawCreditLine draws with; a change to one must be made in
// both. It leaves the small font selected.
long CreditWordWidth(std::string_view word) {
    SetTextStyle(TriplexFont, HorizDir, 2);
    long w = TextWidth(word.substr(0, 1));
    SetTextStyle(SmallFont, HorizDir, 4);
    return w + TextWidth(word.substr(1));
}

void DrawCreditLine(long x0, long y0) {
    long total = 0;
    for (std::string_view word : CreditWords) total += CreditWordWidth(word) + CreditSpace;
    // The loop adds a space after the last word too; without taking it off, the line would sit 3
    // pixels left of centre.
    total -= CreditSpace;
    long x = x0 + (BoxWidth - total) / 2;
    for (std::string_view word : CreditWords) {
        std::string_view initial = word.substr(0, 1);
        SetTextStyle(TriplexFont, HorizDir, 2);
        SetColor(DarkGray);
        OutTextXY(x + 1, y0 + CreditInitialY + 1, initial);
        SetColor(White);
        OutTextXY(x, y0 + CreditInitialY, initial);
        // Measured while the large font is still selected; after the style change the rest would
        // start too far left.
        long restX = x + TextWidth(initial);
        SetTextStyle(SmallFont, HorizDir, 4);
        SetColor(Black);
        OutTextXY(restX, y0 + CreditRestY, word.substr(1));
        x = restX + TextWidth(word.substr(1)) + CreditSpace;
    }
}

}  // namespace

void SpinAnimation(uint16_t ax, uint16_t ay, uint16_t aw, uint16_t ah, uint16_t bx, uint16_t by, uint16_t bw,
                   uint16_t bh) {
    // In the 50-pixel square the centre is at 25, so the corners stay between 5 and 45.
    constexpr double Radius = 20;
    const double cx = ax + aw / 2, cy = ay + ah / 2;
    auto at = [&](double dx, double dy) { return Point{std::lround(cx + dx), std::lround(cy + dy)}; };
    Point p[4]{};
    bool drawn = false;
    double phi = 0;
    auto draw = [&](bool erase) {
        static constexpr int colours[4] = {LightBlue, LightRed, Yellow, LightGreen};
        MoveTo(p[0].x, p[0].y);
        for (int i = 0; i < 4; ++i) {
            SetColor(erase ? Black : colours[i]);
            LineTo(p[(i + 1) % 4].x, p[(i + 1) % 4].y);
        }
    };
    RunFrames({ax, ay, aw, ah}, {bx, by, bw, bh}, [&] {
        // Must come before the points are recomputed, as it retraces the previous frame's outline.
        // The first frame has none to erase.
        if (drawn) draw(true);
        double psi = phi - 2.0;
        // Points 0 and 1 are the ends of one diameter, 2 and 3 of another 2 radians behind it.
        // Joined in order and closed, they make two crossing diameters and two chords.
        p[0] = at(Radius * std::cos(phi), Radius * std::sin(phi));
        p[1] = at(-Radius * std::cos(phi), -Radius * std::sin(phi));
        p[2] = at(Radius * std::cos(psi), Radius * std::sin(psi));
        p[3] = at(-Radius * std::cos(psi), -Radius * std::sin(psi));
        draw(false);
        drawn = true;
        phi += 0.05;
        // Half a turn swaps the ends of both diameters, so going back to 0 just past pi carries on
        // nearly the same outline, with the two chords' colours exchanged.
        if (phi >= 3.15) phi = 0;
    });
}

void BounceAnimation(uint16_t ax, uint16_t ay, uint16_t aw, uint16_t ah, uint16_t bx, uint16_t by, uint16_t bw,
                     uint16_t bh) {
    Point p[4] = {{ax + 10, ay + 10}, {ax + 20, ay + 15}, {ax + 30, ay + 20}, {ax + 40, ay + 25}};
    Point step[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    auto move = [&](int i) {
        p[i].x += step[i].x;
        p[i].y += step[i].y;
    };
    RunFrames({ax, ay, aw, ah}, {bx, by, bw, bh}, [&] {
        SetColor(Black);
        // Erases all four edges at the old positions, before any corner moves.
        for (int i = 0; i < 4; ++i) DoubleLine(p[i], p[(i + 1) % 4]);
        move(0);
        move(1);
        SetColor(LightBlue);
        DoubleLine(p[0], p[1]);
        // An edge is drawn once both its ends have moved. Drawn earlier, it would join an old
        // corner to a new one, and the next erase would miss it.
        move(2);
        SetColor(LightRed);
        DoubleLine(p[1], p[2]);
        move(3);
        SetColor(Yellow);
        DoubleLine(p[2], p[3]);
        SetColor(LightGreen);
        DoubleLine(p[3], p[0]);
        // Turning one pixel inside each edge keeps the doubled lines in the square.
        for (int i = 0; i < 4; ++i) {
            // Testing for equality is enough because a corner moves one pixel a frame on each axis
            // and starts between the limits, so it cannot jump over ax + 1 or ax + aw - 1.
            if (p[i].x + 1 == ax + aw || p[i].x - 1 == ax) step[i].x = -step[i].x;
            if (p[i].y + 1 == ay + ah || p[i].y - 1 == ay) step[i].y = -step[i].y;
        }
    });
}

void AboutScreen() {
    // Centres the box: on a 640 x 480 screen x0 is (639 - 290) / 2 = 174 and y0 is 159.
    const auto x0 = static_cast<uint16_t>(static_cast<uint16_t>(Extents.MaxX - BoxWidth) / 2);
    const auto y0 = static_cast<uint16_t>(static_cast<uint16_t>(Extents.MaxY - BoxHeight) / 2);
    auto at = [](uint16_t base, int d) { return static_cast<uint16_t>(base + d); };

    Panel(x0, y0, BoxWidth, BoxHeight, true, false);

    SetTextStyle(TriplexFont, HorizDir, 5);
    SetColor(Black);
    BoldText(at(x0, 105), at(y0, 5), "Zar"_cp);
    SetColor(Blue);
    // The same word again one pixel right and down, leaving the black one as an edge behind the
    // blue.
    BoldText(at(x0, 106), at(y0, 6), "Zar"_cp);

    SetTextStyle(DefaultFont, HorizDir, 1);
    SetColor(Black);
    MoveTo(x0 + 105, y0 + 70);
    OutText("Verze "_cp);
    OutText("1.40"_cp);

    SetTextStyle(SmallFont, HorizDir, 4);
    MoveTo(x0 + 190, y0 + 66);
    OutText(" (b"_cp);
    OutText("116"_cp);
    OutText(")"_cp);

    DrawCreditLine(x0, y0);
    DefaultButton(at(x0, 105), at(y0, 125), 80, "OK"_cp);
    FilledBox(at(x0, 30), at(y0, 25), 50, 50, Black);

    // Seeded from the clock, which the scripted runs keep virtual, so they repeat.
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(CurrentBackend().NowMs()));
    // Remainders 0 to 50 choose the spin, 51 of the 100.
    if (random() % 100 <= 50)
        SpinAnimation(at(x0, 30), at(y0, 25), 50, 50, at(x0, 105), at(y0, 125), 80, 20);
    else
        BounceAnimation(at(x0, 30), at(y0, 25), 50, 50, at(x0, 105), at(y0, 125), 80, 20);

    ShowMouse(false);
    SunkenBevel(at(x0, 106), at(y0, 126), 78, 18);
    ShowMouse(true);
    // Waits for the release, so the click that closed the box is not still held when the caller
    // goes on. After Enter with no button down it passes at once.
    while (MouseButtons() != 0) {
    }
    Delay(100);
    // The cursor is still hidden on return, and what lay under the box is not restored.
    ShowMouse(false);
    FilledBox(x0, y0, BoxWidth, BoxHeight, Black);
}

}  // namespace zar

// The about box: its face, the two animations in the black square, and what closes it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/about_screen.h"
#include "editor/run_helpers.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "render/fixtures.h"
#include "render/icons.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "support/pixels.h"
#include "support/reference_image.h"
#include "ui/modal_fixture.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using namespace test;

// The box is closed, so its far edges lie at X0 + 290 = 464 and Y0 + 160 = 319.
constexpr long X0 = 174, Y0 = 159;            // (639 - 290) / 2, (479 - 160) / 2
constexpr long SqX = X0 + 30, SqY = Y0 + 25;  // the 50 x 50 square
constexpr long OkX = X0 + 105, OkY = Y0 + 125;

// The colours allowed inside the square: the Black ground and the four colours of the figure's
// edges.
bool FigureColour(int c) { return c == Black || c == LightBlue || c == LightRed || c == Yellow || c == LightGreen; }

TEST(AboutBox, PanelTitleVersionBuildMarkButtonAndSquare) {
    HeadlessSession session;
    // StillOpen is expected to be true because the script gives no input that closes the box, so
    // the finished box is on the screen for the checks below.
    EXPECT_TRUE(StillOpen([] { AboutScreen(); }));

    // Panel: black border, White highlight inside it, the groove 4 pixels in.
    EXPECT_EQ(GetPixel(X0, Y0), Black);
    EXPECT_EQ(GetPixel(X0 + 290, Y0 + 160), Black);
    EXPECT_EQ(GetPixel(X0 + 1, Y0 + 100), White);
    EXPECT_EQ(GetPixel(X0 + 150, Y0 + 1), White);
    EXPECT_EQ(GetPixel(X0 + 2, Y0 + 100), LightGray);
    EXPECT_EQ(GetPixel(X0 + 4, Y0 + 100), Black);
    EXPECT_EQ(GetPixel(X0 + 150, Y0 + 4), Black);
    // The groove's right and bottom edges lie 4 pixels in from 290 and 160, at 286 and 156, and
    // are White where its left and top are Black.
    EXPECT_EQ(GetPixel(X0 + 286, Y0 + 100), White);
    EXPECT_EQ(GetPixel(X0 + 150, Y0 + 156), White);
    EXPECT_EQ(GetPixel(X0 + 288, Y0 + 100), LightGray);
    EXPECT_EQ(GetPixel(X0 - 1, Y0 + 100), Black);

    // Title: Blue over its own Black copy one pixel up and left.
    SetTextStyle(TriplexFont, HorizDir, 5);
    // The expected shape comes from drawing the same text again, so the checks follow the font
    // instead of a table of coordinates.
    auto title = Ink([] { BoldText(X0 + 105, Y0 + 5, "Zar"_cp); });
    ASSERT_FALSE(title.empty());
    int shadow = 0;
    for (Point p : title) {
        EXPECT_EQ(GetPixel(p.x + 1, p.y + 1), Blue) << p.x << "," << p.y;
        // A point of the Black copy stays visible only where the Blue one does not cover it. If
        // (10, 10) and (11, 11) are both ink, the second ends up Blue, because the first shifted
        // by one lands on it.
        if (!title.count({p.x - 1, p.y - 1})) {
            EXPECT_EQ(GetPixel(p.x, p.y), Black) << p.x << "," << p.y;
            ++shadow;
        }
    }
    // Without a minimum the Black check above could pass by never running.
    EXPECT_GT(shadow, 20);

    // Version in the bitmap font, build mark in the small font: exactly their ink is Black.
    SetTextStyle(DefaultFont, HorizDir, 1);
    auto version = Ink([] { OutTextXY(X0 + 105, Y0 + 70, "Verze 1.40"_cp); });
    SetTextStyle(SmallFont, HorizDir, 4);
    auto build = Ink([] { OutTextXY(X0 + 190, Y0 + 66, " (b116)"_cp); });
    for (const auto* ink : {&version, &build}) {
        ASSERT_FALSE(ink->empty());
        for (Point p : *ink) EXPECT_EQ(GetPixel(p.x, p.y), Black) << p.x << "," << p.y;
    }
    // The reverse check: points that are not ink must still show the face. Ten characters of 8 by
    // 8 pixels fill 80 columns and 8 rows, and the strip ends before the build mark at X0 + 190.
    for (long x = X0 + 105; x < X0 + 185; ++x)
        for (long y = Y0 + 70; y < Y0 + 78; ++y)
            if (!version.count({x, y})) {
                EXPECT_EQ(GetPixel(x, y), LightGray) << x << "," << y;
            }

    // Credit line: lit initials with their shadow, the rest in Black.
    EXPECT_GT(Count(X0 + 5, Y0 + 82, X0 + 285, Y0 + 110, White), 10);
    EXPECT_GT(Count(X0 + 5, Y0 + 82, X0 + 285, Y0 + 110, DarkGray), 10);
    EXPECT_GT(Count(X0 + 5, Y0 + 82, X0 + 285, Y0 + 110, Black), 30);

    // The OK button's double rim, its raised face and caption.
    EXPECT_EQ(GetPixel(OkX + 1, OkY - 1), Black);
    EXPECT_EQ(GetPixel(OkX - 1, OkY + 1), Black);
    EXPECT_EQ(GetPixel(OkX + 81, OkY + 19), Black);
    EXPECT_EQ(GetPixel(OkX + 40, OkY + 21), Black);
    EXPECT_EQ(GetPixel(OkX - 1, OkY - 1), LightGray);
    EXPECT_EQ(GetPixel(OkX + 1, OkY + 1), White);
    EXPECT_EQ(GetPixel(OkX + 79, OkY + 19), DarkGray);
    EXPECT_GT(Count(OkX + 2, OkY + 2, OkX + 78, OkY + 18, Black), 20);

    // The square holds only the figure on black; the face goes on around it.
    for (long y = SqY; y <= SqY + 50; ++y)
        for (long x = SqX; x <= SqX + 50; ++x) ASSERT_TRUE(FigureColour(GetPixel(x, y))) << x << "," << y;
    // The closed square has 51 x 51 = 2601 pixels, so more than 1500 Black ones mean the figure
    // leaves most of the ground free.
    EXPECT_GT(Count(SqX, SqY, SqX + 50, SqY + 50, Black), 1500);
    EXPECT_EQ(GetPixel(SqX - 1, SqY + 25), LightGray);
    EXPECT_EQ(GetPixel(SqX + 51, SqY + 25), LightGray);
    EXPECT_EQ(GetPixel(SqX + 25, SqY + 51), LightGray);
    EXPECT_TRUE(MatchesReference("app/about-box"));
}

TEST(AboutBox, TheAnimationMovesWhileNothingElseChanges) {
    HeadlessSession session("snap a\nwait 500\nsnap b\nwait 500\nsnap c", SnapOptions());
    EXPECT_TRUE(StillOpen([] { AboutScreen(); }));
    Pixels a = ReadSnap("a"), b = ReadSnap("b"), c = ReadSnap("c");
    // Both neighbouring pairs are compared, so an animation that moved once and then stopped would
    // fail on the second.
    EXPECT_GT(Differences(a, b, SqX, SqY, SqX + 50, SqY + 50), 10);
    EXPECT_GT(Differences(b, c, SqX, SqY, SqX + 50, SqY + 50), 10);
    // Comparing the first and last snapshots outside the square catches drawing that spills over
    // its edge and stays there.
    EXPECT_EQ(DifferencesOutside(a, c, SqX, SqY, SqX + 50, SqY + 50), 0);
}

struct CloseCase {
    const char* input;
    bool closes;
};

TEST(AboutBox, EnterOrALeftClickOnOkClosesItNothingElseDoes) {
    // The click area is closed: OkX + 80 and OkY + 20 still hit the button, while 81 and 21 miss
    // it.
    const std::string ok = std::to_string(OkX), okR = std::to_string(OkX + 80);
    const std::string top = std::to_string(OkY), bottom = std::to_string(OkY + 20);
    // The second string is "1" when the input must close the box and "0" when the box must stay
    // open.
    const std::string cases[][2] = {
        {"key enter", "1"},
        {"click left " + ok + " " + top, "1"},
        {"click left " + okR + " " + bottom, "1"},
        {"click left " + std::to_string(OkX + 40) + " " + std::to_string(OkY + 10), "1"},
        {"click left " + std::to_string(OkX - 1) + " " + top, "0"},
        {"click left " + std::to_string(OkX + 81) + " " + bottom, "0"},
        {"click left " + ok + " " + std::to_string(OkY + 21), "0"},
        {"click left " + std::to_string(SqX + 20) + " " + std::to_string(SqY + 20), "0"},
        {"click right " + std::to_string(OkX + 40) + " " + std::to_string(OkY + 10), "0"},
        {"key esc", "0"},
        {"key space", "0"},
        {"key f1", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        HeadlessSession session("pace 50\n" + c[0] + "\nwait 400");
        // A patterned screen makes a stray change outside the box visible, which a plain Black one
        // could hide.
        PaintPattern();
        Pixels before = CopyScreen();
        bool open = StillOpen([] { AboutScreen(); });
        EXPECT_EQ(open, c[1][0] == '0');
        // A box that stays open has no closing state to compare.
        if (open) continue;
        Pixels after = CopyScreen();
        // Comparing with an all-Black picture of the same size shows that closing leaves the box's
        // area Black and does not bring the pattern back.
        EXPECT_EQ(Differences(after, Pixels(after.size(), Black), X0, Y0, X0 + 290, Y0 + 160), 0) << "box erased";
        EXPECT_EQ(DifferencesOutside(before, after, X0, Y0, X0 + 290, Y0 + 160), 0);
        EXPECT_FALSE(CursorShown);
    }
}

TEST(AboutBox, OkShowsPressedUntilTheButtonIsReleasedThenAHundredMilliseconds) {
    // move at 400, down at 800, snap at 1300, up at 1800
    HeadlessSession session("move " + std::to_string(OkX + 40) + " " + std::to_string(OkY + 10) +
                                "\ndown left\nwait 500\nsnap held\nwait 500\nup left\nwait 1000",
                            SnapOptions());
    EXPECT_FALSE(StillOpen([] { AboutScreen(); }));
    // The release at 1800 plus the 100 milliseconds gives 1900 as the earliest end. The upper
    // limit allows less than 50 more, so a longer delay fails too.
    EXPECT_GE(session.Now(), 1900u);
    EXPECT_LT(session.Now(), 1950u);
    Pixels held = ReadSnap("held");
    // PressedLook insets its bevel by one pixel, so for a width of 80 the edges lie at 1 and 79
    // across, and at 1 and 19 down.
    EXPECT_EQ(At(held, OkX + 1, OkY + 10), DarkGray);  // sunken: dark left and top
    EXPECT_EQ(At(held, OkX + 40, OkY + 1), DarkGray);
    EXPECT_EQ(At(held, OkX + 79, OkY + 10), White);
    EXPECT_EQ(At(held, OkX + 40, OkY + 19), White);
    EXPECT_EQ(At(held, X0 + 1, Y0 + 100), White) << "the box is still there";
}

TEST(AboutBox, ShownAtStartOnlyWithoutTheSwitch) {
    auto shown = RunProgram("snap start\nkey enter\nwait 300\nsnap after\n", {});
    Framebuffer start = shown.Shot("start");
    // The framebuffer is indexed row first, [y][x], the other way round from GetPixel(x, y).
    EXPECT_EQ(start.pixels[Y0 + 1][X0 + 1], White);
    EXPECT_EQ(start.pixels[Y0 + 100][X0 + 2], LightGray);
    Framebuffer after = shown.Shot("after");
    // Started with "-n", the program must show at once what the other run shows after Enter, so
    // both pictures go through the same loop.
    auto quiet = RunProgram("snap start\n", {"-n"});
    Framebuffer plain = quiet.Shot("start");
    for (const Framebuffer* fb : {&after, &plain}) {
        EXPECT_TRUE(ShowsIcon(*fb, 609, 449, IconMenu));
        // Rows 0 to 439 lie above the menu icon drawn at y = 449, and no trace of the box may
        // remain in them.
        for (long y = 0; y < 440; ++y)
            for (long x = 0; x < ScreenWidth; ++x) ASSERT_EQ(fb->pixels[y][x], Black) << x << "," << y;
    }
}

// The figures of the first frame, the only one drawn when Enter is already waiting.
TEST(Animations, FirstSpinFrameIsTheBowTieAtAngleZero) {
    HeadlessSession session;
    PushKey(13);
    SpinAnimation(100, 100, 50, 50, 300, 300, 80, 20);
    // P1 (145, 125), P2 (105, 125), P3 (117, 107), P4 (133, 143); each end shows the
    // colour of the last edge drawn through it.
    EXPECT_EQ(GetPixel(140, 125), LightBlue);
    EXPECT_EQ(GetPixel(110, 125), LightBlue);
    EXPECT_EQ(GetPixel(105, 125), LightRed);
    EXPECT_EQ(GetPixel(117, 107), Yellow);
    EXPECT_EQ(GetPixel(133, 143), LightGreen);
    EXPECT_EQ(GetPixel(145, 125), LightGreen);
    // Halfway between P4 (133, 143) and P1 (145, 125) is (139, 134); between P2 (105, 125) and P3
    // (117, 107) it is (111, 116).
    EXPECT_EQ(GetPixel(139, 134), LightGreen);  // on P4 - P1, halfway
    EXPECT_EQ(GetPixel(111, 116), LightRed);    // on P2 - P3, halfway
    // The animation must take the Enter out of the queue, or whatever reads keys next would see it
    // again.
    EXPECT_FALSE(KeyPressed());
    EXPECT_TRUE(MatchesReference("app/spin-first-frame"));
}

TEST(Animations, FirstBounceFrameHasMovedEveryPointOneStep) {
    HeadlessSession session;
    PushKey(13);
    BounceAnimation(100, 100, 50, 50, 300, 300, 80, 20);
    // P1 (109, 109), P2 (121, 114), P3 (129, 121), P4 (141, 126), each edge doubled.
    struct Case { long x, y; int colour; } cases[] = {
        {109, 109, LightGreen}, {110, 110, LightGreen}, {121, 114, LightRed}, {122, 115, LightRed},
        {129, 121, Yellow},     {130, 122, Yellow},     {141, 126, LightGreen}, {142, 127, LightGreen},
    };
    for (const Case& c : cases) EXPECT_EQ(GetPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    for (int colour : {LightBlue, LightRed, Yellow, LightGreen}) EXPECT_GT(Count(100, 100, 150, 150, colour), 0) << colour;
    // Black must account for everything the four edge colours leave of the 51 x 51 pixels, which
    // rules out a sixth colour.
    EXPECT_EQ(Count(100, 100, 150, 150, Black), 51 * 51 - Count(100, 100, 150, 150, LightBlue) -
                                                    Count(100, 100, 150, 150, LightRed) -
                                                    Count(100, 100, 150, 150, Yellow) -
                                                    Count(100, 100, 150, 150, LightGreen));
}

// Painted Cyan, the square keeps a trace of every pixel the figures ever touched.
void TraceRun(void (*animation)(uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t),
              Pixels& before, Pixels& after) {
    // The long wait lets the figures travel far before Enter ends the animation.
    HeadlessSession session("pace 50\nwait 20000\nkey enter\nwait 100");
    PaintPattern();
    FilledBox(100, 100, 50, 50, Cyan);
    // Copied after the Cyan fill, so that the fill itself does not count as a change.
    before = CopyScreen();
    animation(100, 100, 50, 50, 300, 300, 80, 20);
    after = CopyScreen();
}

TEST(Animations, BouncingPointsTurnOnePixelInsideTheEdges) {
    Pixels before, after;
    TraceRun(BounceAnimation, before, after);
    EXPECT_EQ(DifferencesOutside(before, after, 100, 100, 150, 150), 0);
    // Points turn at 101 and 149, and the second line of each edge is shifted by +1 on both axes.
    // Column and row 150 are therefore reached, while column and row 100 never are.
    EXPECT_EQ(Differences(before, after, 100, 100, 150, 100), 0) << "top row untouched";
    EXPECT_EQ(Differences(before, after, 100, 100, 100, 150), 0) << "left column untouched";
    EXPECT_GT(Differences(before, after, 150, 101, 150, 150), 0) << "doubled lines reach the right edge";
    EXPECT_GT(Differences(before, after, 101, 150, 150, 150), 0) << "and the bottom edge";
    EXPECT_GT(Differences(before, after, 101, 101, 101, 149), 0) << "points reach one inside the left";
    for (long y = 100; y <= 150; ++y)
        for (long x = 100; x <= 150; ++x) {
            int c = At(after, x, y);
            // A touched pixel must end in Black or an edge colour; a pixel still Cyan was never
            // drawn on.
            ASSERT_TRUE(c == Cyan || FigureColour(c)) << x << "," << y;
        }
}

TEST(Animations, TheSpinningFigureStaysOnItsCircle) {
    Pixels before, after;
    TraceRun(SpinAnimation, before, after);
    EXPECT_EQ(DifferencesOutside(before, after, 100, 100, 150, 150), 0);
    int touched = 0;
    for (long y = 100; y <= 150; ++y)
        for (long x = 100; x <= 150; ++x) {
            if (At(after, x, y) == Cyan) continue;
            ++touched;
            // The circle has radius 20 around (125, 125); the limit of 21 leaves room for points
            // rounded to whole pixels.
            ASSERT_LE(std::hypot(x - 125.0, y - 125.0), 21.0) << x << "," << y;
        }
    // Half a turn sweeps the whole disc.
    EXPECT_GT(touched, 1000);
    // The topmost and rightmost points of the circle, which show that the figure reaches its full
    // radius.
    EXPECT_NE(At(after, 125, 105), Cyan);
    EXPECT_NE(At(after, 145, 125), Cyan);
}

// Counts the cursor's hide and show requests reaching the machine.
class CursorCounter final : public Backend {
public:
    // Keeps a reference, so the wrapped backend must outlive the counter.
    explicit CursorCounter(Backend& inner) : inner_(inner) {}
    int hides = 0, shows = 0;
    bool MousePresent() override { return inner_.MousePresent(); }
    int OpenGraphics(std::string& error) override { return inner_.OpenGraphics(error); }
    void CloseGraphics() override { inner_.CloseGraphics(); }
    void Poll() override { inner_.Poll(); }
    void Delay(int ms) override { inner_.Delay(ms); }
    uint64_t NowMs() override { return inner_.NowMs(); }
    void WarpPointer(int x, int y) override { inner_.WarpPointer(x, y); }
    // Counted but not passed on to the wrapped backend, unlike the other calls.
    void CursorVisibilityChanged(bool visible) override { ++(visible ? shows : hides); }
    std::size_t LargestFreeBlock() override { return inner_.LargestFreeBlock(); }
    void Exit(int code) override { inner_.Exit(code); }

private:
    Backend& inner_;
};

TEST(Animations, TheCursorHidesForEachFrameOnlyWhileThePointerIsOverTheSquare) {
    // The corner (100, 100) belongs to the closed square and counts as over it; x = 99 is the
    // first column outside.
    struct Case { const char* where; bool over; } cases[] = {{"125 125", true}, {"100 100", true}, {"99 125", false},
                                                            {"320 240", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        HeadlessSession session(std::string("pace 1\nmove ") + c.where + "\nwait 1000");
        CursorCounter counter(session.Platform());
        SetBackend(&counter);
        EXPECT_TRUE(StillOpen([] { SpinAnimation(100, 100, 50, 50, 300, 300, 80, 20); }));
        // The counter is a local of this loop pass, so the session's own backend goes back in
        // before the counter is destroyed.
        SetBackend(&session.Platform());
        if (c.over) {
            EXPECT_GT(counter.hides, 50);
            // The cursor is shown once to begin with and then in hide and show pairs. Shows
            // therefore lead by one, or are equal when the run stops between a hide and its show.
            EXPECT_GE(counter.shows, counter.hides);
            EXPECT_LE(counter.shows, counter.hides + 1);
        } else {
            // Away from the square the frames leave the cursor alone, so the single show at the
            // start is the whole count.
            EXPECT_EQ(counter.hides, 0);
            EXPECT_EQ(counter.shows, 1);
        }
    }
}

}  // namespace
}  // namespace zar

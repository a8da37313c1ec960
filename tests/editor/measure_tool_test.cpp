// The measuring tool, driven through the whole program: the read-out and its values, the
// rubber band drawn in XOR and gone without a trace, the pointer kept in the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/measure_tool.h"
#include "editor/run_helpers.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/line.h"
#include "model/design.h"
#include "platform/mouse_driver.h"
#include "script/headless_session.h"
#include "support/cases.h"
#include "support/pixels.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using test::ProgramRun;
using test::RunProgram;
using test::SameScreen;

constexpr int BY = 409;  // top of the read-out box on the 480-line screen
constexpr int BoxLeft = 39, BoxRight = 91, BoxTop = BY - 1, BoxBottom = BY + 51;

// Snapshots on the heap: a test here holds several at once.
using Shot = std::unique_ptr<Framebuffer>;

Shot Read(const ProgramRun& run, const std::string& name) { return std::make_unique<Framebuffer>(run.Shot(name)); }

bool InBox(int x, int y) { return x >= BoxLeft && x <= BoxRight && y >= BoxTop && y <= BoxBottom; }

std::string RoomScript(int width, int length) {
    return "key alt+n\ntype " + std::to_string(width) + "\nkey tab\ntype " + std::to_string(length) +
           "\nkey enter\nwait 1500\n";
}

const std::string StartTool = "key alt+m\nwait 600\n";
const std::string ClickHere = "down left\nup left\n";  // at the pointer, without moving it

// The distance line "<cm> cm" of the read-out as the small font draws it on the box face.
bool ReadOutShows(const Framebuffer& shot, const std::string& cm, uint8_t colour) {
    HeadlessSession session;
    FilledBox(40, BY + 30, 50, 20, LightGray);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(colour);
    OutTextXY(45, BY + 30, cm + " cm");
    return test::Differences(shot, Screen(), 40, BY + 30, 90, BY + 50) == 0;
}

struct Distance {
    const char* name;
    int roomWidth, roomLength;
    int startX, startY, moveX, moveY;  // the move may be clamped to the room
    const char* cm;
};

void PrintTo(const Distance& c, std::ostream* os) { *os << c.name; }

class Measuring : public testing::TestWithParam<Distance> {};

// Start, move, freeze, end: the read-out at each step, the band as the plan XOR LightCyan
// on every line pixel but the start (drawn twice by the first movement), and the plan
// exactly as before once the tool has ended.
TEST_P(Measuring, ShowsTheDistanceAndLeavesThePlanAsItWas) {
    const Distance& c = GetParam();
    auto run = RunProgram(RoomScript(c.roomWidth, c.roomLength) + "snap before\n" + StartTool + "click left " +
                          std::to_string(c.startX) + " " + std::to_string(c.startY) + "\nmove " +
                          std::to_string(c.moveX) + " " + std::to_string(c.moveY) + "\nsnap band\n" + ClickHere +
                          "snap frozen\n" + ClickHere + "wait 400\nsnap after\n");
    const Room room = TheDesign.room;
    ASSERT_TRUE(room.RoomExists);
    const long endX = std::clamp<long>(c.moveX, room.Left, room.Left + room.WidthPx);
    const long endY = std::clamp<long>(c.moveY, room.Top, room.Top + room.HeightPx);
    Shot before = Read(run, "before"), band = Read(run, "band"), frozen = Read(run, "frozen"), after = Read(run, "after");

    auto expected = std::make_unique<Framebuffer>(*before);
    RasterLine(c.startX, c.startY, endX, endY, [&](long x, long y) {
        if (x != c.startX || y != c.startY) expected->pixels[y][x] ^= LightCyan;
    });
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            if (InBox(x, y)) continue;
            ASSERT_EQ(band->pixels[y][x], expected->pixels[y][x]) << "band at " << x << "," << y;
            ASSERT_EQ(frozen->pixels[y][x], expected->pixels[y][x]) << "frozen at " << x << "," << y;
        }
    EXPECT_TRUE(ReadOutShows(*band, c.cm, LightCyan)) << c.cm;
    EXPECT_TRUE(ReadOutShows(*frozen, c.cm, Black)) << c.cm;
    EXPECT_TRUE(SameScreen(*before, *after));
}

// 500 x 400 cm: 0.852 px per cm, the room from (106, 69) to (532, 410). 299 x 200 cm:
// 426/299 px per cm, from (106, 97) to (532, 382).
INSTANTIATE_TEST_SUITE_P(
    Distances, Measuring,
    testing::Values(Distance{"Across213Pixels", 500, 400, 200, 200, 413, 200, "250"},
                    Distance{"Down340Pixels", 500, 400, 300, 70, 300, 410, "399"},
                    Distance{"Diagonal120By160", 500, 400, 200, 150, 320, 310, "235"},
                    Distance{"ThreePixelsRoundUp", 500, 400, 200, 200, 203, 200, "4"},  // 3.52
                    Distance{"TwoPixelsRoundDown", 500, 400, 200, 200, 198, 200, "2"},  // 2.35
                    Distance{"ExactHalfRoundsAwayFromZero", 299, 200, 150, 200, 363, 200, "150"},  // 149.5
                    Distance{"ZeroWithoutMoving", 500, 400, 250, 250, 250, 250, "0"},
                    Distance{"PastTheFarCornerStopsAtIt", 500, 400, 107, 70, 639, 479, "639"},
                    Distance{"PastTheLeftWallStopsAtIt", 500, 400, 531, 200, 0, 200, "499"}),
    test::CaseName());

TEST(MeasureReadOut, BoxMarksAndRulerChangeColourAsTheMeasurementProgresses) {
    auto run = RunProgram(RoomScript(500, 400) + StartTool + "snap waiting\nclick left 200 200\nmove 260 230\nsnap band\n" +
                          ClickHere + "snap frozen\n");
    Shot waiting = Read(run, "waiting"), band = Read(run, "band"), frozen = Read(run, "frozen");
    for (const Framebuffer* s : {waiting.get(), band.get(), frozen.get()}) {
        EXPECT_EQ(s->pixels[BY + 20][39], White);      // raised bevel, lit left
        EXPECT_EQ(s->pixels[BY - 1][60], White);       // and top
        EXPECT_EQ(s->pixels[BY + 20][91], DarkGray);   // shaded right
        EXPECT_EQ(s->pixels[BY + 51][60], DarkGray);   // and bottom
        EXPECT_EQ(s->pixels[BY + 20][38], Black);
        EXPECT_EQ(s->pixels[BY + 52][60], Black);
        EXPECT_EQ(s->pixels[BY + 48][88], LightGray);  // face
    }
    struct Expect {
        const Framebuffer* shot;
        uint8_t startMark, ruler, distance;
        const char* cm;
    } cases[] = {{waiting.get(), LightCyan, LightGray, LightCyan, "0"},
                 {band.get(), Black, LightCyan, LightCyan, "79"},  // 60 x 30 px: 78.7 cm
                 {frozen.get(), Black, Black, Black, "79"}};
    for (const Expect& e : cases) {
        for (int y = BY + 22; y <= BY + 27; ++y) {
            EXPECT_EQ(e.shot->pixels[y][45], e.startMark) << y;
            EXPECT_EQ(e.shot->pixels[y][85], e.ruler) << y;  // the end mark goes with the ruler
        }
        for (int x = 46; x <= 84; ++x) EXPECT_EQ(e.shot->pixels[BY + 25][x], e.ruler) << x;
        EXPECT_EQ(e.shot->pixels[BY + 24][60], LightGray);
        EXPECT_EQ(e.shot->pixels[BY + 26][60], LightGray);
        EXPECT_TRUE(ReadOutShows(*e.shot, e.cm, e.distance)) << e.cm;
    }
    // The caption, in Black on the face.
    HeadlessSession session;
    FilledBox(40, BY, 50, 20, LightGray);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(Black);
    OutTextXY(43, BY + 3, "Měření:"_cp);
    int inked = 0;
    for (int y = BY; y < BY + 20; ++y)
        for (int x = 40; x <= 90; ++x) {
            ASSERT_EQ(waiting->pixels[y][x], Screen().pixels[y][x]) << x << "," << y;
            inked += Screen().pixels[y][x] == Black;
        }
    EXPECT_GT(inked, 20);
}

TEST(MeasureReadOut, RubberBandFollowsEveryMoveAndShowsTheLastDistance) {
    auto run = RunProgram(RoomScript(500, 400) + "snap before\n" + StartTool +
                          "click left 300 200\nmove 400 380\nmove 120 90\nmove 300 250\nmove 513 200\nsnap band\n" +
                          ClickHere + ClickHere + "wait 400\nsnap after\n");
    Shot before = Read(run, "before"), band = Read(run, "band"), after = Read(run, "after");
    EXPECT_TRUE(ReadOutShows(*band, "250", LightCyan));
    // Only the last band is on the screen.
    for (int y = 0; y < 408; ++y)
        for (int x = 96; x <= 542; ++x) {
            bool onBand = y == 200 && x > 300 && x <= 513;
            ASSERT_EQ(band->pixels[y][x], before->pixels[y][x] ^ (onBand ? LightCyan : 0)) << x << "," << y;
        }
    EXPECT_TRUE(SameScreen(*before, *after));
}

// The distance is cleared as a 51 x 21 area from (40, BY + 30) inside the box's bevel.
// Room sizes have four digits at most, so five-digit read-outs are the longest; this one
// reaches x 85, and a clear ending short of it would leave some of its ink under the
// next, shorter read-out. A clear any wider or taller would eat the bevel.
TEST(MeasureReadOut, AFiveDigitReadOutIsClearedWholeByTheNextMove) {
    auto run = RunProgram(RoomScript(9999, 6666) + StartTool + "click left 107 98\nmove 532 381\nsnap long\n" +
                          "move 300 250\nsnap shorter\n");
    Shot longer = Read(run, "long"), shorter = Read(run, "shorter");
    long right = 0;
    {
        HeadlessSession session;
        SetTextStyle(SmallFont, HorizDir, 4);
        for (test::Point p : test::Ink([] { OutTextXY(45, BY + 30, "11985 cm"); })) right = std::max(right, p.x);
    }
    ASSERT_EQ(right, 85);
    EXPECT_TRUE(ReadOutShows(*longer, "11985", LightCyan));  // 425 x 283 px: 11984.75 cm
    EXPECT_TRUE(ReadOutShows(*shorter, "5766", LightCyan));  // 193 x 152 px: 5766.29 cm
    for (int y = BY + 30; y <= BY + 50; ++y) EXPECT_EQ(shorter->pixels[y][39], White) << y;
    for (int y = BY + 30; y <= BY + 51; ++y) EXPECT_EQ(shorter->pixels[y][91], DarkGray) << y;
    for (int x = 40; x <= 91; ++x) EXPECT_EQ(shorter->pixels[BY + 51][x], DarkGray) << x;
}

TEST(MeasureStart, ClicksOutsideTheRoomAreIgnored) {
    // The measure icon itself, the screen's corner, the wall band, and the inner wall line
    // on every side (not strictly inside).
    const int outside[][2] = {{25, 455}, {5, 5}, {100, 200}, {106, 200}, {532, 300}, {300, 69}, {300, 410}};
    std::string script = RoomScript(500, 400) + "snap before\n" + StartTool;
    int n = 0;
    for (const auto& p : outside)
        script += "click left " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\nmove 400 300\nsnap after" +
                  std::to_string(n++) + "\n";
    auto run = RunProgram(script + "click left 200 200\nmove 240 200\nsnap band\n");
    Shot before = Read(run, "before");
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << outside[i][0] << "," << outside[i][1]);
        Shot waiting = Read(run, "after" + std::to_string(i));
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x)
                if (!InBox(x, y)) {
                    ASSERT_EQ(waiting->pixels[y][x], before->pixels[y][x]) << x << "," << y;
                }
        EXPECT_EQ(waiting->pixels[BY + 25][45], LightCyan);
        EXPECT_EQ(waiting->pixels[BY + 25][60], LightGray);
        EXPECT_TRUE(ReadOutShows(*waiting, "0", LightCyan));
    }
    Shot band = Read(run, "band");
    EXPECT_EQ(band->pixels[BY + 25][60], LightCyan);
    EXPECT_TRUE(ReadOutShows(*band, "47", LightCyan));  // 40 px: 46.9 cm
}

// Where the run stops decides what the driver is left with.
TEST(MeasurePointer, FreeWhileWaitingConfinedToTheRoomWhileMeasuringFreeAgainAfter) {
    const std::string room = RoomScript(500, 400) + StartTool;
    struct Case {
        const char* name;
        std::string script;
        long x, y;
        long minX, maxX, minY, maxY;
        bool cursorShown;
    } cases[] = {
        {"waiting", room + "move 0 0\n", 0, 0, 0, 639, 0, 479, true},
        {"rubber band", room + "click left 200 200\nmove 0 0\n", 106, 69, 106, 532, 69, 410, false},
        {"far corner", room + "click left 200 200\nmove 639 479\n", 532, 410, 106, 532, 69, 410, false},
        {"frozen", room + "click left 200 200\n" + ClickHere + "move 600 20\n", 532, 69, 106, 532, 69, 410, false},
        {"ended", room + "click left 200 200\n" + ClickHere + ClickHere + "move 0 0\n", 0, 0, 0, 639, 0, 479, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunProgram(c.script);
        const MouseDriverState& d = MouseDriver();
        EXPECT_EQ(d.x, c.x);
        EXPECT_EQ(d.y, c.y);
        EXPECT_EQ(d.minX, c.minX);
        EXPECT_EQ(d.maxX, c.maxX);
        EXPECT_EQ(d.minY, c.minY);
        EXPECT_EQ(d.maxY, c.maxY);
        EXPECT_EQ(CursorShown, c.cursorShown);
    }
}

TEST(MeasureStart, AltMAndTheIconDoNothingWithoutARoom) {
    auto run = RunProgram("snap before\n" + StartTool + "snap key\nclick left 25 455\nwait 400\nsnap icon\n"
                          "click left 200 200\nmove 300 300\nclick left 300 300\nwait 400\nsnap clicks\n");
    Shot before = Read(run, "before");
    for (const char* name : {"key", "icon", "clicks"}) EXPECT_TRUE(SameScreen(*before, *Read(run, name))) << name;
    EXPECT_EQ(before->pixels[BY + 20][60], Black);
    EXPECT_EQ(MouseDriver().minX, 0);
    EXPECT_EQ(MouseDriver().maxY, 479);
    EXPECT_TRUE(CursorShown);
}

// The icon's click square runs from (20, 449) to (40, 469), both ends included.
TEST(MeasureStart, TheIconSquareStartsTheTool) {
    struct Case {
        int x, y;
        bool starts;
    } cases[] = {{20, 449, true}, {40, 469, true}, {30, 460, true}, {40, 449, true}, {20, 469, true},
                 {19, 455, false}, {41, 455, false}, {30, 448, false}, {30, 470, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auto run = RunProgram(RoomScript(500, 400) + "click left " + std::to_string(c.x) + " " + std::to_string(c.y) +
                              "\nwait 400\nsnap shot\n");
        Shot shot = Read(run, "shot");
        EXPECT_EQ(shot->pixels[BY + 20][39] == White, c.starts);
    }
}

// Keys and right clicks are not read by the tool; the event loop gets them afterwards.
TEST(MeasureStart, KeysTypedWhileMeasuringReachTheEventLoopAfterwards) {
    auto run = RunProgram(RoomScript(500, 400) + StartTool + "click left 200 200\nkey f10\nmove 300 300\nsnap during\n" +
                          ClickHere + ClickHere + "wait 600\nsnap after\n");
    Shot during = Read(run, "during"), after = Read(run, "after");
    EXPECT_NE(during->pixels[314][489], White);  // the main menu's corner
    EXPECT_TRUE(ReadOutShows(*during, "166", LightCyan));  // 100 x 100 px
    EXPECT_EQ(after->pixels[314][489], White);
    EXPECT_EQ(after->pixels[BY + 20][39], Black);
}

// Scale factors no room of the new-room command has: the read-out divides by it.
TEST(MeasureScale, DistanceIsThePixelLengthDividedByTheScaleFactor) {
    struct Case {
        double scale;
        int dx;
        const char* cm;
    } cases[] = {{0.5, 100, "200"}, {2.0, 299, "150"}, {2.0, 298, "149"}, {2.0, 1, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cm);
        HeadlessOptions options;
        options.outDir = (std::filesystem::path(ZAR_BINARY_DIR) / "runs" / "MeasureScale").string();
        auto shot = std::make_unique<Framebuffer>();
        {
            HeadlessSession session("click left 107 200\nmove " + std::to_string(107 + c.dx) +
                                        " 200\nsnap band\n" + ClickHere + ClickHere,
                                    options);
            Room& room = TheDesign.room;
            room.Left = 106;
            room.Top = 69;
            room.WidthPx = 426;
            room.HeightPx = 341;
            room.ScaleFactor = c.scale;
            room.RoomExists = true;
            MeasureTool();
            EXPECT_FALSE(CursorShown);  // the caller shows it again
            EXPECT_EQ(MouseDriver().maxX, 639);
            ASSERT_TRUE(ReadSnapshot(options.outDir + "/band.png", *shot));
        }
        EXPECT_TRUE(ReadOutShows(*shot, c.cm, LightCyan));
    }
}

}  // namespace
}  // namespace zar

// The virtual clock, the end of the input, and what a session resets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "editor/confirm_mode.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "platform/graph_init.h"
#include "platform/headless/snapshot.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "script/headless_session.h"
#include "support/pixels.h"
#include "ui/backgrounds.h"
#include "ui/mouse.h"

namespace zar {
namespace {

using test::SameScreen;

// Turns the end of a run into a value: RunEnded is how the headless program stops, and its exit
// code comes back here. The -1 says that the operation returned without ending the run, so it must
// differ from the codes the tests expect, 0, 1, 3.
int EndCode(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const RunEnded& ended) {
        return ended.exitCode;
    }
    return -1;
}

// The long wait keeps the end of the input at 10400 ms, out of reach of these calls. KeyPressed
// makes 1, the delay of 150 makes 151, and the three mouse polls make 154.
TEST(VirtualClock, PollsTakeOneMillisecondAndDelaysTheirLength) {
    HeadlessSession session("wait 10000");
    EXPECT_EQ(session.Now(), 0u);
    KeyPressed();
    EXPECT_EQ(session.Now(), 1u);
    Delay(150);
    EXPECT_EQ(session.Now(), 151u);
    uint16_t x, y;
    MousePosition(x, y);
    PressCount(LeftButton);
    int16_t dx, dy;
    MouseMotion(dx, dy);
    EXPECT_EQ(session.Now(), 154u);
    // Zero and negative delays must leave the clock alone; -5 must not turn it back or wrap round
    // in the unsigned time.
    Delay(0);
    Delay(-5);
    EXPECT_EQ(session.Now(), 154u);
}

TEST(VirtualClock, TenVirtualMinutesTakeWellUnderASecond) {
    HeadlessSession session("wait 600000");
    auto start = std::chrono::steady_clock::now();
    // With no key waiting, a round costs 153 virtual ms: the delay of 150 and three polls. The
    // loop has no exit of its own and stops when a call inside it throws RunEnded.
    int code = EndCode([] {
        for (;;) {  // the event loop's pattern: a pause, then a look at the input
            Delay(150);
            while (KeyPressed()) ReadKey();
            PressCount(LeftButton);
            PressCount(RightButton);
        }
    });
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(code, 3);
    // 600000 ms of waiting and the default pace of 400. The end falls in the middle of a delay,
    // and the clock stops exactly there instead of running the delay out.
    EXPECT_EQ(session.Now(), 600400u);
    EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
}

TEST(ScriptEnd, PollingPastTheInputEndsTheRunWithCodeThree) {
    HeadlessSession session("key a");
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(EndCode([] { ReadKey(); }), 3);
    EXPECT_EQ(session.Now(), 800u);  // the last action and one pace more

    // The run ended at 800, so the new key falls due one pace later, at 1200, and ReadKey waits
    // for it in virtual time.
    session.Queue("key b");  // more input lets the test go on
    EXPECT_EQ(ReadKey(), 'b');
    EXPECT_EQ(session.Now(), 1200u);
}

// The key comes at 400, the wait lasts until 500, and the end follows a pace later at 900. The
// delay is far longer than that, so the clock is cut at 900.
TEST(ScriptEnd, EndLineCutsTheScriptThenOnePaceFollows) {
    HeadlessSession session("key a\nwait 100\nend\nkey b");
    EXPECT_EQ(EndCode([] { Delay(100000); }), 3);
    EXPECT_EQ(session.Now(), 900u);
    // Moves the end of the input away, so that the reads below find what the first script left in
    // the keyboard buffer and do not end the run again.
    session.Queue("wait 1000");
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_FALSE(KeyPressed());  // nothing after the end line was read
}

// The click is due at 400, the key at 800 and the end at 1200, all inside one delay. Both inputs
// must be delivered before RunEnded is thrown: the press is still counted and the key still waits
// to be read.
TEST(ScriptEnd, DelayAppliesTheActionsBeforeTheEnd) {
    HeadlessSession session("click left 10 10\nkey z");
    EXPECT_EQ(EndCode([] { Delay(5000); }), 3);
    EXPECT_EQ(session.Now(), 1200u);
    EXPECT_EQ(MouseDriver().pressCount[0], 1);
    session.Queue("wait 1000");
    EXPECT_TRUE(KeyPressed());
}

TEST(ScriptEnd, BadQueuedLineThrowsWithItsNumber) {
    HeadlessSession session;
    try {
        session.Queue("key a\nwobble");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        // rfind with position 0 tests for a prefix, so the wording after the line number is free
        // to change.
        EXPECT_EQ(std::string(e.what()).rfind("line 2:", 0), 0u) << e.what();
    }
}

TEST(ProgramExit, ExitProgramEndsTheRunWithItsCode) {
    HeadlessSession session;
    EXPECT_EQ(EndCode([] { ExitProgram(0); }), 0);
    EXPECT_EQ(EndCode([] { ExitProgram(1); }), 1);
}

// The first session dirties the globals and is destroyed at the closing brace, before the second
// one starts. A global that outlives a session would make tests depend on their order; one added
// to the program needs a line in both halves.
TEST(Session, ResetsTheProgramsGlobals) {
    {
        HeadlessSession dirty("key a");
        // Passes the 400 ms at which the key is due. Nobody reads it, so it would show up in
        // KeyPressed below if the buffer were kept.
        Delay(500);
        DriverUserButton(0, true);
        MouseDriver().cursorLevel = 0;
        CursorShown = true;
        ConfirmMode = false;
        TheDesign.furniture.count = 3;
        TheDesign.room.RoomExists = true;
        SetColor(Red);
        SetFillStyle(CloseDotFill, Blue);
        PutPixel(5, 5, White);
        MoveTo(7, 7);
    }
    HeadlessSession session;
    EXPECT_FALSE(KeyPressed());
    EXPECT_EQ(MouseDriver().x, 320);
    EXPECT_EQ(MouseDriver().y, 240);
    EXPECT_EQ(MouseDriver().buttons, 0);
    EXPECT_EQ(MouseDriver().pressCount[0], 0);
    EXPECT_FALSE(DriverCursorVisible());
    EXPECT_FALSE(CursorShown);
    EXPECT_TRUE(ConfirmMode);
    EXPECT_EQ(TheDesign.furniture.count, 0);
    EXPECT_FALSE(TheDesign.room.RoomExists);
    EXPECT_EQ(GetColor(), White);
    EXPECT_EQ(GetPixel(5, 5), Black);
    EXPECT_EQ(GetX(), 0);
    // The background buffers must have their full sizes as soon as a session starts, not merely be
    // empty.
    EXPECT_EQ(BoxBackground.size(), ImageSize(0, 0, 400, 100));
    EXPECT_EQ(MenuBackground.size(), ImageSize(0, 0, 150, 210));
    EXPECT_EQ(DialogBackground.size(), ImageSize(0, 0, 200, 200));
    EXPECT_EQ(GetMaxX(), 639);
    EXPECT_EQ(GetMaxY(), 479);
}

TEST(Session, GraphicsErrorOptionFailsInitialisation) {
    HeadlessOptions options;
    options.graphicsError = -3;
    HeadlessSession session({}, options, false);
    EXPECT_EQ(InitGraph(), -3);
    // The result is asked for before the text, so reading it must not clear the error that the
    // text describes.
    EXPECT_EQ(GraphResult(), -3);
    EXPECT_EQ(GraphErrorText(), "Device driver file not found");
}

class Snapshots : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests running side by side out of each other's
        // files. Removing the directory first clears what an interrupted run with the same id may
        // have left.
        dir = std::filesystem::temp_directory_path() /
              ("zar-snap-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        options.outDir = (dir / "shots").string();  // made on the first snapshot
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    HeadlessOptions options;
};

void DrawSample() {
    SetFillStyle(SolidFill, LightGray);
    Bar(20, 20, 300, 200);
    SetFillStyle(CloseDotFill, Blue);
    Bar(40, 40, 140, 120);
    SetColor(Red);
    Line(0, 0, 639, 479);
    SetColor(Yellow);
    Ellipse(450, 300, 0, 360, 120, 80);
    SetColor(LightGreen);
    Ellipse(450, 300, 270, 360, 60, 60);
    // One bar for each of the 16 colours, so that every palette index goes through the snapshot
    // and back. The last one spans x 470 to 495.
    for (int c = 0; c < 16; ++c) {
        SetFillStyle(SolidFill, c);
        Bar(20 + c * 30, 440, 45 + c * 30, 470);
    }
}

TEST_F(Snapshots, SnapLineWritesThePaletteIndexesOfTheScreen) {
    HeadlessSession session("snap picture", options);
    DrawSample();
    ShowMouse(true);  // the cursor is never part of a snapshot
    // The snapshot is due at 400, after the drawing and with the cursor already on.
    Delay(500);
    auto file = dir / "shots" / "picture.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    Framebuffer back{};
    ASSERT_TRUE(ReadSnapshot(file.string(), back));
    EXPECT_TRUE(SameScreen(back, Screen()));

    // An 8-bit palette image (colour type 3) with a 16-entry palette.
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG has 8 bytes of signature and 25 of header chunk, so the palette chunk starts at 33:
    // length at 33, type at 37, colours from 41. Yellow is index 14, hence byte 83 for its red.
    // The check keeps the fixed offsets below inside the file.
    ASSERT_GT(bytes.size(), 41u + 48u);
    EXPECT_EQ(bytes[24], 8);   // bit depth
    EXPECT_EQ(bytes[25], 3);   // colour type
    EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 41), "PLTE");
    EXPECT_EQ((bytes[33] << 24) | (bytes[34] << 16) | (bytes[35] << 8) | bytes[36], 48);
    EXPECT_EQ(bytes[41 + 3 * 14], 255);  // Yellow's red
    EXPECT_EQ(bytes[41 + 3 * 14 + 2], 85);
}

TEST_F(Snapshots, SnapTakesTheScreenAtItsOwnTime) {
    HeadlessSession session("snap early\nwait 1000", options);
    PutPixel(1, 1, White);
    session.Snap("now");
    PutPixel(2, 2, White);
    // Drawing takes no virtual time, so the scripted snapshot, due at 400, is taken in this delay
    // and holds both pixels, while the direct one above was written at once with the first alone.
    Delay(1000);
    Framebuffer early{}, now{};
    ASSERT_TRUE(ReadSnapshot((dir / "shots" / "early.png").string(), early));
    ASSERT_TRUE(ReadSnapshot((dir / "shots" / "now.png").string(), now));
    EXPECT_EQ(now.pixels[1][1], White);
    EXPECT_EQ(now.pixels[2][2], Black);
    EXPECT_EQ(early.pixels[2][2], White);
}

}  // namespace
}  // namespace zar

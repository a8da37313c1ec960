/*
 * Drives the whole program with typed scripts that open the new room dialog, then checks both the
 * room left in TheDesign and the pixels of named snapshots. NewRoomScript builds a script for two
 * given sizes, and RunProgram or RunLoop plays it; some tests append further keys and clicks.
 * TheDesign is shared between runs, so a test must read or copy its room before it starts the next
 * run.
 */
#include <gtest/gtest.h>

#include "editor/run_helpers.h"
#include "gfx/colours.h"
#include "model/design.h"
#include "support/pixels.h"

namespace zar {
namespace {

using test::RunProgram;
using test::SameScreen;

std::string NewRoomScript(const std::string& width, const std::string& length) {
    return "key alt+n\ntype " + width + "\nkey tab\ntype " + length + "\nkey enter\nwait 1500\nsnap after\n";
}

TEST(NewRoom, EitherOrderGivesTheSameLandscapeRoom) {
    auto a = RunProgram(NewRoomScript("500", "400"));
    Room first = TheDesign.room;
    auto b = RunProgram(NewRoomScript("400", "500"));
    Room second = TheDesign.room;
    EXPECT_EQ(a.exitCode, 3);
    ASSERT_TRUE(first.RoomExists);
    ASSERT_TRUE(second.RoomExists);
    for (const Room* r : {&first, &second}) {
        EXPECT_EQ(r->WidthCm, 500);
        EXPECT_EQ(r->HeightCm, 400);
        EXPECT_EQ(r->Left, 106);
        EXPECT_EQ(r->Top, 69);
        EXPECT_EQ(r->WidthPx, 426);
        // The scale is 426 / 500 = 0.852 px per cm, so 400 cm give 340.8, rounded to 341.
        EXPECT_EQ(r->HeightPx, 341);
        EXPECT_FALSE(r->DesignNamed);
    }
    Framebuffer sa = a.Shot("after"), sb = b.Shot("after");
    EXPECT_TRUE(SameScreen(sa, sb));
    // The outer wall line is blue, the floor black.
    EXPECT_EQ(sa.pixels[59][96], Blue);
    // The wall is 10 px thick, so its outer corners are (106 - 10, 69 - 10) and (106 + 426 + 10,
    // 69 + 341 + 10).
    EXPECT_EQ(sa.pixels[420][542], Blue);
    EXPECT_EQ(sa.pixels[240][320], Black);
}

TEST(NewRoom, ExtremeRatioOfOneHundredIsAccepted) {
    RunProgram(NewRoomScript("1", "100"));
    EXPECT_TRUE(TheDesign.room.RoomExists);
    // The longer side is the width again: 426 px for 100 cm leave 4.26 px for the 1 cm side,
    // rounded to 4.
    EXPECT_EQ(TheDesign.room.HeightPx, 4);
}

// The box's width follows the text's character count; its red title bar shows where it is.
struct Refusal {
    const char* width;
    const char* length;
    int textLength;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.width << " x " << c.length << " cm"; }

class RefusedSizes : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedSizes, ShowTheirMessageWhereTheWidthRulePutsItAndKeepNoRoom) {
    const Refusal& c = GetParam();
    auto run = RunProgram("key alt+n\ntype " + std::string(c.width) + "\nkey tab\ntype " + c.length +
                          "\nkey enter\nwait 1500\nsnap box\nkey enter\nwait 600\nsnap closed\n");
    EXPECT_FALSE(TheDesign.room.RoomExists);
    // A message of 37 characters makes the box 279 wide and puts its left edge at 180; 39
    // characters make it 293 wide, from 173.
    int w = 7 * c.textLength + 20;
    int x = (639 - w) / 2;
    Framebuffer box = run.Shot("box");
    EXPECT_EQ(box.pixels[189 + 3][x + 3], Red);
    EXPECT_EQ(box.pixels[189 + 17][x + w - 3], Red);
    EXPECT_EQ(box.pixels[189][x], White);  // the raised bevel's lit corner
    // One pixel past either side must not show the box's grey, so a box wider than the rule allows
    // fails too.
    EXPECT_NE(box.pixels[189 + 50][x - 1], LightGray);
    EXPECT_NE(box.pixels[189 + 50][x + w + 1], LightGray);
    // Closed again: nothing but the toolbar is left.
    Framebuffer closed = run.Shot("closed");
    for (int y = 0; y < 440; ++y)
        for (int xx = 0; xx < 640; ++xx) ASSERT_EQ(closed.pixels[y][xx], Black) << xx << "," << y;
}

// A ratio of 101 is just past the accepted 100. A zero side gets the other, 39 character message,
// also when both sides are zero.
INSTANTIATE_TEST_SUITE_P(Sizes, RefusedSizes,
                         testing::Values(Refusal{"1", "101", 37}, Refusal{"101", "1", 37},
                                         Refusal{"0", "300", 39}, Refusal{"300", "0", 39},
                                         Refusal{"0", "0", 39}),
                         [](const auto& info) { return std::string(info.param.width) + "By" + info.param.length; });

// Over a furnished room: at once with confirmations off, after "Ano" with them on.
TEST(NewRoom, ReplacesTheDesignWithoutAskingOrAfterAYes) {
    struct Case {
        bool confirm;
        std::string answer;
    } cases[] = {{false, ""}, {true, "wait 600\nkey enter\nwait 600\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.confirm ? "confirmations on" : "confirmations off");
        // The first Alt+N needs no answer even with confirmations on, while no room exists; the
        // second one then waits for Enter.
        auto run = test::RunLoop(NewRoomScript("500", "400") +
                                     "click right 200 300\nclick left 230 315\ntype 100\nkey tab\ntype 50\nkey enter\nwait 1500\n"
                                     "key alt+n\n" + c.answer + "type 300\nkey tab\ntype 200\nkey enter\nwait 1500\nsnap second\n",
                                 c.confirm);
        const Room& r = TheDesign.room;
        EXPECT_TRUE(r.RoomExists);
        EXPECT_FALSE(r.DesignNamed);
        EXPECT_EQ(TheDesign.furniture.count, 0);
        EXPECT_EQ(r.WidthCm, 300);
        EXPECT_EQ(r.HeightCm, 200);
        // 300 cm now fill the 426 px, 1.42 px per cm, so 200 cm give 284. Half of that above the
        // middle line y 239 gives the top, 97.
        EXPECT_EQ(r.HeightPx, 284);
        EXPECT_EQ(r.Top, 97);
        Framebuffer shot = run.Shot("second");
        EXPECT_EQ(shot.pixels[218][277], Black) << "the old piece is gone";
        EXPECT_EQ(shot.pixels[87][96], Blue) << "the new outer wall line";
    }
}

TEST(NewRoom, NoOrCancelKeepsTheOldRoomAndScreen) {
    // The second Alt+N asks first (confirmations on): "Ne"; the third cancels its dialog.
    auto run = test::RunLoop(NewRoomScript("500", "400") +
                                 "key alt+n\nwait 600\nkey alt+n\nwait 600\nsnap no\n"   // Alt+N on the box: no
                                 "key alt+n\nwait 600\nkey enter\nwait 600\nkey esc\nwait 800\nsnap cancelled\n",
                             true);
    Framebuffer after = run.Shot("after");
    for (const char* name : {"no", "cancelled"}) {
        Framebuffer shot = run.Shot(name);
        EXPECT_TRUE(SameScreen(after, shot)) << name;
    }
    // The cancelled dialog comes after a yes, so agreeing to the question must not yet drop the
    // old room.
    EXPECT_TRUE(TheDesign.room.RoomExists);
    EXPECT_EQ(TheDesign.room.WidthCm, 500);
}

}  // namespace
}  // namespace zar

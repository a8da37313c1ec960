/*
 * Pins down the rules of the plan's data: how long a name may be, how two facts share one decimal
 * code, how lists number and move their items, and when a piece shows its name. The code tests
 * first take the digits apart, then check that changing one leaves the other alone. Lists built by
 * the helper give each item a recognisable name, so a moved item can be told from its neighbours.
 * Tests on the global design or on label modes start from a fresh model.
 */
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"
#include "model/design.h"
#include "model/model_fixtures.h"

namespace zar {
namespace {

using test::FreshModel;

TEST(ShortTextSet, KeepsAtMost255Bytes) {
    ShortText t;
    t.Set(std::string(300, 'a'));
    EXPECT_EQ(t.length, 255);
    // A shorter text follows a full one: Str must end at the new length, with nothing left of the
    // old bytes.
    t.Set("Objekt 7");
    EXPECT_EQ(t.Str(), "Objekt 7");
}

TEST(StateCodes, DigitsAndTests) {
    struct Case { uint8_t code; uint8_t hold, label; bool locked, lifted, nameShown; };
    // The tens digit is the hold state, in which 1 means lifted, 2 locked and 3 both; the units
    // digit is the label mode, where 2 shows the name. So 32 is locked, lifted and named.
    const Case cases[] = {
        {0, 0, 0, false, false, false}, {2, 0, 2, false, false, true},  {11, 1, 1, false, true, false},
        {12, 1, 2, false, true, true},  {20, 2, 0, true, false, false}, {22, 2, 2, true, false, true},
        {30, 3, 0, true, true, false},  {32, 3, 2, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(HoldState(c.code), c.hold);
        EXPECT_EQ(LabelMode(c.code), c.label);
        EXPECT_EQ(IsLocked(c.code), c.locked);
        EXPECT_EQ(IsLifted(c.code), c.lifted);
        EXPECT_EQ(NameShown(c.code), c.nameShown);
    }
    EXPECT_EQ(WallSide(24), WallBottom);
    EXPECT_EQ(SwingState(24), 2);
    EXPECT_EQ(SwingState(3), 0);
}

TEST(StateCodes, WritersChangeOnlyTheirDigit) {
    // Locking adds 2 to the tens digit and lifting adds 1, so 12 and 22 both become 32, each with
    // its units digit kept.
    EXPECT_EQ(Locked(12), 32);
    EXPECT_EQ(Unlocked(32), 12);
    EXPECT_EQ(Lifted(22), 32);
    EXPECT_EQ(PutDown(31), 21);
    EXPECT_EQ(WithLabelMode(31, 2), 32);
    EXPECT_EQ(WithLabelMode(2, 1), 1);
    EXPECT_EQ(WithSwing(WallRight, 2), 23);
    EXPECT_EQ(WithSwing(13, 0), WallRight);
    EXPECT_EQ(WithSwing(24, 1), 14) << "the new swing replaces the old one";
}

// The caller must keep n within the 30 places of a list, since the number AppendItem returns is
// used without a check.
ItemList Named(int n) {
    ItemList list;
    for (int i = 1; i <= n; ++i) {
        const int k = AppendItem(list);
        list[k].Name.Set("Objekt " + std::to_string(i));
        list[k].Left = static_cast<uint16_t>(100 + i);
    }
    return list;
}

TEST(ItemLists, AppendNumbersFromOne) {
    ItemList list;
    EXPECT_EQ(AppendItem(list), 1);
    EXPECT_EQ(AppendItem(list), 2);
    EXPECT_EQ(list.count, 2);
}

TEST(ItemLists, AppendOnAFullListWritesNothing) {
    ItemList list = Named(30);
    EXPECT_TRUE(list.Full());
    EXPECT_EQ(AppendItem(list), NoItem);
    EXPECT_EQ(list.count, 30);
    EXPECT_EQ(list[30].Name.Str(), "Objekt 30");
}

TEST(ItemLists, DeletingTheFirstShiftsTheRestWithTheirNames) {
    ItemList list = Named(5);
    DeleteItem(list, 1);
    ASSERT_EQ(list.count, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(list[k].Name.Str(), "Objekt " + std::to_string(k + 1));
        // Item k was number k + 1 before, so the first one now has Left 102.
        EXPECT_EQ(list[k].Left, 101 + k);
    }
}

TEST(ItemLists, DeletingTheLastOnlyLowersTheCount) {
    ItemList list = Named(5);
    DeleteItem(list, 5);
    ASSERT_EQ(list.count, 4);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(list[k].Name.Str(), "Objekt " + std::to_string(k));
}

TEST(ItemLists, DeletingANumberNotInUseChangesNothing) {
    ItemList list = Named(3);
    DeleteItem(list, 0);
    DeleteItem(list, 4);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list[1].Name.Str(), "Objekt 1");
}

TEST(ClearDesign, EmptiesTheListsAndDropsTheFlags) {
    FreshModel();
    test::StandardRoom();
    TheDesign.room.DesignNamed = true;
    TheDesign.room.DesignFileName = "KUCHYNE";
    test::AddPiece(200, 200, 20, 20);
    AppendItem(TheDesign.doors);
    AppendItem(TheDesign.windows);
    ClearDesignModel();
    EXPECT_EQ(TheDesign.furniture.count, 0);
    EXPECT_EQ(TheDesign.doors.count, 0);
    EXPECT_EQ(TheDesign.windows.count, 0);
    EXPECT_FALSE(TheDesign.room.RoomExists);
    EXPECT_FALSE(TheDesign.room.DesignNamed);
}

class LabelModeForTest : public testing::Test {
protected:
    void SetUp() override { FreshModel(); }
    static int Width(std::string_view name) {
        // The small font stays selected afterwards, so a test that wants another style must set it
        // after calling Width.
        SetTextStyle(SmallFont, HorizDir, 4);
        return TextWidth(name);
    }
    static uint8_t For(std::string_view name, int widthPx, uint16_t heightPx) {
        PlanItem p;
        p.Name.Set(name);
        p.WidthPx = static_cast<uint16_t>(widthPx);
        p.HeightPx = heightPx;
        return LabelModeFor(p);
    }
};

TEST_F(LabelModeForTest, NameFitsWithTenPixelsToSpareAndTwentyHigh) {
    const std::string_view name = "Skříň"_cp;
    const int w = Width(name);
    EXPECT_EQ(For(name, w + 10, 20), 2);
    // One pixel less in either direction is too little: a name 40 wide needs a piece of 50 by 20,
    // while 49 by 20 or 50 by 19 gives mode 1.
    EXPECT_EQ(For(name, w + 9, 20), 1);
    EXPECT_EQ(For(name, w + 10, 19), 1);
    EXPECT_EQ(For(name, w + 200, 200), 2);
}

TEST_F(LabelModeForTest, MeasuresInTheSmallFontAtSizeFour) {
    const std::string_view name = "Knihovna";
    const int w = Width(name);
    SetTextStyle(TriplexFont, HorizDir, 9);  // whatever was selected before
    const int triplexWidth = TextWidth(name);
    EXPECT_EQ(For(name, w + 10, 20), 2);
    EXPECT_EQ(For(name, w + 9, 20), 1);
    EXPECT_EQ(TextWidth(name), triplexWidth) << "measuring leaves the text style as it was";
}

TEST_F(LabelModeForTest, NineWideNeverShowsAName) {
    // Even an empty name needs the ten pixels to spare, so 9 is too narrow although the height is
    // ample.
    EXPECT_EQ(For("", 9, 100), 1);
    EXPECT_EQ(For("x", 9, 100), 1);
}

}  // namespace
}  // namespace zar

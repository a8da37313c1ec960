/*
 * Checks rounding, the scale chosen for a room and the conversions between centimetres and pixels.
 * SetUpRoom stores the scale in the global design, and CmToPx and PxToCm depend on it, so each
 * test that uses them starts from a fresh model and sets up its room first, unless it checks the
 * case without one.
 */
#include <gtest/gtest.h>

#include "model/design.h"
#include "model/model_fixtures.h"
#include "model/scaling.h"

namespace zar {
namespace {

TEST(Nearest, HalvesGoAwayFromZero) {
    struct Case { double v; long want; };
    const Case cases[] = {{0.5, 1}, {1.5, 2}, {2.5, 3}, {-0.5, -1}, {-2.5, -3},
                          {2.4999, 2}, {-2.4999, -2}, {106.5, 107}, {0.0, 0}};
    for (const Case& c : cases) EXPECT_EQ(Nearest(c.v), c.want) << c.v;
}

TEST(SetUpRoom, LongerSideAcross426PixelsAndTheRoomCentred) {
    struct Case {
        uint16_t first, second, widthCm, heightCm;
        double scale;
        uint16_t widthPx, heightPx, left, top, wallCm;
    };
    // In the first case the scale is 426 / 500 = 0.852, the height 400 * 0.852 = 340.8 rounds to
    // 341, and 10 pixels of wall are 11.7, so 12 cm. The free width halves to 106.5, yet Left is
    // 106: centring drops the half.
    const Case cases[] = {
        {500, 400, 500, 400, 0.852, 426, 341, 106, 69, 12},
        {400, 500, 500, 400, 0.852, 426, 341, 106, 69, 12},
        {250, 1000, 1000, 250, 0.426, 426, 107, 106, 186, 23},
        {300, 300, 300, 300, 1.42, 426, 426, 106, 26, 7},
        {1, 100, 100, 1, 4.26, 426, 4, 106, 237, 2},
        {9999, 9999, 9999, 9999, 426.0 / 9999, 426, 426, 106, 26, 235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " x " << c.second);
        test::FreshModel();
        SetUpRoom(c.first, c.second);
        const Room& r = TheDesign.room;
        EXPECT_EQ(r.WidthCm, c.widthCm);
        EXPECT_EQ(r.HeightCm, c.heightCm);
        EXPECT_NEAR(r.ScaleFactor, c.scale, 1e-12);
        EXPECT_EQ(r.WidthPx, c.widthPx);
        EXPECT_EQ(r.HeightPx, c.heightPx);
        EXPECT_EQ(r.Left, c.left);
        EXPECT_EQ(r.Top, c.top);
        EXPECT_EQ(PxToCm(10), c.wallCm);
    }
}

// At 426 pixels to a centimetre, 10 pixels are about 0.02 cm and round to 0.
TEST(SetUpRoom, OneByOneGivesZeroWallThickness) {
    test::FreshModel();
    SetUpRoom(1, 1);
    EXPECT_DOUBLE_EQ(TheDesign.room.ScaleFactor, 426.0);
    EXPECT_EQ(PxToCm(10), 0);
    EXPECT_EQ(PxToCm(9), 0);
    EXPECT_EQ(CmToPx(1), 426);
}

// A longer side of 0 gives no scale to divide by, so the earlier room must survive.
TEST(SetUpRoom, TwoZeroSizesLeaveTheRoomAlone) {
    test::FreshModel();
    SetUpRoom(500, 400);
    const Room before = TheDesign.room;
    SetUpRoom(0, 0);
    const Room& r = TheDesign.room;
    EXPECT_EQ(r.WidthCm, before.WidthCm);
    EXPECT_EQ(r.HeightCm, before.HeightCm);
    EXPECT_EQ(r.ScaleFactor, before.ScaleFactor);
    EXPECT_EQ(r.Left, before.Left);
    EXPECT_EQ(r.Top, before.Top);
}

TEST(SetUpRoom, OneZeroSizeIsAFlatRoom) {
    test::FreshModel();
    SetUpRoom(0, 50);
    EXPECT_EQ(TheDesign.room.WidthCm, 50);
    EXPECT_EQ(TheDesign.room.HeightCm, 0);
    EXPECT_EQ(TheDesign.room.HeightPx, 0);
    EXPECT_EQ(TheDesign.room.Top, 239);
}

TEST(Conversions, ReadCentimetresAsUnsignedAndSaturate) {
    test::FreshModel();
    SetUpRoom(1, 1);  // 426 px per cm
    EXPECT_EQ(CmToPx(153), 65178);
    EXPECT_EQ(CmToPx(154), 65535);    // 65604 would wrap to 68
    EXPECT_EQ(CmToPx(65535), 65535);
    SetUpRoom(9999, 9999);
    // Read as signed, 65535 would be -1 and give 0 instead of 2792.
    EXPECT_EQ(CmToPx(65535), Nearest(65535 * (426.0 / 9999)));
    EXPECT_EQ(PxToCm(65535), 65535);  // 1538 m would not fit a word
}

// Without a room, PxToCm must give 0 rather than divide by a zero scale.
TEST(Conversions, NoRoomMeansNoScale) {
    test::FreshModel();
    EXPECT_EQ(CmToPx(500), 0);
    EXPECT_EQ(PxToCm(10), 0);
}

}  // namespace
}  // namespace zar

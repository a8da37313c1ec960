/*
 * Checks that DecodePlanItem and EncodePlanItem agree on one fixed byte layout: eight 16-bit
 * words, low byte first, then a name led by its length byte, then a state code. The tests decode a
 * hand-written record, or encode an item built in code, and compare fields or whole byte arrays.
 * Comparing whole arrays also pins the bytes that carry no field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "files/plan_item_record.h"
#include "gfx/cp852.h"

namespace zar {
namespace {

// A door-like record with every word distinct, a CP852 name and junk behind it.
PlanItemBytes Fixture() {
    // Bytes 21 to 271 stay zero, so the tests that encode back to this record also require zeros
    // behind the name.
    PlanItemBytes b{};
    const uint8_t head[] = {
        0x02, 0x01,  // WidthCm 258
        0x50, 0x00,  // HeightCm 80
        0x00, 0x00,  // OffsetXCm 0
        0x34, 0x12,  // OffsetYCm 0x1234
        0xCD, 0xAB,  // WidthPx 0xABCD
        0x44, 0x00,  // HeightPx 68
        0x2C, 0x01,  // Left 300
        0xFF, 0xFF,  // Top 65535
        0x04, 'S', 't', 0x85, 'l',  // "Stůl"
    };
    std::copy(std::begin(head), std::end(head), b.begin());
    // The name's length byte is at 16 and its room runs from 17 to 271.
    b[272] = 21;
    return b;
}

TEST(PlanItemRecord, DecodesEveryFieldAtItsOffset) {
    const PlanItem item = DecodePlanItem(Fixture());
    EXPECT_EQ(item.WidthCm, 258);
    EXPECT_EQ(item.HeightCm, 80);
    EXPECT_EQ(item.OffsetXCm, 0);
    EXPECT_EQ(item.OffsetYCm, 0x1234);
    EXPECT_EQ(item.WidthPx, 0xABCD);
    EXPECT_EQ(item.HeightPx, 68);
    EXPECT_EQ(item.Left, 300);
    EXPECT_EQ(item.Top, 65535);
    EXPECT_EQ(item.Name.Str(), std::string("Stůl"_cp));
    EXPECT_EQ(item.StateCode, 21);
}

TEST(PlanItemRecord, EncodesToTheSameBytes) {
    EXPECT_EQ(EncodePlanItem(DecodePlanItem(Fixture())), Fixture());
}

TEST(PlanItemRecord, IgnoresBytesBehindTheName) {
    PlanItemBytes junk = Fixture();
    for (std::size_t i = 21; i < 272; ++i) junk[i] = 0xEE;
    const PlanItem item = DecodePlanItem(junk);
    EXPECT_EQ(item.Name.Str(), std::string("Stůl"_cp));
    EXPECT_EQ(item.StateCode, 21);
    EXPECT_EQ(EncodePlanItem(item), Fixture());
}

TEST(PlanItemRecord, FullLengthNameRoundTrips) {
    PlanItem item;
    // 255 is the most a length byte can hold; the last letter lands at 16 + 255 = 271.
    item.Name.Set(std::string(255, '\xFD'));
    const PlanItemBytes b = EncodePlanItem(item);
    EXPECT_EQ(b[16], 255);
    EXPECT_EQ(b[271], 0xFD);
    EXPECT_EQ(DecodePlanItem(b).Name.Str(), std::string(255, '\xFD'));
}

}  // namespace
}  // namespace zar

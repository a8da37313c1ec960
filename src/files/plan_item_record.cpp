/*
 * Converts a PlanItem to and from its fixed record: eight words at offsets 0 to 14, then a
 * length-prefixed name and a state byte. Both functions spell out the same offsets, so a change to
 * one must be made in the other.
 */
#include "files/plan_item_record.h"

#include <algorithm>

#include "files/little_endian.h"

namespace zar {
namespace {

constexpr std::size_t NameAt = 16;
constexpr std::size_t StateAt = 272;

}  // namespace

// PutWord takes 16 bits, low byte first: a width of 300 (0x012C) becomes 2C 01.
PlanItemBytes EncodePlanItem(const PlanItem& item) {
    PlanItemBytes b{};
    PutWord(b, 0, item.WidthCm);
    PutWord(b, 2, item.HeightCm);
    PutWord(b, 4, item.OffsetXCm);
    PutWord(b, 6, item.OffsetYCm);
    PutWord(b, 8, item.WidthPx);
    PutWord(b, 10, item.HeightPx);
    PutWord(b, 12, item.Left);
    PutWord(b, 14, item.Top);
    b[NameAt] = item.Name.length;
    // Only the counted bytes carry the name; the rest of the field is written as zeros.
    std::copy_n(item.Name.bytes.begin(), item.Name.length, b.begin() + NameAt + 1);
    b[StateAt] = item.StateCode;
    return b;
}

PlanItem DecodePlanItem(const PlanItemBytes& b) {
    PlanItem item;
    item.WidthCm = GetWord(b, 0);
    item.HeightCm = GetWord(b, 2);
    item.OffsetXCm = GetWord(b, 4);
    item.OffsetYCm = GetWord(b, 6);
    item.WidthPx = GetWord(b, 8);
    item.HeightPx = GetWord(b, 10);
    item.Left = GetWord(b, 12);
    item.Top = GetWord(b, 14);
    item.Name.length = b[NameAt];
    // The length is one byte, so even 255 name bytes end at offset 271, just before StateAt.
    std::copy_n(b.begin() + NameAt + 1, item.Name.length, item.Name.bytes.begin());
    item.StateCode = b[StateAt];
    return item;
}

}  // namespace zar

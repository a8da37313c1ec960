/*
 * Holds the single design and edits its item lists in place, keeping them packed so that items 1
 * to count are the valid ones.
 */
#include "model/design.h"

#include <algorithm>

#include "gfx/font.h"
#include "gfx/graphics.h"

namespace zar {

Design TheDesign;

void ShortText::Set(std::string_view text) {
    length = static_cast<uint8_t>(std::min<std::size_t>(text.size(), bytes.size()));
    // Clearing the unused tail lets equal texts compare equal, since the comparison covers all 255
    // bytes.
    bytes.fill(0);
    std::copy_n(text.begin(), length, bytes.begin());
}

int AppendItem(ItemList& list) {
    if (list.Full()) return NoItem;
    ++list.count;
    list[list.count] = PlanItem{};
    return list.count;
}

void DeleteItem(ItemList& list, int k) {
    const int count = std::min<int>(list.count, ListCapacity);
    if (k < 1 || k > count) return;
    for (int i = k; i < count; ++i) list[i] = list[i + 1];
    list.count = static_cast<uint8_t>(count - 1);
}

void ClearDesignModel() {
    TheDesign.furniture.count = 0;
    TheDesign.doors.count = 0;
    TheDesign.windows.count = 0;
    TheDesign.room.RoomExists = false;
    TheDesign.room.DesignNamed = false;
}

void ResetModel() {
    TheDesign = Design{};
}

uint8_t LabelModeFor(const PlanItem& piece) {
    const long needed = static_cast<long>(FontTextWidth(SmallFont, 4, piece.Name.Str())) + 10;
    // A name 50 pixels wide needs a piece at least 60 wide and 20 high to get mode 2.
    if (needed > piece.WidthPx) return 1;
    return piece.HeightPx >= 20 ? 2 : 1;
}

}  // namespace zar

#include "model/scaling.h"

#include <algorithm>
#include <cmath>

#include "gfx/screen_extents.h"
#include "model/design.h"

namespace zar {

long Nearest(double v) {
    // Far beyond any length that occurs; keeps the conversion to long defined.
    constexpr double Limit = 1e15;
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -Limit, Limit);
    return static_cast<long>(std::round(v));
}

namespace {

// Lengths from damaged data can scale beyond a 16-bit word; they saturate rather
// than wrap into a small, plausible-looking size.
uint16_t ToWord(long v) { return static_cast<uint16_t>(std::clamp<long>(v, 0, 65535)); }

}  // namespace

uint16_t CmToPx(uint16_t cm) { return ToWord(Nearest(cm * TheDesign.room.ScaleFactor)); }

uint16_t PxToCm(uint16_t px) {
    const double scale = TheDesign.room.ScaleFactor;
    if (!(scale > 0)) return 0;  // no room set up yet
    return ToWord(Nearest(px / scale));
}

void SetUpRoom(uint16_t first, uint16_t second) {
    if (first == 0 && second == 0) return;
    Room& room = TheDesign.room;
    const long available = Nearest(Extents.MaxX / 1.5);
    room.WidthCm = first > second ? first : second;
    room.HeightCm = first > second ? second : first;
    room.ScaleFactor = static_cast<double>(available) / room.WidthCm;
    room.WidthPx = CmToPx(room.WidthCm);
    room.HeightPx = CmToPx(room.HeightCm);
    room.Left = ToWord((static_cast<long>(Extents.MaxX) - room.WidthPx) / 2);
    room.Top = ToWord((static_cast<long>(Extents.MaxY) - room.HeightPx) / 2);
}

}  // namespace zar

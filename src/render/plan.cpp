#include "render/plan.h"

#include <algorithm>
#include <string>

#include "gfx/font.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "model/placement.h"
#include "render/frame.h"

namespace zar {
namespace {

// The patches under the room's size labels were made for digits 8 pixels wide; the
// small font's are narrower, so a one-digit label would end past its patch, on the wall
// line. Such a label starts as far left as makes its last pixel the patch's last column.
long OntoPatch(long x, const std::string& label, long patchRight) {
    long right = x;
    FontDrawText(SmallFont, 4, x, 0, label, [&](long px, long) { right = std::max(right, px); });
    return x - std::max(0L, right - patchRight);
}

// A size in centimetres on its black patch, which is 8 high and 8 wide a digit plus 14;
// the text starts textOffset into the patch and 3 above it.
void SizeLabel(long patchX, long patchY, long textOffset, const std::string& digits) {
    const long patchW = 8 * static_cast<long>(digits.size()) + 14;
    FilledBox(static_cast<uint16_t>(patchX), static_cast<uint16_t>(patchY), static_cast<uint16_t>(patchW), 8, Black);
    MoveTo(OntoPatch(patchX + textOffset, digits + " cm", patchX + patchW), patchY - 3);
    OutText(digits);
    OutText(" cm");
}

}  // namespace

void DrawRoom(bool active) {
    const Room& room = TheDesign.room;
    const uint8_t c1 = active ? Blue : White;
    const uint8_t c2 = active ? LightCyan : White;
    const long l = room.Left, t = room.Top, w = room.WidthPx, h = room.HeightPx;
    const double s = room.ScaleFactor;

    const long b = WallBand;
    SetFillStyle(CloseDotFill, c1);
    Bar(l - b, t - b, l + w + b, t + h + b);
    SetColor(c1);
    DrawFrame(room.Left, room.Top, room.WidthPx, room.HeightPx);
    DrawFrame(static_cast<uint16_t>(l - b), static_cast<uint16_t>(t - b), static_cast<uint16_t>(w + 2 * b),
              static_cast<uint16_t>(h + 2 * b));
    SetFillStyle(SolidFill, Black);
    Bar(l + 1, t + 1, l + w - 1, t + h - 1);

    SetColor(c2);
    SetTextStyle(SmallFont, HorizDir, 4);
    FilledBox(static_cast<uint16_t>(l - 9), static_cast<uint16_t>(t - 9), 8, 8, Black);
    OutTextXY(l - 7, t - 12, "0");

    // The width label ends near the top-right corner whatever its digit count.
    const std::string width = std::to_string(room.WidthCm);
    SizeLabel(l + w - 8 * static_cast<long>(width.size()) - 5, t - 9, 2, width);
    SizeLabel(l - 9, t + h + 1, 1, std::to_string(room.HeightCm));

    // Metre marks: the position is the real sum, rounded once, so marks do not drift.
    for (int i = 0; i <= room.WidthCm / 100; ++i) {
        long x = Nearest(static_cast<double>(l) + i * 100 * s);
        Line(x, t, x, t - 3);
    }
    for (int i = 0; i <= room.HeightCm / 100; ++i) {
        long y = Nearest(static_cast<double>(t) + i * 100 * s);
        Line(l, y, l - 3, y);
    }
    for (int i = 1; i <= room.HeightCm / 100; ++i)
        for (int j = 1; j <= room.WidthCm / 100; ++j)
            PutPixel(l + Nearest(j * 100 * s), t + Nearest(i * 100 * s), c2);
}

void DrawFurniture(int k) {
    const PlanItem& piece = TheDesign.furniture[k];
    DrawFrame(piece.Left, piece.Top, piece.WidthPx, piece.HeightPx);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(long{piece.Left} + 2, long{piece.Top} + 2, std::to_string(k));
    if (NameShown(piece.StateCode)) {
        SetTextStyle(SmallFont, HorizDir, 4);
        OutTextXY(long{piece.Left} + 2, long{piece.Top} + 8, piece.Name.Str());
    }
}

namespace {

// The two jambs across the wall, where an opening meets the wall on either side; doors
// have only these, windows add the double line along each face.
void DrawJambs(const PlanItem& item) {
    const long x = item.Left, y = item.Top, w = item.WidthPx, h = item.HeightPx;
    uint8_t wall = WallSide(item.StateCode);
    if (wall == WallTop || wall == WallBottom) {
        Line(x, y, x, y + h);
        Line(x + w, y, x + w, y + h);
    } else if (wall == WallLeft || wall == WallRight) {
        Line(x, y, x + w, y);
        Line(x, y + h, x + w, y + h);
    }
}

}  // namespace

void DrawDoorOutline(int k, uint8_t colour) {
    SetColor(colour);
    DrawJambs(TheDesign.doors[k]);
}

void DrawWindowOutline(int k, uint8_t colour) {
    const PlanItem& window = TheDesign.windows[k];
    const long x = window.Left, y = window.Top, w = window.WidthPx, h = window.HeightPx;
    SetColor(colour);
    DrawJambs(window);
    uint8_t wall = WallSide(window.StateCode);
    if (wall == WallTop || wall == WallBottom) {
        Line(x, y, x + w, y);
        Line(x, y + 2, x + w, y + 2);
        Line(x, y + h, x + w, y + h);
        Line(x, y + h - 2, x + w, y + h - 2);
    } else if (wall == WallLeft || wall == WallRight) {
        Line(x, y, x, y + h);
        Line(x + 2, y, x + 2, y + h);
        Line(x + w, y, x + w, y + h);
        Line(x + w - 2, y, x + w - 2, y + h);
    }
}

void DrawDoor(int k, uint8_t lineColour, uint8_t fillColour) {
    const PlanItem& door = TheDesign.doors[k];
    FilledBox(door.Left, door.Top, door.WidthPx, door.HeightPx, fillColour);
    DrawDoorOutline(k, lineColour);
}

void DrawWindow(int k, uint8_t lineColour, uint8_t fillColour) {
    const PlanItem& window = TheDesign.windows[k];
    FilledBox(window.Left, window.Top, window.WidthPx, window.HeightPx, fillColour);
    DrawWindowOutline(k, lineColour);
}

namespace {

// One way a door can open: the hinge on the room-side wall line, the leaf standing into
// the room, the quarter arc from the leaf's tip back to the other jamb.
struct Swing {
    long hingeX, hingeY, tipX, tipY;
    int startAngle, endAngle;
};

Swing SwingOf(const PlanItem& door, int swing) {
    const long x = door.Left, y = door.Top, w = door.WidthPx, h = door.HeightPx;
    switch (WallSide(door.StateCode) * 10 + swing) {
        case 11: return {x, y + h, x, y + h + w, 270, 360};
        case 12: return {x + w, y + h, x + w, y + h + w, 180, 270};
        case 21: return {x + w, y, x + w + h, y, 270, 360};
        case 22: return {x + w, y + h, x + w + h, y + h, 0, 90};
        case 31: return {x, y, x - h, y, 180, 270};
        case 32: return {x, y + h, x - h, y + h, 90, 180};
        case 41: return {x, y, x, y - w, 0, 90};
        default: return {x + w, y, x + w, y - w, 90, 180};
    }
}

void DrawSwing(const PlanItem& door, int swing) {
    uint8_t wall = WallSide(door.StateCode);
    if (wall < WallTop || wall > WallBottom) return;
    long r = (wall == WallTop || wall == WallBottom) ? door.WidthPx : door.HeightPx;
    Swing s = SwingOf(door, swing);
    Line(s.hingeX, s.hingeY, s.tipX, s.tipY);
    Ellipse(s.hingeX, s.hingeY, s.startAngle, s.endAngle, r, r);
}

}  // namespace

void DrawDoorSwing(int k, uint8_t mode) {
    const PlanItem& door = TheDesign.doors[k];
    if (mode == 0 || mode == 1) DrawSwing(door, 1);
    if (mode == 0 || mode == 2) DrawSwing(door, 2);
}

void DrawPlan() {
    DrawRoom(true);
    for (int k = 1; k <= TheDesign.furniture.count; ++k) {
        SetColor(IsLocked(TheDesign.furniture[k].StateCode) ? Blue : LightGreen);
        DrawFurniture(k);
    }
    for (int k = 1; k <= TheDesign.windows.count; ++k) DrawWindow(k, LightCyan, Black);
    for (int k = 1; k <= TheDesign.doors.count; ++k) {
        DrawDoor(k, Yellow, Black);
        uint8_t swing = SwingState(TheDesign.doors[k].StateCode);
        if (swing == 1 || swing == 2) DrawDoorSwing(k, swing);
    }
}

}  // namespace zar

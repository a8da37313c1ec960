// The measuring tool: a rubber band from a clicked point of the room to the pointer and a
// read-out of its real length. The band is drawn in XOR, so drawing every line a second
// time gives the plan back pixel for pixel.
#include "editor/measure_tool.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "model/placement.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {

namespace {

enum class Phase { WaitingForStart, RubberBand, Frozen };

struct Measurement {
    uint16_t by = 0;  // top of the read-out box; everything in the box hangs from it
    uint16_t startX = 0, startY = 0;
    uint16_t endX = 0, endY = 0;
    std::string distance = "0";
};

// LightCyan marks what is still changing, Black what is fixed.
void DrawStartMark(const Measurement& m, uint8_t colour) {
    SetColor(colour);
    Line(45, m.by + 22, 45, m.by + 27);
}

void DrawRuler(const Measurement& m, uint8_t colour) {
    SetColor(colour);
    Line(46, m.by + 25, 84, m.by + 25);
    Line(85, m.by + 22, 85, m.by + 27);
}

void DrawDistance(const Measurement& m, uint8_t colour) {
    SetColor(colour);
    OutTextXY(45, m.by + 30, m.distance + " cm");
}

void XorLineFromStart(const Measurement& m, uint16_t x, uint16_t y) {
    SetWriteMode(XorPut);
    SetColor(LightCyan);
    Line(m.startX, m.startY, x, y);
    SetWriteMode(CopyPut);
}

long DistanceCm(const Measurement& m) {
    const double scale = TheDesign.room.ScaleFactor;
    const double dx = std::abs(int{m.startX} - int{m.endX}) / scale;
    const double dy = std::abs(int{m.startY} - int{m.endY}) / scale;
    return Nearest(std::sqrt(dy * dy + dx * dx));
}

void DrawReadOut(const Measurement& m) {
    SetTextStyle(SmallFont, HorizDir, 4);
    FilledBox(40, m.by, 50, 50, LightGray);
    RaisedBevel(39, m.by - 1, 52, 52);
    SetColor(Black);
    OutTextXY(43, m.by + 3, "Měření:"_cp);
    DrawDistance(m, LightCyan);
    DrawStartMark(m, LightCyan);
}

// Returns true when the click ended the tool.
bool Click(Phase& phase, Measurement& m) {
    switch (phase) {
        case Phase::WaitingForStart: {
            uint16_t x, y;
            LastPress(LeftButton, x, y);
            if (!PointInRect(x, y, RoomRect())) return false;
            m.startX = m.endX = x;
            m.startY = m.endY = y;
            phase = Phase::RubberBand;
            ShowMouse(false);
            const Room& room = TheDesign.room;
            SetMouseRange(room.Left, room.Top, room.Left + room.WidthPx, room.Top + room.HeightPx);
            DrawStartMark(m, Black);
            DrawRuler(m, LightCyan);
            return false;
        }
        case Phase::RubberBand:
            phase = Phase::Frozen;
            DrawDistance(m, Black);
            DrawRuler(m, Black);
            return false;
        case Phase::Frozen:
            // The one-pixel line cancels the one drawn at the first movement (or, without
            // any movement, the one drawn just before it).
            XorLineFromStart(m, m.endX, m.endY);
            XorLineFromStart(m, m.startX, m.startY);
            FilledBox(39, m.by - 1, 52, 52, Black);
            SetMouseRange(0, 0, Extents.MaxX, Extents.MaxY);
            return true;
    }
    return false;
}

void FollowPointer(Measurement& m) {
    XorLineFromStart(m, m.endX, m.endY);
    FilledBox(40, m.by + 30, 50, 20, LightGray);
    MousePosition(m.endX, m.endY);
    XorLineFromStart(m, m.endX, m.endY);
    m.distance = std::to_string(DistanceCm(m));
    DrawDistance(m, LightCyan);
}

}  // namespace

void MeasureTool() {
    Measurement m;
    m.by = static_cast<uint16_t>(Extents.MaxY - 70);
    DrawReadOut(m);
    Phase phase = Phase::WaitingForStart;
    ShowMouse(true);
    // Only the left button is read: keys and right clicks wait for the event loop.
    for (;;) {
        if (PressCount(LeftButton) > 0 && Click(phase, m)) return;
        int16_t dx, dy;
        MouseMotion(dx, dy);
        if (phase == Phase::RubberBand && (dx != 0 || dy != 0)) FollowPointer(m);
    }
}

}  // namespace zar

#include "paper/paper_fixture.h"
#include "support/pdf_pages.h"

#include "gfx/cp852.h"
#include "model/scaling.h"
#include "model/model_fixtures.h"
#include "support/disk.h"

namespace zar::test {

void PaperRoom(uint16_t widthCm, uint16_t heightCm, const std::string& name) {
    FreshModel();
    SetUpRoom(widthCm, heightCm);
    Room& room = TheDesign.room;
    room.RoomExists = true;
    room.DesignNamed = !name.empty();
    room.DesignFileName = name;
}

int PieceAt(uint16_t xCm, uint16_t yCm, uint16_t widthCm, uint16_t heightCm, const std::string& cp852Name) {
    const Room& room = TheDesign.room;
    PlanItem p;
    p.WidthCm = widthCm;
    p.HeightCm = heightCm;
    p.WidthPx = CmToPx(widthCm);
    p.HeightPx = CmToPx(heightCm);
    p.Left = static_cast<uint16_t>(room.Left + CmToPx(xCm));
    p.Top = static_cast<uint16_t>(room.Top + CmToPx(yCm));
    p.Name.Set(cp852Name);
    p.StateCode = LabelModeFor(p);
    return Add(TheDesign.furniture, p);
}

namespace {

// The fields the wall menu gives a new opening, which the tests of the editor check.
PlanItem Opening(uint8_t wall, uint16_t along, uint16_t width) {
    const Room& room = TheDesign.room;
    const uint16_t tw = PxToCm(WallBand);
    const bool alongX = wall == WallTop || wall == WallBottom;
    PlanItem item;
    item.WidthCm = alongX ? width : tw;
    item.HeightCm = alongX ? tw : width;
    switch (wall) {
        case WallTop: item.OffsetXCm = along; item.OffsetYCm = tw; break;
        case WallLeft: item.OffsetXCm = tw; item.OffsetYCm = along; break;
        case WallRight: item.OffsetXCm = room.WidthCm; item.OffsetYCm = along; break;
        default: item.OffsetXCm = along; item.OffsetYCm = room.HeightCm; break;
    }
    item.WidthPx = CmToPx(item.WidthCm);
    item.HeightPx = CmToPx(item.HeightCm);
    item.Left = static_cast<uint16_t>(wall == WallLeft ? room.Left - CmToPx(item.OffsetXCm) : room.Left + CmToPx(item.OffsetXCm));
    item.Top = static_cast<uint16_t>(wall == WallTop ? room.Top - CmToPx(item.OffsetYCm) : room.Top + CmToPx(item.OffsetYCm));
    item.StateCode = wall;
    return item;
}

}  // namespace

int DoorOn(uint8_t wall, uint16_t along, uint16_t width, uint8_t swing) {
    PlanItem door = Opening(wall, along, width);
    door.StateCode = WithSwing(door.StateCode, swing);
    return Add(TheDesign.doors, door);
}

int WindowOn(uint8_t wall, uint16_t along, uint16_t width) { return Add(TheDesign.windows, Opening(wall, along, width)); }

void MeasuredDesign() {
    PaperRoom(450, 380);
    PieceAt(50, 60, 100, 50, std::string("Stůl"_cp));
    PieceAt(320, 100, 120, 60, std::string("Skříň šatní"_cp));
    PieceAt(330, 250, 45, 45, std::string("Židle"_cp));
    PieceAt(40, 230, 160, 90, std::string("Křeslo Žluťoučký kůň"_cp));
    const Room& room = TheDesign.room;
    const int outside = PieceAt(0, 0, 60, 40, std::string("Bedna"_cp));
    TheDesign.furniture[outside].Left = static_cast<uint16_t>(room.Left + room.WidthPx + 30);
    DoorOn(WallTop, 250, 80, 1);
    DoorOn(WallLeft, 130, 90, 1);
    WindowOn(WallBottom, 100, 120);
    WindowOn(WallRight, 240, 100);
}

}  // namespace zar::test

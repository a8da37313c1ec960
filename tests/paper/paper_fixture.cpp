/*
 * Builds the designs the paper tests draw, by changing the shared TheDesign through the model's
 * own operations. PaperRoom must come first: it resets the screen and makes the room from whose
 * corner pieces are placed. Pieces, doors and windows are then added in centimetres, and
 * MeasuredDesign combines them all into one fixed plan. Its numbers are what the tests measure on
 * the page, so changing one means changing their expectations and reference pictures.
 */
#include "paper/paper_fixture.h"

#include "gfx/cp852.h"
#include "render/fixtures.h"

namespace zar::test {

void PaperRoom(uint16_t widthCm, uint16_t heightCm, const std::string& name) {
    FreshScreen();
    MakeRoom(widthCm, heightCm);
    Room& room = TheDesign.room;
    // An empty name gives an unnamed design, not one whose name is empty.
    room.DesignNamed = !name.empty();
    room.DesignFileName = name;
}

int PieceAt(uint16_t xCm, uint16_t yCm, uint16_t widthCm, uint16_t heightCm, const std::string& cp852Name) {
    const Room& room = TheDesign.room;
    const int k = AddPiece(static_cast<uint16_t>(room.Left + CmToPx(xCm)), static_cast<uint16_t>(room.Top + CmToPx(yCm)),
                           widthCm, heightCm, 0, cp852Name);
    // The label mode depends on the finished piece, so it is worked out once the piece is in the
    // list.
    TheDesign.furniture[k].StateCode = LabelModeFor(TheDesign.furniture[k]);
    return k;
}

namespace {

// The half of each wall whose distances run from its top or left end.
Half NearHalf(uint8_t wall) {
    switch (wall) {
        case WallTop: return Half::TopLeft;
        case WallLeft: return Half::LeftUpper;
        case WallRight: return Half::RightUpper;
        // Any value other than the three above counts as the bottom wall.
        default: return Half::BottomLeft;
    }
}

}  // namespace

int DoorOn(uint8_t wall, uint16_t along, uint16_t width, uint8_t swing) {
    return AddDoor(NearHalf(wall), width, along, swing);
}

int WindowOn(uint8_t wall, uint16_t along, uint16_t width) { return AddWindow(NearHalf(wall), width, along); }

void MeasuredDesign() {
    PaperRoom(450, 380);
    PieceAt(50, 60, 100, 50, std::string("Stůl"_cp));
    PieceAt(320, 100, 120, 60, std::string("Skříň šatní"_cp));
    PieceAt(330, 250, 45, 45, std::string("Židle"_cp));
    PieceAt(40, 230, 160, 90, std::string("Křeslo Žluťoučký kůň"_cp));
    const Room& room = TheDesign.room;
    const int outside = PieceAt(0, 0, 60, 40, std::string("Bedna"_cp));
    // Moved by hand to 30 pixels past the room's width, as PieceAt counts from the inner corner.
    // Its top stays level with the room's.
    TheDesign.furniture[outside].Left = static_cast<uint16_t>(room.Left + room.WidthPx + 30);
    DoorOn(WallTop, 250, 80, 1);
    DoorOn(WallLeft, 130, 90, 1);
    WindowOn(WallBottom, 100, 120);
    WindowOn(WallRight, 240, 100);
}

}  // namespace zar::test

/*
 * Builds the tables behind the pop-up menus and runs them through RunMenu, turning its integer
 * result back into the menu's own enum. The wall, floor, window and main tables are fixed at
 * compile time, while the furniture and door tables are built for each call because their labels
 * depend on the item's state. The predicates and information callbacks take an item number and
 * look the item up in TheDesign. Positions in a table are relative to the menu's corner, whereas
 * the callbacks add x and y themselves.
 */
#include "editor/menus.h"

#include <array>
#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "model/placement.h"
#include "render/icons.h"
#include "ui/menu_item.h"
#include "ui/widgets.h"

namespace zar {
namespace {

// Rows 20 high on 100-wide faces (menus 110 wide) or 120-wide ones (menus 130 wide).
constexpr MenuRect Row(uint8_t top, uint8_t w = 100) { return {5, top, w, 20}; }

// A row's result code is its choice's number.
template <typename Choice>
constexpr int Code(Choice choice) { return static_cast<int>(choice); }

std::string Decimal(uint16_t v) { return std::to_string(v); }

// Leaves the colour set, so an OutText that follows continues in it, from the point where this
// text ended.
void Text(uint8_t colour, std::string_view text) {
    SetColor(colour);
    OutText(text);
}

void TextAt(long x, long y, uint8_t colour, std::string_view text) {
    SetColor(colour);
    OutTextXY(x, y, text);
}

// Either width of a door or window, the one that lies along its wall.
uint16_t AlongWall(const PlanItem& item) {
    // On the top or bottom wall WidthCm is the opening's length and HeightCm the wall's thickness;
    // on the side walls the two swap, as OpeningOn fills them in.
    uint8_t side = WallSide(item.StateCode);
    return side == WallTop || side == WallBottom ? item.WidthCm : item.HeightCm;
}

// ---- wall and floor

constexpr MenuItem WallItems[] = {
    Item(IconDoor, 10, 7, "Nové dveře"_cp, 35, 7, Row(5), Code(WallChoice::NewDoor)),
    Item(IconWindow, 10, 28, "Nové okno"_cp, 35, 27, Row(25), Code(WallChoice::NewWindow)),
    Item(IconCancel, 10, 46, "Nic"_cp, 35, 47, Row(45), Code(WallChoice::Nothing)),
};

constexpr MenuItem FloorItems[] = {
    Item(IconNewFurniture, 10, 6, "Nový objekt"_cp, 35, 7, Row(5), Code(FloorChoice::NewPiece)),
    Item(IconCancel, 10, 27, "Nic"_cp, 35, 27, Row(25), Code(FloorChoice::Nothing)),
};

// ---- furniture

uint8_t PieceState(int n) { return TheDesign.furniture[n].StateCode; }
// A locked piece can be neither lifted nor put down until it is unlocked.
bool Unlocked(int n) { return !IsLocked(PieceState(n)); }
bool InsideRoom(int n) { return PieceInsideRoom(n); }

// Fills the strip under the rows: the last row ends at 105 + 20 = 125, so the separator sits at
// 127 and the text lines follow 14 pixels apart, from 131 to 187. A row added to FurnitureMenu
// means moving all these offsets.
void FurnitureInfo(uint16_t x, uint16_t y, int n) {
    const PlanItem& piece = TheDesign.furniture[n];
    uint8_t s = piece.StateCode;
    SunkenBevel(static_cast<uint16_t>(x + 5), static_cast<uint16_t>(y + 127), 100, 1);
    MoveTo(long{x} + 10, long{y} + 131);
    Text(Black, "Objekt: "_cp);
    Text(LightCyan, Decimal(static_cast<uint16_t>(n)));
    // Both marks take the LightCyan left by the number and are tested independently, so piece 3
    // with both states reads "3*+".
    if (IsLocked(s)) OutText("*");
    if (IsLifted(s)) OutText("+");
    TextAt(long{x} + 10, long{y} + 145, Black, "Název: "_cp);
    // A long name is cut to the face, so that closing the menu leaves none of it behind.
    std::string name = piece.Name.Str();
    while (!name.empty() && 10 + TextWidth(name) > 110 - 2) name.pop_back();
    // The face ends at 110 and 2 pixels stay free, which leaves the name at most 98 pixels.
    TextAt(long{x} + 10, long{y} + 159, LightCyan, name);
    TextAt(long{x} + 10, long{y} + 173, Black, "Rozměry: "_cp);
    MoveTo(long{x} + 10, long{y} + 187);
    Text(LightCyan, Decimal(piece.WidthCm));
    Text(Black, " x ");
    Text(LightCyan, Decimal(piece.HeightCm));
    Text(Black, " cm");
}

// ---- doors and windows

uint8_t DoorState(int n) { return TheDesign.doors[n].StateCode; }
// Swing state 0 is closed and any other is open, so the opening rows and the closing row are never
// available together: an open door is closed before it swings the other way.
bool DoorClosed(int n) { return SwingState(DoorState(n)) == 0; }
bool DoorOpen(int n) { return SwingState(DoorState(n)) != 0; }

// The separator and the two information lines of a door or window menu, from `top`: the
// item's number after its prefix, and its width along the wall.
void OpeningInfo(uint16_t x, uint16_t top, std::string_view label, std::string_view prefix, const PlanItem& item,
                 int n) {
    SunkenBevel(static_cast<uint16_t>(x + 5), top, 120, 1);
    MoveTo(long{x} + 10, long{top} + 4);
    Text(Black, label);
    Text(LightCyan, prefix);
    OutText(Decimal(static_cast<uint16_t>(n)));
    MoveTo(long{x} + 10, long{top} + 18);
    Text(Black, "Šířka: "_cp);
    Text(LightCyan, Decimal(AlongWall(item)));
    Text(Black, " cm");
}

// The door menu's last row ends at 85 + 20 = 105, so the information starts just below it at 107.
void DoorInfo(uint16_t x, uint16_t y, int n) {
    OpeningInfo(x, static_cast<uint16_t>(y + 107), "Dveře: "_cp, "D ", TheDesign.doors[n], n);
}

constexpr MenuItem WindowItems[] = {
    Item(IconDelete, 10, 7, "Smazat"_cp, 35, 7, Row(5, 120), Code(WindowChoice::Delete)),
    Item(IconCancel, 10, 27, "Nic"_cp, 35, 27, Row(25, 120), Code(WindowChoice::Nothing)),
};

// Here the last row ends at 25 + 20 = 45, hence 47.
void WindowInfo(uint16_t x, uint16_t y, int n) {
    OpeningInfo(x, static_cast<uint16_t>(y + 47), "Okno: "_cp, "O ", TheDesign.windows[n], n);
}

// ---- main menu

bool Named(int) { return TheDesign.room.DesignNamed; }
bool HasRoom(int) { return TheDesign.room.RoomExists; }

// Saving under the present name needs a named design; saving under another name and printing need
// only a room.
constexpr MenuItem MainItems[] = {
    Item(IconNewRoom, 10, 7, "Nový"_cp, 35, 7, Row(5), Code(MainChoice::NewRoom), nullptr, {}, {34, 40, 20}),
    Item(IconOpen, 12, 31, "Otevřít"_cp, 35, 32, Row(30), Code(MainChoice::Open), nullptr, {}, {34, 40, 45}),
    Item(IconSave, 12, 51, "Uložit"_cp, 35, 52, Row(50), Code(MainChoice::Save), Named, Row(50), {34, 40, 65}),
    Item(IconSave, 12, 71, "Uložit jako"_cp, 35, 72, Row(70), Code(MainChoice::SaveAs), HasRoom, Row(70), {73, 78, 86}),
    Item(IconPrint, 12, 91, "Tisknout"_cp, 35, 92, Row(90), Code(MainChoice::Print), HasRoom, Row(90), {35, 40, 105}),
    Item(IconQuit, 12, 117, "Konec"_cp, 35, 117, Row(115), Code(MainChoice::Quit), nullptr, {}, {34, 40, 130}),
    Item(IconCancel, 13, 142, "Nic"_cp, 35, 142, Row(140), Code(MainChoice::Nothing)),
};

void MainSeparators(uint16_t x, uint16_t y, int) {
    // Each line falls in a gap between rows: 27 between 25 and 30, 112 between 110 and 115, 137
    // between 135 and 140.
    for (int top : {27, 112, 137}) SunkenBevel(static_cast<uint16_t>(x + 5), static_cast<uint16_t>(y + top), 100, 1);
}

}  // namespace

// The result is cast back unchecked, so the codes in a table must come from the same enum the
// function returns.
WallChoice WallMenu(uint16_t x, uint16_t y) { return WallChoice(RunMenu(x, y, {110, 70, WallItems})); }

FloorChoice FloorMenu(uint16_t x, uint16_t y) { return FloorChoice(RunMenu(x, y, {110, 50, FloorItems})); }

FurnitureChoice FurnitureMenu(uint16_t x, uint16_t y, int n) {
    uint8_t s = PieceState(n);
    bool lifted = IsLifted(s), locked = IsLocked(s);
    // The third and fifth rows change icon and label with the piece's state but keep one result
    // code each, so the caller has to read the state itself to know which way to switch it.
    const std::array<MenuItem, 6> items = {{
        Item(IconCopy, 10, 6, "Kopírovat"_cp, 35, 7, Row(5), Code(FurnitureChoice::Copy)),
        Item(IconRename, 10, 27, "Pojmenovat"_cp, 35, 27, Row(25), Code(FurnitureChoice::Rename)),
        Item(lifted ? IconPutDown : IconLift, 10, 48, lifted ? "Položit"_cp : "Zvednout"_cp, 35, 47, Row(45), Code(FurnitureChoice::LiftOrPutDown),
             Unlocked, Row(45)),
        Item(IconDelete, 10, 67, "Smazat"_cp, 35, 67, Row(65), Code(FurnitureChoice::Delete)),
        Item(locked ? IconUnlock : IconLock, 10, 87, locked ? "Odemknout"_cp : "Zamknout"_cp, 35, 87, Row(85), Code(FurnitureChoice::LockOrUnlock),
             InsideRoom, Row(85)),
        Item(IconCancel, 10, 107, "Nic"_cp, 35, 107, Row(105), Code(FurnitureChoice::Nothing)),
    }};
    return FurnitureChoice(RunMenu(x, y, {110, 210, items, n, FurnitureInfo, true}));
}

DoorChoice DoorMenu(uint16_t x, uint16_t y, int n) {
    // Doors in the top and bottom walls are labelled left and right, those in the side walls up
    // and down. Only the labels differ: DoorAction turns OpenFirst into swing state 1 and
    // OpenSecond into 2 on every wall.
    bool across = WallSide(DoorState(n)) == WallTop || WallSide(DoorState(n)) == WallBottom;
    // The two opening rows are hatched as one area, from the second.
    const std::array<MenuItem, 5> items = {{
        Item(IconDoorOpenFirst, 10, 6, across ? "Otevři doleva"_cp : "Otevřít nahoru"_cp, 35, 7, Row(5, 120), Code(DoorChoice::OpenFirst),
             DoorClosed),
        Item(IconDoorOpenSecond, 10, 28, across ? "Otevři doprava"_cp : "Otevřít dolů"_cp, 35, 27, Row(25, 120), Code(DoorChoice::OpenSecond),
             DoorClosed, {5, 5, 120, 40}),
        Item(IconDoor, 10, 46, "Zavřít"_cp, 35, 47, Row(45, 120), Code(DoorChoice::Close), DoorOpen, {5, 45, 120, 40}),
        Item(IconDelete, 10, 67, "Smazat"_cp, 35, 67, Row(65, 120), Code(DoorChoice::Delete)),
        Item(IconCancel, 10, 87, "Nic"_cp, 35, 87, Row(85, 120), Code(DoorChoice::Nothing)),
    }};
    return DoorChoice(RunMenu(x, y, {130, 150, items, n, DoorInfo}));
}

WindowChoice WindowMenu(uint16_t x, uint16_t y, int n) {
    return WindowChoice(RunMenu(x, y, {130, 90, WindowItems, n, WindowInfo}));
}

// The 0 fills the item number's place; MainSeparators and the predicates of this table ignore it.
MainChoice MainMenu(uint16_t x, uint16_t y) { return MainChoice(RunMenu(x, y, {110, 165, MainItems, 0, MainSeparators})); }

}  // namespace zar

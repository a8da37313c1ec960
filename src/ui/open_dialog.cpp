/*
 * Runs a modal list: it saves the screen under the dialog, draws the fixed parts, then polls keys
 * and left presses until a name is chosen or the dialog is cancelled. A ListView carries the
 * scroll position, the selection and the scroll buttons' last drawn state through the helpers,
 * which redraw just what changed. While the loop runs, drawing is bracketed by hiding and showing
 * the cursor. Every way out passes through Close, which puts the saved screen back.
 */
#include "ui/open_dialog.h"

#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "platform/keyboard.h"
#include "ui/backgrounds.h"
#include "ui/boxes.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {
namespace {

constexpr uint16_t DialogSize = 200;
constexpr int VisibleRows = 8;
constexpr uint16_t ButtonWidth = 70;
// A name is drawn only as far as it fits its selection bar; longer ones would run past
// the dialog and stay on the screen after it closes.
constexpr int NameRoom = 106;

// Entries and rows count from 1. The selected entry is always one of the visible ones, because
// DrawBar works out its row from top.
struct ListView {
    uint16_t x = 0, y = 0;
    std::span<const std::string> files;
    int top = 1;       // entry on the first row
    int selected = 1;  // entry under the bar
    bool upHatched = false, downHatched = false;
};

int Count(const ListView& v) { return static_cast<int>(v.files.size()); }

uint16_t At(uint16_t base, int offset) { return static_cast<uint16_t>(base + offset); }

// With 20 files and top = 3 the last visible entry is 10. With 5 files it is 5, and top stays 1
// because neither scroll condition can hold.
int LastVisible(const ListView& v) { return Count(v) <= VisibleRows ? Count(v) : v.top + VisibleRows - 1; }

uint16_t RowTop(const ListView& v, int row) { return At(v.y, 60 + 10 * (row - 1)); }

// Expects code page 852 text, one byte per character, so dropping the last byte never splits a
// letter as it could in UTF-8.
std::string Fitting(std::string name) {
    while (!name.empty() && TextWidth(name) > NameRoom) name.pop_back();
    return name;
}

// The names are the directory's, in UTF-8; they are shown in the program's letters.
void WriteName(const ListView& v, int row, uint8_t colour) {
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(colour);
    // Both top and row start at 1, hence the 2: top = 3 and row = 1 give index 2, the third file.
    const std::string& name = v.files[static_cast<std::size_t>(v.top + row - 2)];
    OutTextXY(long{v.x} + 20, RowTop(v, row), Fitting(Utf8ToCp852Shown(name)));
}

void DrawList(const ListView& v) {
    FilledBox(At(v.x, 15), At(v.y, 60), 120, 90, White);
    for (int row = 1; row <= LastVisible(v) - v.top + 1; ++row) WriteName(v, row, Black);
}

// Filling the bar covers the name, so the name is written again on top of it.
void DrawBar(const ListView& v, int row, uint8_t barColour, uint8_t textColour) {
    FilledBox(At(v.x, 17), At(v.y, 62 + 10 * (row - 1)), 110, 10, barColour);
    WriteName(v, row, textColour);
}

// Leaves the old bar alone: the caller must already have whitened it or redrawn the list.
void Select(ListView& v, int entry) {
    v.selected = entry;
    DrawBar(v, entry - v.top + 1, Blue, White);
}

void DrawScrollButton(const ListView& v, int dy, std::string_view caption, bool disabled) {
    if (disabled) Hatch(At(v.x, 157), At(v.y, dy + 2), 16, 16, 3, LightGray);
    else PushButton(At(v.x, 155), At(v.y, dy), 20, caption);
}

// Each change of a scroll button's state is drawn once.
void UpdateScrollLooks(ListView& v) {
    const bool upDisabled = v.top == 1, downDisabled = LastVisible(v) == Count(v);
    // The dialog loop calls this on every pass; returning here spares the cursor a hide and show
    // each time.
    if (upDisabled == v.upHatched && downDisabled == v.downHatched) return;
    ShowMouse(false);
    if (upDisabled != v.upHatched) DrawScrollButton(v, 60, "<", upDisabled);
    if (downDisabled != v.downHatched) DrawScrollButton(v, 130, ">", downDisabled);
    v.upHatched = upDisabled;
    v.downHatched = downDisabled;
    ShowMouse(true);
}

void Scroll(ListView& v, int dy, int by) {
    ShowMouse(false);
    SunkenBevel(At(v.x, 156), At(v.y, dy + 1), 18, 18);
    Delay(100);
    v.top += by;
    DrawList(v);
    // The selection moves to the entry just revealed: going from top = 1 to top = 2 among 12 files
    // selects entry 9.
    if (by < 0) Select(v, v.top);
    else Select(v, LastVisible(v));
    RaisedBevel(At(v.x, 156), At(v.y, dy + 1), 18, 18);
    ShowMouse(true);
}

void ClickInList(ListView& v) {
    uint16_t px, py;
    LastPress(LeftButton, px, py);
    for (int row = 1; row <= LastVisible(v) - v.top + 1; ++row) {
        // Strictly inside the row: a press on the line between two rows selects neither.
        const long left = long{v.x} + 15, top = RowTop(v, row);
        if (!(left < px && px < left + 120 && top < py && py < top + 10)) continue;
        ShowMouse(false);
        // Neighbouring bars share a pixel line (row 1 covers 62 to 72, row 2 72 to 82), so the old
        // one is whitened before the new one is drawn.
        DrawBar(v, v.selected - v.top + 1, White, Black);
        Select(v, v.top + row - 1);
        ShowMouse(true);
        return;
    }
}

// The way out: the button shown pressed, then the screen under the dialog back.
bool Close(const ListView& v, int buttonDx, bool result) {
    // The cursor is not shown again here, which is how the dialog keeps its promise to end with it
    // hidden.
    ShowMouse(false);
    PressedLook(At(v.x, buttonDx), At(v.y, 165), ButtonWidth);
    Delay(100);
    PutImage(v.x, v.y, DialogBackground, CopyPut);
    return result;
}

bool Clicked(const ListView& v, int dx, int dy, uint16_t w) { return LastPressIn(At(v.x, dx), At(v.y, dy), w, 20, LeftButton); }

}  // namespace

// Keys typed before the dialog opened are dropped, so an old Enter cannot choose the first file.
bool OpenDesignDialog(std::span<const std::string> names, std::string& baseName) {
    while (KeyPressed()) ReadKey();
    ListView v;
    v.x = static_cast<uint16_t>((Extents.MaxX - DialogSize) / 2);
    v.y = static_cast<uint16_t>((Extents.MaxY - DialogSize) / 2);
    // Must come before the first fill, or Close would put back part of the dialog itself.
    GetImage(v.x, v.y, long{v.x} + DialogSize, long{v.y} + DialogSize, DialogBackground);
    FilledBox(v.x, v.y, DialogSize, DialogSize, LightGray);
    RaisedBevel(v.x, v.y, DialogSize, DialogSize);
    TitleBar(At(v.x, 2), At(v.y, 2), DialogSize - 4, Blue, White, "Otevřít návrh"_cp);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(Black);
    OutTextXY(long{v.x} + 15, long{v.y} + 30, "Zvolte soubor s návrhem:"_cp);
    FilledBox(At(v.x, 14), At(v.y, 59), 122, 92, Black);
    // Both start enabled to match the false flags in ListView; the first UpdateScrollLooks then
    // hatches "<", since top is 1.
    DrawScrollButton(v, 60, "<", false);
    DrawScrollButton(v, 130, ">", false);
    DefaultButton(At(v.x, 20), At(v.y, 165), ButtonWidth, "Otevři"_cp);
    PushButton(At(v.x, 110), At(v.y, 165), ButtonWidth, "Nic"_cp);

    v.files = names;
    // Selecting entry 1 below needs at least one file, so an empty list ends here.
    if (v.files.empty()) {
        ShowMouse(false);
        MessageBox("Chyba"_cp, "Na disku není uložen žádný soubor s návrhem."_cp);
        return Close(v, 110, false);
    }
    DrawList(v);
    Select(v, 1);
    ShowMouse(true);

    for (;;) {
        const int key = KeyPressed() ? ReadKey() : -1;
        UpdateScrollLooks(v);
        if (key == KeyEnter) break;
        if (key == KeyEsc) return Close(v, 110, false);
        // LastPressIn tests the position of the latest press, however old, so passes without a
        // counted press must not reach the tests below.
        if (PressCount(LeftButton) == 0) continue;
        if (LastPressIn(At(v.x, 15), At(v.y, 60), 120, 90, LeftButton)) ClickInList(v);
        else if (Clicked(v, 155, 60, 20) && v.top > 1) Scroll(v, 60, -1);
        else if (Clicked(v, 155, 130, 20) && LastVisible(v) < Count(v)) Scroll(v, 130, +1);
        else if (Clicked(v, 20, 165, ButtonWidth)) break;
        else if (Clicked(v, 110, 165, ButtonWidth)) return Close(v, 110, false);
    }
    baseName = v.files[static_cast<std::size_t>(v.selected - 1)];
    return Close(v, 20, true);
}

}  // namespace zar

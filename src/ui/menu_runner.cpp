#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "platform/keyboard.h"
#include "render/icons.h"
#include "ui/backgrounds.h"
#include "ui/menu_item.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {
namespace {

struct ScreenRect {
    uint16_t x, y, w, h;
};

ScreenRect On(uint16_t x, uint16_t y, const MenuRect& r) {
    return {static_cast<uint16_t>(x + r.x), static_cast<uint16_t>(y + r.y), r.w, r.h};
}

bool Available(const MenuItem& item, int n) { return item.available == nullptr || item.available(n); }

void DrawItems(uint16_t x, uint16_t y, const MenuTable& menu) {
    for (const MenuItem& item : menu.items) {
        DrawIcon(static_cast<uint16_t>(x + item.iconX), static_cast<uint16_t>(y + item.iconY), item.icon);
        SetColor(Black);
        OutTextXY(long{x} + item.labelX, long{y} + item.labelY, item.label);
        if (item.underline.x2 != 0)
            Line(long{x} + item.underline.x1, long{y} + item.underline.y, long{x} + item.underline.x2,
                 long{y} + item.underline.y);
        if (item.hatch.w != 0 && !Available(item, menu.n)) {
            ScreenRect h = On(x, y, item.hatch);
            Hatch(h.x, h.y, h.w, h.h, 3, LightGray);
            SetColor(Black);
        }
    }
}

// Kept on the screen: a menu that would run over the right or bottom edge is moved in
// to end at it. The screen under it is saved first.
void OpenMenu(uint16_t& x, uint16_t& y, const MenuTable& menu) {
    if (x + menu.w > Extents.MaxX) x = static_cast<uint16_t>(Extents.MaxX - menu.w);
    if (y + menu.h > Extents.MaxY) y = static_cast<uint16_t>(Extents.MaxY - menu.h);
    GetImage(x, y, long{x} + menu.w, long{y} + menu.h, MenuBackground);
    FilledBox(x, y, menu.w, menu.h, LightGray);
    SetColor(Black);
    SetTextStyle(SmallFont, HorizDir, 4);
    DrawItems(x, y, menu);
    if (menu.decorate != nullptr) menu.decorate(x, y, menu.n);
    RaisedBevel(x, y, menu.w, menu.h);
}

// The chosen item shows sunken for a moment, then the screen under the menu comes back.
int Choose(uint16_t x, uint16_t y, const MenuItem& item) {
    ScreenRect r = On(x, y, item.rect);
    ShowMouse(false);
    SunkenBevel(r.x, r.y, r.w, r.h);
    Delay(100);
    PutImage(x, y, MenuBackground, CopyPut);
    return item.code;
}

// Raises the item while the pointer stays on it; true when a left press in it chose
// it. A press can arrive together with a jump of the pointer (a scripted click does
// that): counted while this item is raised, it is kept for the end of the pass.
bool HoldRaised(ScreenRect r, bool& pressPending) {
    ShowMouse(false);
    RaisedBevel(r.x, r.y, r.w, r.h);
    ShowMouse(true);
    do {
        if (PressCount(LeftButton) > 0 || pressPending) {
            if (LastPressIn(r.x, r.y, r.w, r.h, LeftButton)) return true;
            pressPending = true;
        }
    } while (MouseIn(r.x, r.y, r.w, r.h));
    ShowMouse(false);
    OutlineBox(r.x, r.y, r.w, r.h, LightGray);
    ShowMouse(true);
    return false;
}

// The available item the last left press fell on, if any.
const MenuItem* PressedItem(uint16_t x, uint16_t y, const MenuTable& menu) {
    for (const MenuItem& item : menu.items) {
        ScreenRect r = On(x, y, item.rect);
        if (Available(item, menu.n) && LastPressIn(r.x, r.y, r.w, r.h, LeftButton)) return &item;
    }
    return nullptr;
}

}  // namespace

int RunMenu(uint16_t x, uint16_t y, const MenuTable& menu) {
    // Only left presses made while the menu is open may choose.
    uint16_t px, py;
    LastPress(LeftButton, px, py);
    if (menu.waitForRelease)
        while (!NoButtonDown()) {
        }
    OpenMenu(x, y, menu);
    ShowMouse(true);
    for (;;) {
        bool pressPending = false;
        for (const MenuItem& item : menu.items) {
            if (!Available(item, menu.n)) continue;
            ScreenRect r = On(x, y, item.rect);
            if (MouseIn(r.x, r.y, r.w, r.h) && HoldRaised(r, pressPending)) return Choose(x, y, item);
        }
        if (pressPending || PressCount(LeftButton) > 0) {
            // A press that arrived with the pointer's move, after the items were looked
            // at, still chooses the item it fell on.
            if (const MenuItem* item = PressedItem(x, y, menu)) return Choose(x, y, *item);
            break;
        }
        if (PressCount(RightButton) > 0) break;
    }
    ShowMouse(false);
    PutImage(x, y, MenuBackground, CopyPut);
    return 0;
}

}  // namespace zar

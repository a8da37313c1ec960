#pragma once
// The rows of the pop-up menus and the one loop that runs them. Positions are offsets
// from the menu's top-left corner, so a table holds wherever the menu is placed.
#include <cstdint>
#include <span>
#include <string_view>

namespace zar {

struct MenuRect {
    uint8_t x = 0, y = 0, w = 0, h = 0;  // w = 0: none
};

// The Alt shortcut letter of a main menu label: a line from x1 to x2 on row y; none
// when x2 is 0.
struct MenuUnderline {
    uint8_t x1 = 0, x2 = 0, y = 0;
};

struct MenuItem {
    int icon = 0;
    uint8_t iconX = 0, iconY = 0;
    std::string_view label;
    uint8_t labelX = 0, labelY = 0;
    MenuRect rect;  // raised under the pointer, chosen by a left click in it
    int code = 0;
    // Asked when the menu is drawn and on every pass; nullptr means always.
    bool (*available)(int n) = nullptr;
    // Drawn over the item when it is unavailable; w = 0 draws nothing (the door menu
    // hatches its two opening items together from the second).
    MenuRect hatch;
    MenuUnderline underline;
};

constexpr MenuItem Item(int icon, uint8_t iconX, uint8_t iconY, std::string_view label, uint8_t labelX, uint8_t labelY,
                        MenuRect rect, int code, bool (*available)(int) = nullptr, MenuRect hatch = {},
                        MenuUnderline underline = {}) {
    return {icon, iconX, iconY, label, labelX, labelY, rect, code, available, hatch, underline};
}

struct MenuTable {
    uint16_t w = 0, h = 0;
    std::span<const MenuItem> items;
    int n = 0;  // the item the menu is about, passed to availability and decoration
    // Separators and information lines, drawn after the items.
    void (*decorate)(uint16_t x, uint16_t y, int n) = nullptr;
    bool waitForRelease = false;
};

// Places, draws and polls the menu; returns the chosen item's code or 0.
int RunMenu(uint16_t x, uint16_t y, const MenuTable& menu);

}  // namespace zar

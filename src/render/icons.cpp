/*
 * Builds the icon table from the drawn pictures while compiling, and puts icons on the screen
 * pixel by pixel. The pictures, the names and IconIndex are matched by position alone, so a new
 * icon must take the same place in all three.
 */
#include "render/icons.h"

#include "gfx/graphics.h"
#include "render/icon_art.h"

namespace zar {

namespace {

// A throw reached while compiling is an error, so a stray character, even a lowercase 'a', stops
// the build. 'E' gives 14.
consteval uint8_t PixelColour(char ch) {
    if (ch == '.') return Transparent;
    if (ch >= '0' && ch <= '9') return static_cast<uint8_t>(ch - '0');
    if (ch >= 'A' && ch <= 'F') return static_cast<uint8_t>(ch - 'A' + 10);
    throw "icon pictures use only 0-9, A-F and '.'";
}

// The pictures are drawn row by row for the eye; the icons are kept column by column.
consteval Icon ToColumnOrder(const IconPicture& picture) {
    Icon icon{};
    for (std::size_t r = 0; r < 16; ++r) {
        if (picture[r].size() != 16) throw "every icon row has 16 pixels";
        // The character in row 2, column 5 lands at 5 * 16 + 2 = 82.
        for (std::size_t c = 0; c < 16; ++c) icon[c * 16 + r] = PixelColour(picture[r][c]);
    }
    return icon;
}

consteval std::array<Icon, IconCount> BuildTable() {
    std::array<Icon, IconCount> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = ToColumnOrder(IconArt[i]);
    return table;
}

constexpr std::array<Icon, IconCount> Table = BuildTable();

// A name too few still compiles and leaves a null pointer at the end.
constexpr const char* Names[IconCount] = {
    "IconCancel", "IconCopy", "IconMeasure", "IconDelete", "IconMenu", "IconMenuActive",
    "IconQuit", "IconOpen", "IconSave", "IconHelp", "IconNewRoom", "IconNewFurniture",
    "IconDoor", "IconDoorOpenFirst", "IconDoorOpenSecond", "IconWindow", "IconRename",
    "IconLift", "IconPutDown", "IconLock", "IconUnlock", "IconPrint",
};

}  // namespace

const std::array<Icon, IconCount>& IconTable = Table;

const char* IconName(int index) {
    return index >= 0 && index < IconCount ? Names[index] : "";
}

void DrawIcon(uint16_t x, uint16_t y, const Icon& icon) {
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            uint8_t b = icon[static_cast<std::size_t>(c * 16 + r)];
            if (b < Transparent) PutPixel(long{x} + c, long{y} + r, b);
        }
}

}  // namespace zar

#pragma once
// The help page: a fixed page of instructions in two columns, with icons set into the
// blank runs of the lines that name a menu item or a toolbar icon. The help command
// (editor/help_command.h) shows it with its "Zpět" button until that is clicked.
#include <cstdint>
#include <span>
#include <string_view>

namespace zar {

struct HelpLine {
    uint16_t y;
    std::string_view text;
};

struct HelpIconPlace {
    int icon;
    uint16_t x, y;
};

// One column of the body: its lines at x, and the icons drawn over their gaps.
struct HelpColumn {
    uint16_t x;
    std::span<const HelpLine> lines;
    std::span<const HelpIconPlace> icons;
};

const HelpColumn& HelpLeftColumn();
const HelpColumn& HelpRightColumn();

// Where the page leaves room for its button, 20 high.
inline constexpr uint16_t HelpBackX = 500, HelpBackY = 450, HelpBackWidth = 70;

// Draws the page but for its button; the caller has cleared the screen and hidden the
// cursor.
void DrawHelpPage();

// The help in short, for a page that shows it beside the screen: each key and mouse
// action with what it does. UTF-8, for the program never draws it.
struct HelpLegendLine {
    std::string_view keys, meaning;
};
std::span<const HelpLegendLine> HelpLegend();

}  // namespace zar

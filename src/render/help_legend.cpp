#include "render/help_page.h"

namespace zar {
namespace {

// The mouse as the help page tells it, then the keys of the event loop, undo and redo,
// and those of the dialogs.
constexpr HelpLegendLine Legend[] = {
    {"pravé tlačítko", "menu podlahy, stěny, objektu, dveří, okna"},
    {"levé tlačítko", "táhne objekt; ikony nápovědy, měření a menu"},
    {"pravé při tažení", "otočí objekt"},
    {"Esc při tažení", "smaže objekt"},
    {"F1", "nápověda"},
    {"F10", "menu"},
    {"Alt+N", "nová místnost"},
    {"Alt+O", "otevřít návrh"},
    {"Alt+U", "uložit"},
    {"Alt+J", "uložit jako"},
    {"Alt+T", "tisknout (obrázek PCX)"},
    {"Alt+M", "měření"},
    {"Alt+K", "konec"},
    {"Ctrl+Z, Ctrl+Y", "zpět, znovu"},
    {"Tab, Enter, Esc, Backspace", "v okně další pole, potvrdit, zrušit, smazat znak"},
};

}  // namespace

std::span<const HelpLegendLine> HelpLegend() { return Legend; }

}  // namespace zar

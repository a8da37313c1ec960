#include "ui/boxes.h"

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "platform/keyboard.h"
#include "ui/backgrounds.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {
namespace {

constexpr uint16_t BoxHeight = 100;
constexpr uint16_t ButtonWidth = 60;
constexpr uint16_t ButtonRow = 65;  // below the box's top

struct BoxFrame {
    uint16_t x = 0, y = 0, w = 0;
};

void DiscardPendingKeys() {
    while (KeyPressed()) ReadKey();
}

// The width follows the character counts, not the drawn widths: the title's 8 pixels
// per character only when it is the longer of the two.
uint16_t BoxWidth(std::string_view title, std::string_view text, uint16_t least) {
    auto w = static_cast<uint16_t>(title.size() > text.size() ? 8 * title.size() + 20 : 7 * text.size() + 20);
    return w < least ? least : w;
}

// The longest title whose box still fits the buffer that saves the screen under it.
constexpr std::size_t LongestTitle = 47;

// Saves the covered area and draws the face, the title bar and the text.
BoxFrame OpenBox(std::string_view title, std::string_view text, uint16_t least, uint8_t barColour) {
    DiscardPendingKeys();
    title = title.substr(0, LongestTitle);
    text = text.substr(0, BoxTextLimit);
    BoxFrame box;
    box.w = BoxWidth(title, text, least);
    box.x = static_cast<uint16_t>(static_cast<uint16_t>(Extents.MaxX - box.w) / 2);
    box.y = static_cast<uint16_t>(static_cast<uint16_t>(Extents.MaxY - BoxHeight) / 2);
    GetImage(box.x, box.y, long{box.x} + box.w, long{box.y} + BoxHeight, BoxBackground);
    FilledBox(box.x, box.y, box.w, BoxHeight, LightGray);
    RaisedBevel(box.x, box.y, box.w, BoxHeight);
    TitleBar(static_cast<uint16_t>(box.x + 2), static_cast<uint16_t>(box.y + 2), static_cast<uint16_t>(box.w - 4),
             barColour, White, title);
    SetColor(Black);
    SetTextStyle(SmallFont, HorizDir, 4);
    OutTextXY(long{box.x} + 16, long{box.y} + 30, text);
    return box;
}

// The chosen button is shown pressed for a moment, whether it was clicked or keyed.
void CloseBox(const BoxFrame& box, uint16_t buttonX) {
    ShowMouse(false);
    PressedLook(buttonX, static_cast<uint16_t>(box.y + ButtonRow), ButtonWidth);
    Delay(100);
    PutImage(box.x, box.y, BoxBackground, CopyPut);
}

bool ClickedButton(uint16_t x, const BoxFrame& box) {
    return LastPressIn(x, static_cast<uint16_t>(box.y + ButtonRow), ButtonWidth, 20, LeftButton);
}

}  // namespace

void MessageBox(std::string_view title, std::string_view text) {
    BoxFrame box = OpenBox(title, text, 120, Red);
    auto bx = static_cast<uint16_t>(box.x + box.w / 2 - ButtonWidth / 2);
    DefaultButton(bx, static_cast<uint16_t>(box.y + ButtonRow), ButtonWidth, "OK"_cp);
    ShowMouse(true);
    for (;;) {
        if (KeyPressed()) {
            uint8_t code = ReadKey();
            if (code == KeyEnter || code == KeyEsc) break;
        }
        if (PressCount(LeftButton) > 0 && ClickedButton(bx, box)) break;
    }
    CloseBox(box, bx);
}

bool YesNoBox(std::string_view title, std::string_view text) {
    BoxFrame box = OpenBox(title, text, 170, Green);
    auto yesX = static_cast<uint16_t>(box.x + 20);
    auto noX = static_cast<uint16_t>(box.x + box.w - 80);
    auto by = static_cast<uint16_t>(box.y + ButtonRow);
    DefaultButton(yesX, by, ButtonWidth, "~Ano"_cp);
    PushButton(noX, by, ButtonWidth, "~Ne"_cp);
    ShowMouse(true);
    int answer = -1;
    while (answer < 0) {
        // Alt+A and Alt+N arrive as their leading 0 and their scan code; the box acts on
        // the scan code alone and ignores the 0 like any other code.
        if (KeyPressed()) {
            uint8_t code = ReadKey();
            if (code == KeyEnter || code == LetterScanCode('a')) answer = 1;
            else if (code == KeyEsc || code == LetterScanCode('n')) answer = 0;
            if (answer >= 0) break;
        }
        if (PressCount(LeftButton) > 0) {
            if (ClickedButton(yesX, box)) answer = 1;
            else if (ClickedButton(noX, box)) answer = 0;
        }
    }
    CloseBox(box, answer == 1 ? yesX : noX);
    return answer == 1;
}

}  // namespace zar

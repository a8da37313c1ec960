/*
 * Composes the controls from filled boxes, single lines and one routine that draws four edges in
 * two colours. The two button functions draw their own rims, then share ButtonFace and
 * ButtonCaption, in that order because the face would cover the text. PressedLook redraws just the
 * bevel with its colours swapped, leaving the caption where it was. The current colour and text
 * style are set along the way and not put back, so callers must set their own before drawing.
 */
#include "ui/widgets.h"

#include "gfx/graphics.h"

namespace zar {

// Rectangles are closed: (x, y, w, h) covers w + 1 by h + 1 pixels. Arguments arrive as
// 16-bit values; sums are formed in long so that the screen clips, not the arithmetic.

// The four edges in the order every bevel and outline uses: left up, top right,
// right down, bottom left. The order decides the colour of the shared corners.
static void FourEdges(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t lit, uint8_t shaded) {
    long x2 = long{x} + w, y2 = long{y} + h;
    SetColor(lit);
    Line(x, y2, x, y);
    Line(x, y, x2, y);
    // Drawn last, the shaded lines own the top right and bottom left corners; in a raised bevel
    // both end DarkGray.
    SetColor(shaded);
    Line(x2, y, x2, y2);
    Line(x2, y2, x, y2);
}

void RaisedBevel(uint16_t x, uint16_t y, uint16_t w, uint16_t h) { FourEdges(x, y, w, h, White, DarkGray); }
void SunkenBevel(uint16_t x, uint16_t y, uint16_t w, uint16_t h) { FourEdges(x, y, w, h, DarkGray, White); }
void OutlineBox(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t colour) { FourEdges(x, y, w, h, colour, colour); }

// The first "~" marks the hot key: "~Ok" is drawn as "Ok" with the O underlined. The caption must
// not be wider than w, because the 16-bit difference used for centring would wrap.
void ButtonCaption(uint16_t x, uint16_t y, uint16_t w, std::string_view caption) {
    SetColor(Black);
    // Set before measuring, since TextWidth depends on the style in force.
    SetTextStyle(SmallFont, HorizDir, 5);
    std::string text(caption);
    std::size_t tilde = text.find('~');
    int prefixWidth = 0, hotWidth = 0;
    if (tilde != std::string::npos) {
        text.erase(tilde, 1);
        // With the tilde erased, its old index is that of the hot letter; a tilde at the very end
        // gives an empty letter, which substr allows.
        prefixWidth = TextWidth(std::string_view(text).substr(0, tilde));
        hotWidth = TextWidth(std::string_view(text).substr(tilde, 1));
    }
    // Unsigned 16-bit, as the layout of every box was worked out with.
    auto offset = static_cast<uint16_t>(static_cast<uint16_t>(w - TextWidth(text)) / 2);
    // A text 20 wide on a button 80 wide starts 30 pixels in.
    auto left = static_cast<uint16_t>(x + offset);
    BoldText(left, static_cast<uint16_t>(y + 1), text);
    if (tilde != std::string::npos)
        Line(long{left} + prefixWidth - 1, long{y} + 16, long{left} + prefixWidth + hotWidth - 2, long{y} + 16);
}

// The grey face shared by both kinds of button.
static void ButtonFace(uint16_t x, uint16_t y, uint16_t w) {
    FilledBox(static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y + 1), static_cast<uint16_t>(w - 2), 18, LightGray);
    RaisedBevel(static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y + 1), static_cast<uint16_t>(w - 2), 18);
}

// The rim lines stop one pixel short of the corners, which keep the background and make the button
// look rounded.
void PushButton(uint16_t x, uint16_t y, uint16_t w, std::string_view caption) {
    long r = long{x} + w, b = long{y} + 20;
    SetColor(Black);
    Line(long{x} + 1, y, r - 1, y);
    Line(long{x} + 1, b, r - 1, b);
    Line(x, long{y} + 1, x, b - 1);
    Line(r, long{y} + 1, r, b - 1);
    ButtonFace(x, y, w);
    ButtonCaption(x, y, w, caption);
}

// The second rim lies one pixel outside the given rectangle, so the button needs a free pixel on
// each side: it spans x - 1 to x + w + 1 and y - 1 to y + 21.
void DefaultButton(uint16_t x, uint16_t y, uint16_t w, std::string_view caption) {
    long l = x, t = y, r = long{x} + w;
    SetColor(Black);
    Line(l + 1, t - 1, r - 1, t - 1);
    Line(l, t, r, t);
    Line(l + 1, t + 21, r - 1, t + 21);
    Line(l, t + 20, r, t + 20);
    Line(l - 1, t + 1, l - 1, t + 19);
    Line(l, t, l, t + 20);
    Line(r + 1, t + 1, r + 1, t + 19);
    Line(r, t, r, t + 20);
    ButtonFace(x, y, w);
    ButtonCaption(x, y, w, caption);
}

void PressedLook(uint16_t x, uint16_t y, uint16_t w) {
    SunkenBevel(static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y + 1), static_cast<uint16_t>(w - 2), 18);
}

void Panel(uint16_t x, uint16_t y, uint16_t w, uint16_t h, bool groove, bool closeBox) {
    FilledBox(x, y, w, h, LightGray);
    OutlineBox(x, y, w, h, Black);
    if (groove) {
        OutlineBox(static_cast<uint16_t>(x + 4), static_cast<uint16_t>(y + 4), static_cast<uint16_t>(w - 8),
                   static_cast<uint16_t>(h - 8), Black);
        long l = x, t = y, r = long{x} + w, b = long{y} + h;
        SetColor(White);
        Line(l + 1, b - 1, l + 1, t + 1);
        Line(l + 1, t + 1, r - 1, t + 1);
        // These two lines repaint the right and bottom of the inner outline in White, leaving its
        // left and top Black, which gives the groove its depth.
        Line(r - 4, t + 4, r - 4, b - 4);
        Line(r - 4, b - 4, l + 4, b - 4);
        // Moves the origin to the groove so that the close box below sits inside it.
        x = static_cast<uint16_t>(x + 4);
        y = static_cast<uint16_t>(y + 4);
    }
    if (closeBox) {
        FilledBox(static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y + 1), 14, 14, LightGray);
        RaisedBevel(static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y + 1), 14, 14);
        long l = x, t = y;
        SetColor(Black);
        // Each diagonal is drawn twice, one pixel apart, to thicken the cross.
        Line(l + 5, t + 4, l + 11, t + 10);
        Line(l + 5, t + 5, l + 11, t + 11);
        Line(l + 5, t + 10, l + 11, t + 4);
        Line(l + 5, t + 11, l + 11, t + 5);
    }
}

void TitleBar(uint16_t x, uint16_t y, uint16_t w, uint8_t barColour, uint8_t textColour, std::string_view title) {
    FilledBox(static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y + 1), static_cast<uint16_t>(w - 2), 14, barColour);
    SetColor(textColour);
    SetTextStyle(SmallFont, HorizDir, 5);
    auto offset = static_cast<uint16_t>(static_cast<uint16_t>((w - 2) - TextWidth(title)) / 2);
    BoldText(static_cast<uint16_t>(x + 1 + offset), static_cast<uint16_t>(y - 1), title);
}

// Draws 45-degree lines in three groups: those running the full height, those cut off by the
// bottom edge and those cut off by the right edge. It needs w >= h and a step other than 0. A 16
// by 16 area with step 3 gets one full diagonal and five shorter ones on either side.
void Hatch(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t step, uint8_t colour) {
    long l = x, t = y, r = long{x} + w, b = long{y} + h;
    int d = w - h;
    SetColor(colour);
    for (int i = 0; i <= d; ++i)
        if (i % step == 0) Line(l + i, t, l + i + h, b);
    for (int j = 1; j <= h; ++j)
        if (j % step == 0) Line(l, t + j, l + h - j, b);
    for (int j = 1; j <= h; ++j)
        if (j % step == 0) Line(l + d + j, t, r, b - j);
}

}  // namespace zar

// The text field: what each configuration accepts, where characters go, the caret.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/cp852.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "support/pixels.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using test::Count;
using test::SameScreen;

class TextFieldTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGraphicsState();
        ClearDevice();
        SetTextStyle(SmallFont, HorizDir, 5);
    }
    static void Type(TextField& f, std::string_view text) {
        for (char ch : text) TypeIntoField(f, static_cast<uint8_t>(ch));
    }
};

TEST_F(TextFieldTest, ThreeConfigurations) {
    struct Case {
        FieldKind kind;
        uint16_t width;
        uint8_t capacity;
        int accepted;
    } cases[] = {
        {FieldKind::Number, 70, 4, 10},
        {FieldKind::FileName, 160, 8, 63},
        {FieldKind::ItemName, 160, 20, 94},
    };
    for (const Case& c : cases) {
        TextField f = MakeTextField(c.kind, 309, 214);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.capacity, c.capacity);
        EXPECT_EQ(f.left, 309);
        EXPECT_EQ(f.top, 214);
        int n = 0;
        for (int code = 0; code < 256; ++code) {
            n += FieldAccepts(c.kind, static_cast<uint8_t>(code));
            EXPECT_EQ(f.accepted[code], FieldAccepts(c.kind, static_cast<uint8_t>(code)));
        }
        EXPECT_EQ(n, c.accepted);
    }
}

TEST_F(TextFieldTest, WhichCharactersEachFieldTakes) {
    struct Case {
        std::string_view chars;
        bool number, fileName, itemName;
    } cases[] = {
        {"0123456789", true, true, true},
        {"AZaz_", false, true, true},
        {" ", false, false, true},
        {"ěščřžýáíéóúůťďňĚŠČŘŽÝÁÍÉÚŤĎŇĽľ"_cp, false, false, true},
        {"ŮÓ.-,+"_cp, false, false, false},
        {"\x01\x08\x09\x0d\x1b\x7f\xff", false, false, false},
    };
    for (const Case& c : cases)
        for (char ch : c.chars) {
            auto code = static_cast<uint8_t>(ch);
            EXPECT_EQ(FieldAccepts(FieldKind::Number, code), c.number) << int(code);
            EXPECT_EQ(FieldAccepts(FieldKind::FileName, code), c.fileName) << int(code);
            EXPECT_EQ(FieldAccepts(FieldKind::ItemName, code), c.itemName) << int(code);
        }
}

TEST_F(TextFieldTest, DrawGivesABlackRimAndAWhiteFace) {
    TextField f = MakeTextField(FieldKind::Number, 309, 214);
    DrawTextField(f);
    EXPECT_EQ(Count(309, 214, 379, 234, Black) + Count(309, 214, 379, 234, White), 71 * 21);
    EXPECT_EQ(Count(310, 215, 378, 233, White), 69 * 19);
    EXPECT_EQ(GetPixel(309, 214), Black);
    EXPECT_EQ(GetPixel(379, 234), Black);
    EXPECT_EQ(GetPixel(380, 234), Black);
}

TEST_F(TextFieldTest, BeginPutsTheCaretTwoPixelsIn) {
    TextField f = MakeTextField(FieldKind::FileName, 239, 229);
    Type(f, "ab");
    f.caretVisible = true;
    BeginTextField(f);
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.caretX, 241);
    EXPECT_FALSE(f.caretVisible);
}

TEST_F(TextFieldTest, TypedCharactersAdvanceByTheirWidthAndStopAtCapacity) {
    TextField f = MakeTextField(FieldKind::Number, 309, 214);
    DrawTextField(f);
    Type(f, "0a45-0");
    Type(f, "7");
    EXPECT_EQ(f.count, 4);
    EXPECT_EQ(FieldText(f), "0450");
    EXPECT_EQ(FieldNumber(f), 450);
    long x = 311;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.slots[i].x, x) << i;
        x += TextWidth(std::string_view(reinterpret_cast<const char*>(&f.slots[i].ch), 1));
    }
    EXPECT_EQ(f.caretX, x);
    EXPECT_EQ(GetColor(), Black);
}

TEST_F(TextFieldTest, TypingDrawsTheCharacterAtTheCaretInTheStyleInForce) {
    TextField f = MakeTextField(FieldKind::ItemName, 239, 229);
    DrawTextField(f);
    Framebuffer blank = Screen();
    Type(f, "Ž"_cp);
    Framebuffer typed = Screen();
    // The same glyph drawn by hand at (left + 2, top).
    std::memcpy(Screen().pixels, blank.pixels, sizeof blank.pixels);
    SetColor(Black);
    OutTextXY(241, 229, "Ž"_cp);
    EXPECT_TRUE(SameScreen(typed, Screen()));
}

TEST_F(TextFieldTest, TwentyCharactersFillANameField) {
    TextField f = MakeTextField(FieldKind::ItemName, 239, 229);
    Type(f, "Skříň v kuchyni 1234"_cp);
    Type(f, "X");
    EXPECT_EQ(f.count, 20);
    EXPECT_EQ(FieldText(f), std::string("Skříň v kuchyni 1234"_cp));
}

TEST_F(TextFieldTest, BackspaceErasesAtTheStoredPosition) {
    TextField f = MakeTextField(FieldKind::FileName, 239, 229);
    DrawTextField(f);
    Type(f, "W");
    // A change of style between characters: Backspace goes back to where each one was
    // really drawn, not to a recomputed position.
    SetTextStyle(DefaultFont, HorizDir, 1);
    Type(f, "Mi");
    uint16_t second = f.slots[1].x, third = f.slots[2].x;
    EXPECT_EQ(second, 241 + FontTextWidth(SmallFont, 5, "W"));
    EXPECT_EQ(third, second + 8);
    SetTextStyle(SmallFont, HorizDir, 4);
    BackspaceField(f);
    EXPECT_EQ(f.caretX, third);
    EXPECT_EQ(Count(third, 231, third + 8, 247, White), 9 * 17);
    BackspaceField(f);
    EXPECT_EQ(f.caretX, second);
    EXPECT_EQ(FieldText(f), "W");
    EXPECT_EQ(Count(second, 231, second + 8, 247, White), 9 * 17);
    BackspaceField(f);
    BackspaceField(f);
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.caretX, 241);
    // The erase box is 8 wide and 16 high, from two below the rim's top.
    EXPECT_EQ(Count(241, 231, 249, 247, White), 9 * 17);
    EXPECT_EQ(GetPixel(241, 229), Black);
    EXPECT_EQ(GetPixel(241, 249), Black);
}

TEST_F(TextFieldTest, CaretIsTwoBlueLinesThatBlinkAndHide) {
    TextField f = MakeTextField(FieldKind::Number, 309, 214);
    DrawTextField(f);
    Type(f, "12");
    const long cx = f.caretX;
    BlinkCaret(f);
    EXPECT_TRUE(f.caretVisible);
    EXPECT_EQ(Count(cx, 216, cx + 1, 230, Blue), 2 * 15);
    EXPECT_EQ(Count(0, 0, ScreenWidth - 1, ScreenHeight - 1, Blue), 2 * 15);
    EXPECT_NE(GetPixel(cx, 215), Blue);
    EXPECT_NE(GetPixel(cx, 231), Blue);
    BlinkCaret(f);
    EXPECT_FALSE(f.caretVisible);
    EXPECT_EQ(Count(cx, 216, cx + 1, 230, White), 2 * 15);
    BlinkCaret(f);
    HideCaret(f);
    EXPECT_FALSE(f.caretVisible);
    EXPECT_EQ(Count(cx, 216, cx + 1, 230, White), 2 * 15);
    // Hiding a hidden caret draws nothing.
    FilledBox(cx, 216, 1, 14, Red);
    HideCaret(f);
    EXPECT_EQ(Count(cx, 216, cx + 1, 230, Red), 2 * 15);
}

}  // namespace
}  // namespace zar

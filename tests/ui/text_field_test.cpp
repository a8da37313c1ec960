// The text field: what each configuration accepts, where characters go, the caret.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "gfx/cp852.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "support/pixels.h"
#include "ui/text_field.h"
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
    // Backspace clears the face from the slot on: the rim stays.
    EXPECT_EQ(Count(241, 231, 249, 247, White), 9 * 17);
    EXPECT_EQ(GetPixel(241, 229), Black);
    EXPECT_EQ(GetPixel(241, 249), Black);
}

// Where the dialogs put their fields, on their grey face.
struct FieldPlace {
    FieldKind kind;
    uint16_t left, top;
};
constexpr FieldPlace DialogFields[] = {
    {FieldKind::Number, 309, 214},
    {FieldKind::FileName, 239, 229},
    {FieldKind::ItemName, 239, 229},
};

// The widest character the field takes at the style in force.
uint8_t WidestAccepted(FieldKind kind) {
    uint8_t widest = 0;
    int width = -1;
    for (int c = 1; c < 256; ++c) {
        auto code = static_cast<uint8_t>(c);
        std::string_view one(reinterpret_cast<const char*>(&code), 1);
        if (FieldAccepts(kind, code) && TextWidth(one) > width) {
            width = TextWidth(one);
            widest = code;
        }
    }
    return widest;
}

bool SameScreen(const Framebuffer& a) { return std::memcmp(a.pixels, Screen().pixels, sizeof a.pixels) == 0; }

// Changed pixels outside the rectangle (both corners included).
int ChangesOutside(const Framebuffer& before, long x1, long y1, long x2, long y2) {
    int n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            if ((x < x1 || x > x2 || y < y1 || y > y2) && before.pixels[y][x] != Screen().pixels[y][x]) ++n;
    return n;
}

// Every character each field takes, typed as the last one after the widest ones: it
// stays within the field's rim, and Backspace gives back the field as it was.
TEST_F(TextFieldTest, EveryAcceptedCharacterAtCapacityStaysInsideAndBackspaceRestoresTheField) {
    for (const FieldPlace& place : DialogFields) {
        FilledBox(0, 0, ScreenWidth - 1, ScreenHeight - 1, LightGray);
        TextField f = MakeTextField(place.kind, place.left, place.top);
        DrawTextField(f);
        const uint8_t widest = WidestAccepted(place.kind);
        for (int i = 1; i < f.capacity; ++i) TypeIntoField(f, widest);
        ASSERT_EQ(f.count, f.capacity - 1);
        const Framebuffer before = Screen();
        for (int c = 0; c < 256; ++c) {
            auto code = static_cast<uint8_t>(c);
            if (!FieldAccepts(place.kind, code)) continue;
            TypeIntoField(f, code);
            ASSERT_EQ(f.count, f.capacity) << "code " << c;
            EXPECT_EQ(ChangesOutside(before, f.left, f.top, f.left + f.width, f.top + 20), 0) << "code " << c;
            EXPECT_LE(f.caretX, f.left + f.width + 2) << "code " << c;
            BackspaceField(f);
            EXPECT_TRUE(SameScreen(before)) << "code " << c;
        }
    }
}

// Twenty characters of 8 pixels, the widest a name can have, end at left + 162 as the
// layout gives them, inside the dialog.
TEST_F(TextFieldTest, TwentyOfTheWidestNameCharactersEndAtLeftPlus162) {
    TextField f = MakeTextField(FieldKind::ItemName, 239, 229);
    DrawTextField(f);
    for (const char* widest : {"W", "m", "\xD4" /* ď */, "\xA6" /* Ž */}) {
        BeginTextField(f);
        for (int i = 0; i < 20; ++i) Type(f, widest);
        EXPECT_EQ(f.count, 20) << widest;
        EXPECT_EQ(f.caretX, 239 + 162) << widest;
    }
}

// In a larger style the field fills up before its capacity: nothing is drawn past its rim.
TEST_F(TextFieldTest, ACharacterThatWouldEndPastTheRimIsRefused) {
    for (int size : {6, 7, 10}) {
        SetTextStyle(SmallFont, HorizDir, size);
        FilledBox(0, 0, ScreenWidth - 1, ScreenHeight - 1, LightGray);
        TextField f = MakeTextField(FieldKind::ItemName, 239, 229);
        DrawTextField(f);
        const Framebuffer before = Screen();
        for (int i = 0; i < 20; ++i) Type(f, "W");
        EXPECT_LT(f.count, 20) << size;
        EXPECT_GT(f.count, 0) << size;
        EXPECT_LE(f.caretX, 239 + 162) << size;
        EXPECT_GT(f.caretX + TextWidth("W"), 239 + 162) << "one more would fit, size " << size;
        EXPECT_EQ(ChangesOutside(before, 0, 0, 239 + 160, ScreenHeight - 1), 0) << size;
        Type(f, "i");  // a narrower one that fits still goes in
        EXPECT_LE(f.caretX, 239 + 162) << size;
    }
}

// Wherever the next character would go, up to left + 162 after twenty of the widest
// letters, the caret draws only on the field's white face, shown or hidden: on the rim
// or the dialog beside it, hiding would leave a white trace.
TEST_F(TextFieldTest, CaretDrawsOnlyOnTheFace) {
    FilledBox(0, 0, ScreenWidth - 1, ScreenHeight - 1, LightGray);
    TextField f = MakeTextField(FieldKind::ItemName, 239, 229);
    DrawTextField(f);
    const long faceRight = 239 + 159;
    for (long x = 239 + 2; x <= 239 + 162; ++x) {
        SCOPED_TRACE(testing::Message() << "caret at left + " << x - 239);
        f.caretX = static_cast<uint16_t>(x);
        const Framebuffer before = Screen();
        BlinkCaret(f);
        EXPECT_EQ(ChangesOutside(before, 239 + 1, 231, faceRight, 245), 0);
        EXPECT_EQ(Count(x, 231, x + 1, 245, Blue), 15 * static_cast<int>(std::clamp(faceRight + 1 - x, 0L, 2L)));
        BlinkCaret(f);
        EXPECT_TRUE(SameScreen(before));
    }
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

// Message and yes/no boxes: size and place, answers by key and click, the pressed look
// and the screen put back as it was.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "modal_fixture.h"
#include "platform/keyboard.h"
#include "script/headless_session.h"
#include "support/reference_image.h"
#include "ui/boxes.h"
#include "ui/mouse.h"

namespace zar {
namespace {

using namespace test;

// Quick input, and time left after it for the 100 ms pressed look.
std::string Input(const std::string& script) { return "pace 50\n" + script + "\nwait 200"; }

// The top row of every box, as the height is fixed at 100: (479 - 100) / 2 = 189.
constexpr long BoxY = 189;

// The first and last column drawn on; both stay -1 when the row is black throughout.
struct Extent {
    long left = -1, right = -1;
};

// The box on a black screen: its top edge is the only thing drawn on row 189.
Extent BoxExtent() {
    Extent e;
    for (long x = 0; x < ScreenWidth; ++x)
        if (GetPixel(x, BoxY) != Black) {
            if (e.left < 0) e.left = x;
            e.right = x;
        }
    return e;
}

// The cases cover each branch of the width rule: 25 characters of text give 7 * 25 + 20 = 195,
// while 9 give only 83 and are raised to the least width of a question, 170. The longest, with 51
// characters, reaches 377.
TEST(BoxLayout, WidthFollowsTheCharacterCountsAndTheBoxIsCentred) {
    struct Case {
        bool question;
        std::string_view title, text;
        long w;
    } cases[] = {
        {false, "Chyba"_cp, "Soubor nelze uložit."_cp, 160},
        {false, "Chyba"_cp, "Chyba"_cp, 120},                     // equal counts: the text rule, then the least width
        {false, "Abcdefghijklmnopqrstu"_cp, "Abcdefghijklmnopqrst"_cp, 8 * 21 + 20},  // title one longer
        {false, "Abcdefghijklmnopqrst"_cp, "Abcdefghijklmnopqrst"_cp, 7 * 20 + 20},   // equal: text rule
        {true, "Potvrzení"_cp, "Vytvořit novou místnost ?"_cp, 7 * 25 + 20},
        {true, "Potvrzení"_cp, "Opravdu ?"_cp, 170},
        {true, "Potvrzení"_cp, "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp, 377},
    };
    for (const Case& c : cases) {
        HeadlessSession session;
        // No input is scripted, so the box is still waiting for its answer and its pixels can be
        // read afterwards.
        EXPECT_TRUE(StillOpen([&] {
            if (c.question) YesNoBox(c.title, c.text);
            else MessageBox(c.title, c.text);
        }));
        Extent e = BoxExtent();
        // Both edge columns belong to the box, so it covers w + 1 pixels and the difference is w
        // itself.
        EXPECT_EQ(e.right - e.left, c.w) << Cp852ToUtf8(c.text);
        EXPECT_EQ(e.left, (639 - c.w) / 2) << Cp852ToUtf8(c.text);
        // Lit at the top left and dark at the bottom right is the raised bevel; the two corners
        // also pin the height, with the row below them still black.
        EXPECT_EQ(GetPixel(e.left, BoxY), White);
        EXPECT_EQ(GetPixel(e.right, BoxY + 100), DarkGray);
        EXPECT_EQ(GetPixel(e.left, BoxY + 101), Black) << "100 high";
        // The title bar is set in by 2 pixels, so 3 in from the edge is inside it. Its colour
        // lasts to row 17, and row 18 is already the box's grey face.
        EXPECT_EQ(GetPixel(e.left + 3, BoxY + 3), c.question ? Green : Red);
        EXPECT_EQ(GetPixel(e.right - 3, BoxY + 17), c.question ? Green : Red);
        EXPECT_EQ(GetPixel(e.left + 2, BoxY + 18), LightGray);
    }
}

TEST(BoxLayout, MessageButtonSitsInTheMiddleWithItsDoubleRim) {
    HeadlessSession session;
    EXPECT_TRUE(StillOpen([] { MessageBox("Chyba"_cp, "Soubor nelze uložit."_cp); }));
    // The text's 20 characters make the box 160 wide, with its left edge at 239; the 60-wide
    // button starts at 160 / 2 - 30 = 50 from there.
    const long bx = 239 + 50, by = BoxY + 65;
    // A default button has a second black rim one pixel outside its own, and the corners of that
    // outer rim are left out.
    EXPECT_EQ(GetPixel(bx + 1, by - 1), Black);   // outer top
    EXPECT_EQ(GetPixel(bx - 1, by + 1), Black);   // outer left
    EXPECT_EQ(GetPixel(bx + 61, by + 19), Black); // outer right
    EXPECT_EQ(GetPixel(bx, by), Black);
    EXPECT_EQ(GetPixel(bx - 1, by - 1), LightGray) << "corners stay";
    EXPECT_EQ(GetPixel(bx + 1, by + 1), White);    // the raised face
    EXPECT_EQ(GetPixel(bx + 59, by + 19), DarkGray);
    // Two pixels out on either side the box's face shows again, so the rim is no thicker than
    // that.
    EXPECT_EQ(GetPixel(bx - 2, by + 10), LightGray);
    EXPECT_EQ(GetPixel(bx + 62, by + 10), LightGray);
}

TEST(BoxLayout, QuestionButtonsAreAnoLeftAndNeAtTheRight) {
    HeadlessSession session;
    EXPECT_TRUE(StillOpen([] { YesNoBox("Potvrzení"_cp, "Opravdu ?"_cp); }));
    // A question of 170 starts at 469 / 2 = 234. "Ano" stands 20 in from the left and "Ne" begins
    // 80 before the right edge, at 170 - 80 = 90.
    const long x = (639 - 170) / 2, by = BoxY + 65;
    EXPECT_EQ(GetPixel(x + 20, by - 1), LightGray);  // default button: corner left alone
    EXPECT_EQ(GetPixel(x + 21, by - 1), Black);
    EXPECT_EQ(GetPixel(x + 19, by + 1), Black);
    const long noX = x + 90;
    EXPECT_EQ(GetPixel(noX, by), LightGray) << "push button corners are cut";
    EXPECT_EQ(GetPixel(noX + 1, by), Black);
    EXPECT_EQ(GetPixel(noX, by + 1), Black);
    EXPECT_EQ(GetPixel(noX + 60, by + 19), Black);
    // One pixel above the button is still the box's grey: without the outer rim, Enter is seen to
    // belong to "Ano".
    EXPECT_EQ(GetPixel(noX + 1, by - 1), LightGray) << "a single rim";
    EXPECT_EQ(GetPixel(noX + 1, by + 1), White);
}

struct Answer {
    const char* script;
    bool yes;
};

// Between them the cases cover keys that answer yes, keys that answer no, and input that must be
// passed over until a real answer comes. "type a1" gives no, which shows that a plain letter a is
// not taken for Alt+A.
TEST(YesNoBoxInput, KeysAndClicksAnswer) {
    const long x = (639 - 170) / 2, by = BoxY + 65;
    // The clicks land on the outermost pixels of the buttons, the top left of "Ano" and the bottom
    // right of "Ne" (90 + 60 = 150), so both edges must count as inside.
    const std::string yesCorner = "click left " + std::to_string(x + 20) + " " + std::to_string(by);
    const std::string noCorner = "click left " + std::to_string(x + 150) + " " + std::to_string(by + 20);
    // The click cases keep pointers into the two strings above, which must stay alive and
    // unchanged while the table is used.
    const Answer cases[] = {
        {"key enter", true},
        {"key code 30", true},
        {"key alt+a", true},
        {"key esc", false},
        {"key 1", false},
        {"key alt+n", false},
        {"type xyz0\nkey enter", true},  // other codes, the 0 included, are ignored
        {"type a1", false},              // read in order, one per pass
        {yesCorner.c_str(), true},
        {noCorner.c_str(), false},
        {"click left 100 100\nclick right 300 200\nkey 1", false},
    };
    for (const Answer& c : cases) {
        HeadlessSession session(Input(c.script));
        // Starts as the wrong answer, so a box that ends without giving one fails the comparison
        // below.
        bool answer = !c.yes;
        EXPECT_FALSE(StillOpen([&] { answer = YesNoBox("Potvrzení"_cp, "Opravdu ?"_cp); })) << c.script;
        EXPECT_EQ(answer, c.yes) << c.script;
        EXPECT_FALSE(CursorShown);
    }
}

// Both pushed keys would mean yes. The scripted 1 arrives only once the box is open, so the answer
// no proves that the earlier keys were thrown away and not just read late.
TEST(YesNoBoxInput, KeysTypedBeforeTheBoxNeverAnswerIt) {
    HeadlessSession session(Input("key 1"));
    PushKey(13);
    PushKey(30);
    EXPECT_FALSE(YesNoBox("Potvrzení"_cp, "Opravdu ?"_cp));
    EXPECT_FALSE(KeyPressed());
}

TEST(MessageBoxInput, OnlyEnterEscOrTheButtonClose) {
    // The button covers x from 239 + 50 = 289 to 349 and y from 254 to 274; the two clicks hit its
    // opposite corners.
    const char* closing[] = {"key enter", "key esc", "click left 289 254", "click left 349 274", "type ab \nkey esc"};
    for (const char* script : closing) {
        HeadlessSession session(Input(script));
        EXPECT_FALSE(StillOpen([] { MessageBox("Chyba"_cp, "Soubor nelze uložit."_cp); })) << script;
    }
    // The left clicks miss the button by a single column, at 288 and 350. The keys 1 and 30 answer
    // a question but mean nothing to a message.
    const char* ignored[] = {"key 1", "key code 30", "click left 288 254", "click left 350 274", "click right 300 260",
                             "key space"};
    for (const char* script : ignored) {
        HeadlessSession session(Input(script));
        EXPECT_TRUE(StillOpen([] { MessageBox("Chyba"_cp, "Soubor nelze uložit."_cp); })) << script;
    }
    // The script only waits, so nothing but the two pushed keys could close the box; either would
    // do so if it were kept.
    HeadlessSession session("pace 50\nwait 300");
    PushKey(13);
    PushKey(27);
    EXPECT_TRUE(StillOpen([] { MessageBox("Chyba"_cp, "Soubor nelze uložit."_cp); })) << "pending keys discarded";
}

// The box acts on left presses only. It must not use up the right ones, so both are still there to
// be counted after it has closed.
TEST(MessageBoxInput, RightPressesAreLeftForTheNextLoop) {
    HeadlessSession session(Input("click right 300 200\nwait 100\nclick right 310 200\nkey enter"));
    MessageBox("Chyba"_cp, "Soubor nelze uložit."_cp);
    EXPECT_EQ(PressCount(RightButton), 2);
}

TEST(BoxClose, ThePressedButtonShowsForAHundredMillisecondsAlsoAfterAKey) {
    struct Case {
        const char* script;
        bool question;
        long buttonX;  // of the button that must look pressed
    } cases[] = {
        {"key enter", false, 239 + 50},
        {"key enter", true, 234 + 20},
        {"key 1", true, 234 + 90},
        {"click left 330 260", true, 234 + 90},
    };
    for (const Case& c : cases) {
        // The picture is taken 60 ms after the answer, within the 100 ms the button stays pressed;
        // a much longer pace would miss that state.
        HeadlessSession session(std::string("pace 50\n") + c.script + "\npace 60\nsnap pressed\nwait 1000", SnapOptions());
        uint64_t start = 0;
        if (c.question) YesNoBox("Potvrzení"_cp, "Opravdu ?"_cp);
        else MessageBox("Chyba"_cp, "Soubor nelze uložit."_cp);
        EXPECT_GE(session.Now() - start, 150u) << "answered at 50, then 100 ms pressed";
        Pixels shot = ReadSnap("pressed");
        // A pressed button has the raised one's colours the other way round: dark at the top left,
        // white at the bottom right. The grey pixel one step further in shows that the dark edge
        // is a single pixel wide.
        EXPECT_EQ(At(shot, c.buttonX + 1, BoxY + 66), DarkGray) << c.script;
        EXPECT_EQ(At(shot, c.buttonX + 59, BoxY + 84), White) << c.script;
        EXPECT_EQ(At(shot, c.buttonX + 2, BoxY + 67), LightGray) << c.script;
    }
}

// The clicks fit these wider boxes. The question is 377 wide and starts at 131, with "Ano" from
// 151 to 211 and "Ne" from 428 to 488. The message, 328 wide from 155, has its button at 289
// again.
TEST(BoxClose, TheScreenUnderTheBoxComesBackExactly) {
    struct Case {
        bool question;
        const char* script;
    } cases[] = {
        {false, "key enter"}, {false, "key esc"}, {false, "click left 300 260"},
        {true, "key enter"},  {true, "key 1"},    {true, "click left 160 260"}, {true, "click left 450 270"},
    };
    for (const Case& c : cases) {
        HeadlessSession session(Input(c.script));
        // On a plain ground, a row or column that was not restored could go unseen.
        PaintPattern();
        Pixels before = CopyScreen();
        if (c.question) YesNoBox("Potvrzení"_cp, "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp);
        else MessageBox("Chyba"_cp, "Na disku není uložen žádný soubor s návrhem."_cp);
        EXPECT_TRUE(CopyScreen() == before) << c.script;
    }
}

// A name read from the disk can make a text longer than any of the program's own: the
// box keeps to the width its screen-save buffer holds and still restores the screen.
TEST(BoxClose, OverlongTextsAreCutSoTheScreenStillComesBack) {
    const std::string name(200, 'n');
    for (bool question : {false, true}) {
        HeadlessSession session(Input("snap open\nkey enter"), SnapOptions());
        PaintPattern();
        Pixels before = CopyScreen();
        // The text comes to 22 + 200 + 4 = 226 characters, which uncut would ask for 7 * 226 + 20
        // = 1602 pixels, far more than the screen is wide.
        std::string text = std::string("Návrh byl uložen jako "_cp) + name + ".PCX";
        std::string title(100, 'T');
        if (question) YesNoBox(title, text);
        else MessageBox(title, text);
        EXPECT_TRUE(CopyScreen() == before) << question;
        // 54 characters of text: a box 398 wide, centred, its lit corner at x = 120.
        Pixels open = ReadSnap("open");
        // The cut width follows the text rule, 7 * 54 + 20 = 398, and (639 - 398) / 2 gives 120.
        EXPECT_EQ(At(open, 120, 189), White) << question;
        EXPECT_EQ(At(open, 120 + 398, 189 + 100), DarkGray) << question;
    }
}

// Each box has a block of its own, so the first session has ended before the second begins. The
// pattern behind the boxes is part of the kept pictures, so a change to PaintPattern alters both
// references too.
TEST(BoxPictures, MessageAndQuestionAsKept) {
    {
        HeadlessSession session;
        PaintPattern();
        EXPECT_TRUE(StillOpen([] { MessageBox("Chyba"_cp, "Rozměry místnosti musí být větší než 0."_cp); }));
        EXPECT_TRUE(MatchesReference("ui/message-box"));
    }
    {
        HeadlessSession session;
        PaintPattern();
        EXPECT_TRUE(StillOpen([] { YesNoBox("Potvzení"_cp, "Opravdu chcete skončit ?"_cp); }));
        EXPECT_TRUE(MatchesReference("ui/yes-no-box"));
    }
}

}  // namespace
}  // namespace zar

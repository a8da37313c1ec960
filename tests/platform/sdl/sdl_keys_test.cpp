// What the window makes of key presses and typed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_keys.h"

namespace zar {
namespace {

std::vector<uint8_t> BytesOf(const KeyMeaning& m) { return {m.bytes, m.bytes + m.count}; }

TEST(SdlKeys, KeysThatTypeNoTextGiveTheirCodes) {
    struct Case { SDL_Scancode key; uint16_t mod; std::vector<uint8_t> bytes; bool dropText; };
    const Case cases[] = {
        {SDL_SCANCODE_RETURN, KMOD_NONE, {13}, false},    {SDL_SCANCODE_KP_ENTER, KMOD_NONE, {13}, false},
        {SDL_SCANCODE_ESCAPE, KMOD_NONE, {27}, false},    {SDL_SCANCODE_TAB, KMOD_NONE, {9}, false},
        {SDL_SCANCODE_BACKSPACE, KMOD_NONE, {8}, false},  {SDL_SCANCODE_RETURN, KMOD_LALT, {13}, false},
        {SDL_SCANCODE_F1, KMOD_NONE, {0, 59}, false},     {SDL_SCANCODE_F5, KMOD_NONE, {0, 63}, false},
        {SDL_SCANCODE_F10, KMOD_NONE, {0, 68}, false},    {SDL_SCANCODE_F10, KMOD_LSHIFT, {0, 68}, false},
        // Alt+letter: the PC scan code of the key's position, and no text.
        {SDL_SCANCODE_A, KMOD_LALT, {0, 30}, true},       {SDL_SCANCODE_N, KMOD_LALT, {0, 49}, true},
        {SDL_SCANCODE_K, KMOD_LALT, {0, 37}, true},       {SDL_SCANCODE_Q, KMOD_RALT, {0, 16}, true},
        {SDL_SCANCODE_M, KMOD_LALT, {0, 50}, true},       {SDL_SCANCODE_Z, KMOD_LALT | KMOD_LSHIFT, {0, 44}, true},
        {SDL_SCANCODE_P, KMOD_LALT | KMOD_CAPS, {0, 25}, true},
        // Ctrl+letter: the control code of the key's position, A 1 to Z 26, and no text.
        {SDL_SCANCODE_A, KMOD_LCTRL, {1}, true},          {SDL_SCANCODE_Z, KMOD_LCTRL, {26}, true},
        {SDL_SCANCODE_Y, KMOD_RCTRL, {25}, true},         {SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_LSHIFT, {26}, true},
        {SDL_SCANCODE_M, KMOD_LCTRL, {13}, true},         {SDL_SCANCODE_Y, KMOD_LCTRL | KMOD_CAPS, {25}, true},
        // Keys other than letters are the same with Ctrl as without.
        {SDL_SCANCODE_RETURN, KMOD_LCTRL, {13}, false},   {SDL_SCANCODE_F1, KMOD_LCTRL, {0, 59}, false},
        {SDL_SCANCODE_1, KMOD_LCTRL, {}, false},          {SDL_SCANCODE_LCTRL, KMOD_LCTRL, {}, false},
        // Letters without Alt or Ctrl come as text; AltGr, also as Ctrl with Alt, types text too.
        {SDL_SCANCODE_A, KMOD_NONE, {}, false},           {SDL_SCANCODE_A, KMOD_LSHIFT, {}, false},
        {SDL_SCANCODE_V, KMOD_LCTRL | KMOD_LALT, {}, false}, {SDL_SCANCODE_V, KMOD_MODE, {}, false},
        {SDL_SCANCODE_V, KMOD_RALT | KMOD_MODE, {}, false}, {SDL_SCANCODE_1, KMOD_LALT, {}, false},
        {SDL_SCANCODE_Z, KMOD_RCTRL | KMOD_RALT, {}, false}, {SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_MODE, {}, false},
        {SDL_SCANCODE_F12, KMOD_NONE, {}, false},         {SDL_SCANCODE_LALT, KMOD_LALT, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.key) + std::string(" mod ") + std::to_string(c.mod));
        KeyMeaning m = TranslateKeyDown(c.key, c.mod, false);
        EXPECT_EQ(m.kind, c.bytes.empty() ? KeyMeaning::Nothing : KeyMeaning::Bytes);
        EXPECT_EQ(BytesOf(m), c.bytes);
        EXPECT_EQ(m.dropText, c.dropText);
    }
}

TEST(SdlKeys, CtrlFollowsTheLetterOnTheKeyAltItsPlace) {
    // A Czech QWERTZ layout: the key in the US Y place is marked Z.
    EXPECT_EQ(BytesOf(TranslateKeyDown(SDL_SCANCODE_Y, KMOD_LCTRL, false, SDLK_z)), std::vector<uint8_t>{26});
    EXPECT_EQ(BytesOf(TranslateKeyDown(SDL_SCANCODE_Z, KMOD_LCTRL, false, SDLK_y)), std::vector<uint8_t>{25});
    EXPECT_EQ(BytesOf(TranslateKeyDown(SDL_SCANCODE_Y, KMOD_LALT, false, SDLK_z)), (std::vector<uint8_t>{0, 21}));
    // A layout with no Latin letter on the key: its US place.
    EXPECT_EQ(BytesOf(TranslateKeyDown(SDL_SCANCODE_Z, KMOD_LCTRL, false, SDLK_UNKNOWN)), std::vector<uint8_t>{26});
    // A letter the layout puts on a key that is no letter key in the US places.
    EXPECT_EQ(BytesOf(TranslateKeyDown(SDL_SCANCODE_SEMICOLON, KMOD_LCTRL, false, SDLK_z)), std::vector<uint8_t>{26});
}

TEST(SdlKeys, RepeatedKeysRepeatTheirCodes) {
    EXPECT_EQ(BytesOf(TranslateKeyDown(SDL_SCANCODE_BACKSPACE, KMOD_NONE, true)), std::vector<uint8_t>{8});
    EXPECT_EQ(BytesOf(TranslateKeyDown(SDL_SCANCODE_F1, KMOD_NONE, true)), (std::vector<uint8_t>{0, 59}));
}

TEST(SdlKeys, F11SwitchesFullScreenOncePerPressAndNeverReachesTheProgram) {
    KeyMeaning press = TranslateKeyDown(SDL_SCANCODE_F11, KMOD_NONE, false);
    EXPECT_EQ(press.kind, KeyMeaning::ToggleFullScreen);
    EXPECT_EQ(press.count, 0);
    KeyMeaning held = TranslateKeyDown(SDL_SCANCODE_F11, KMOD_NONE, true);
    EXPECT_EQ(held.kind, KeyMeaning::Nothing);
    EXPECT_EQ(held.count, 0);
}

TEST(SdlKeys, TypedTextBecomesCodePage852) {
    struct Case { const char* utf8; std::string bytes; };
    const Case cases[] = {
        {"a", "a"},
        {"Zb 9", "Zb 9"},
        {"č", "\x9f"},
        {"ěščřžýáíéúů", "\xd8\xe7\x9f\xfd\xa7\xec\xa0\xa1\x82\xa3\x85"},
        {"ŮÓ", "\xde\xe0"},
        {"€", ""},           // not in code page 852: dropped
        {"a€b", "ab"},
        {"\xF0\x9F\x98\x80", ""},
        {"\t\r", ""},        // control characters are no text
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(TranslateText(c.utf8), c.bytes);
    }
    EXPECT_EQ(TranslateText(nullptr), "");
}

}  // namespace
}  // namespace zar

// What the page makes of a key going down: the same codes as the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/web_keys.h"

namespace zar {
namespace {

std::vector<uint8_t> BytesOf(const WebKey& k) { return {k.bytes, k.bytes + k.count}; }

TEST(WebKeys, KeysGiveTheWindowsCodes) {
    struct Case { const char* code; const char* key; unsigned mod; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"Enter", "Enter", 0, {13}},          {"NumpadEnter", "Enter", 0, {13}},
        {"Escape", "Escape", 0, {27}},        {"Tab", "Tab", 0, {9}},
        {"Backspace", "Backspace", 0, {8}},   {"Enter", "Enter", WebAlt, {13}},
        {"F1", "F1", 0, {0, 59}},             {"F5", "F5", 0, {0, 63}},
        {"F10", "F10", 0, {0, 68}},           {"F10", "F10", WebCtrl, {0, 68}},
        {"F11", "F11", 0, {}},                {"F12", "F12", 0, {}},  // the browser's
        // Alt+letter: the PC scan code of the key's place, whatever the layout types there.
        {"KeyN", "n", WebAlt, {0, 49}},       {"KeyK", "k", WebAlt, {0, 37}},
        {"KeyY", "z", WebAlt, {0, 21}},       {"KeyQ", "Q", WebAlt, {0, 16}},
        {"Digit1", "1", WebAlt, {}},
        // Ctrl+letter: the control code of the letter marked on the key, A 1 to Z 26.
        {"KeyA", "a", WebCtrl, {1}},          {"KeyZ", "z", WebCtrl, {26}},
        {"KeyY", "y", WebCtrl, {25}},         {"KeyZ", "Z", WebCtrl, {26}},
        {"KeyY", "z", WebCtrl, {26}},         {"KeyZ", "y", WebCtrl, {25}},  // QWERTZ
        {"KeyZ", "я", WebCtrl, {26}},         // no Latin letter there: the place
        {"Semicolon", "z", WebCtrl, {26}},    {"Digit1", "1", WebCtrl, {}},
        {"ControlLeft", "Control", WebCtrl, {}},
        // AltGr, also as Ctrl with Alt, types its characters; Meta is the system's.
        {"KeyV", "@", WebAltGraph | WebCtrl | WebAlt, {'@'}}, {"KeyZ", "z", WebCtrl | WebAlt, {}},
        {"KeyZ", "z", WebMeta, {}},           {"KeyZ", "z", WebMeta | WebCtrl, {}},
        // Typed characters in code page 852; key names and what it lacks type nothing.
        {"KeyA", "a", 0, {'a'}},              {"KeyA", "A", 0, {'A'}},
        {"Space", " ", 0, {' '}},             {"Digit9", "9", 0, {'9'}},
        {"Digit4", "č", 0, {0x9f}},           {"Semicolon", "ů", 0, {0x85}},
        {"Semicolon", "Ů", 0, {0xde}},        {"Digit2", "ě", 0, {0xd8}},
        {"KeyE", "€", WebAltGraph, {}},       {"Quote", "Dead", 0, {}},
        {"ArrowLeft", "ArrowLeft", 0, {}},    {"ShiftLeft", "Shift", 0, {}},
        {"", "", 0, {}},                      {"KeyA", "ab", 0, {}},
        {"KeyA", "\xc4", 0, {}},              // broken UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key + " " + std::to_string(c.mod));
        EXPECT_EQ(BytesOf(TranslateWebKey(c.code, c.key, c.mod)), c.bytes);
    }
}

}  // namespace
}  // namespace zar

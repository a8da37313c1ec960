// What the page makes of a key going down: the window's codes for the keys the program
// acts on, nothing for the rest, which the browser keeps; and the README's two lists of
// them, which are this table's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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
        {"Backspace", "Backspace", 0, {8}},   {"Enter", "Enter", WebAltGraph | WebCtrl | WebAlt, {13}},
        {"F1", "F1", 0, {0, 59}},             {"F10", "F10", 0, {0, 68}},
        // Alt+letter: the PC scan code of the key's place, whatever the layout types there.
        {"KeyN", "n", WebAlt, {0, 49}},       {"KeyK", "k", WebAlt, {0, 37}},
        {"KeyA", "a", WebAlt, {0, 30}},       {"KeyM", "M", WebAlt, {0, 50}},
        {"KeyJ", "j", WebAlt, {0, 36}},       {"KeyU", "ů", WebAlt, {0, 22}},
        // Ctrl+letter: the control code of the letter marked on the key.
        {"KeyZ", "z", WebCtrl, {26}},         {"KeyY", "y", WebCtrl, {25}},
        {"KeyZ", "Z", WebCtrl, {26}},         {"KeyY", "z", WebCtrl, {26}},  // QWERTZ
        {"KeyZ", "y", WebCtrl, {25}},         {"KeyZ", "я", WebCtrl, {26}},  // no Latin letter: the place
        {"Semicolon", "z", WebCtrl, {26}},
        // AltGr, also as Ctrl with Alt, types its characters.
        {"KeyV", "@", WebAltGraph | WebCtrl | WebAlt, {'@'}},
        // Typed characters in code page 852; key names and what it lacks type nothing.
        {"KeyA", "a", 0, {'a'}},              {"KeyA", "A", 0, {'A'}},
        {"Space", " ", 0, {' '}},             {"Digit9", "9", 0, {'9'}},
        {"Digit4", "č", 0, {0x9f}},           {"Semicolon", "ů", 0, {0x85}},
        {"Semicolon", "Ů", 0, {0xde}},        {"Digit2", "ě", 0, {0xd8}},
        {"", "ř", 0, {0xfd}},                 // an on-screen keyboard's character, no key
        {"KeyE", "€", WebAltGraph, {}},       {"Quote", "Dead", 0, {}},
        {"ShiftLeft", "Shift", 0, {}},        {"ControlLeft", "Control", WebCtrl, {}},
        {"", "", 0, {}},                      {"KeyA", "ab", 0, {}},
        {"KeyA", "\xc4", 0, {}},              // broken UTF-8
        // What the program does not act on is the browser's.
        {"F5", "F5", 0, {}},                  {"F11", "F11", 0, {}},
        {"F10", "F10", WebCtrl, {}},          {"F1", "F1", WebAlt, {}},
        {"Enter", "Enter", WebAlt, {}},       {"Tab", "Tab", WebCtrl, {}},
        {"KeyQ", "q", WebAlt, {}},            {"KeyF", "f", WebAlt, {}},
        {"KeyP", "p", WebAlt, {}},            {"Digit1", "1", WebAlt, {}},
        {"KeyA", "a", WebCtrl, {}},           {"KeyR", "r", WebCtrl, {}},
        {"Digit1", "1", WebCtrl, {}},         {"KeyZ", "z", WebCtrl | WebAlt, {}},
        {"KeyZ", "z", WebMeta, {}},           {"KeyZ", "z", WebMeta | WebCtrl, {}},
        {"Enter", "Enter", WebMeta, {}},      {"F1", "F1", WebMeta, {}},
        {"ArrowLeft", "ArrowLeft", 0, {}},    {"PageDown", "PageDown", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key + " " + std::to_string(c.mod));
        EXPECT_EQ(BytesOf(TranslateWebKey(c.code, c.key, c.mod)), c.bytes);
    }
}

// A key as the README names it ("F5", "Ctrl+R", "Alt+Enter", "Home") as the DOM gives it
// on a US layout.
struct DomKey {
    std::string code, key;
    unsigned modifiers = 0;
};

DomKey Dom(std::string name) {
    DomKey k;
    for (auto [prefix, bit] : {std::pair{"Ctrl+", WebCtrl}, std::pair{"Alt+", WebAlt}})
        if (name.rfind(prefix, 0) == 0) {
            k.modifiers |= bit;
            name.erase(0, std::string(prefix).size());
        }
    if (name.size() == 1) {
        k.code = "Key" + name;
        k.key = std::string(1, static_cast<char>(name[0] - 'A' + 'a'));
    } else {
        k.code = k.key = name == "Esc" ? "Escape" : name;
    }
    return k;
}

TEST(WebKeys, EveryKeptKeyGivesCodesAndEveryBrowsersKeyNone) {
    for (const PageKey& kept : KeptKeys()) {
        if (kept.kind == PageKey::Typed) continue;
        const DomKey k = Dom(kept.name);
        EXPECT_GT(TranslateWebKey(k.code, k.key, k.modifiers).count, 0) << kept.name;
    }
    for (const char* name : BrowsersKeys()) {
        const DomKey k = Dom(name);
        EXPECT_EQ(TranslateWebKey(k.code, k.key, k.modifiers).count, 0) << name;
    }
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    return out;
}

TEST(WebKeys, TheReadmeListsBothSetsAsTheTableHasThem) {
    std::ifstream in(std::filesystem::path(ZAR_SOURCE_DIR) / "README.md");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> kept, browsers;
    for (const PageKey& k : KeptKeys()) kept.push_back(k.name);
    for (const char* name : BrowsersKeys()) browsers.push_back(name);
    EXPECT_NE(text.str().find("| kept from the browser | " + Joined(kept) + " |\n"), std::string::npos)
        << "the README's line: | kept from the browser | " << Joined(kept) << " |";
    EXPECT_NE(text.str().find("| the browser's, among others | " + Joined(browsers) + " |\n"), std::string::npos)
        << "the README's line: | the browser's, among others | " << Joined(browsers) << " |";
}

}  // namespace
}  // namespace zar

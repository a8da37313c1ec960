#include "platform/web/web_keys.h"

#include "gfx/cp852.h"
#include "platform/keyboard.h"

namespace zar {
namespace {

// What the program acts on: the event loop's function keys and Alt commands, the
// questions' Alt+A and Alt+N, undo and redo, and the keys of its dialogs and boxes.
// Alt+P, the plan on paper, does nothing in the page.
constexpr PageKey Kept[] = {
    {"F1", PageKey::Function, 1},
    {"F10", PageKey::Function, 10},
    {"Alt+N", PageKey::Alt, 'n'},
    {"Alt+O", PageKey::Alt, 'o'},
    {"Alt+U", PageKey::Alt, 'u'},
    {"Alt+J", PageKey::Alt, 'j'},
    {"Alt+T", PageKey::Alt, 't'},
    {"Alt+M", PageKey::Alt, 'm'},
    {"Alt+K", PageKey::Alt, 'k'},
    {"Alt+A", PageKey::Alt, 'a'},
    {"Ctrl+Z", PageKey::Ctrl, 'z'},
    {"Ctrl+Y", PageKey::Ctrl, 'y'},
    {"Esc", PageKey::Named, KeyEsc, "Escape"},
    {"Enter", PageKey::Named, KeyEnter, "Enter NumpadEnter"},
    {"Tab", PageKey::Named, KeyTab, "Tab"},
    {"Backspace", PageKey::Named, KeyBackspace, "Backspace"},
    {"the characters typed", PageKey::Typed, 0},
};

// Named as the README names them: "Ctrl+" and "Alt+" with a letter key or a key of the
// DOM's names.
constexpr const char* Browsers[] = {
    "F2",    "F3",    "F4",    "F5",     "F6",     "F7",     "F8",         "F9",    "F11",
    "F12",   "Ctrl+R", "Ctrl+L", "Ctrl+F", "Ctrl+D", "Ctrl+Enter", "Alt+F", "Alt+D", "Alt+E",
    "Alt+P", "Alt+Enter", "Home", "End",  "PageUp", "PageDown", "ArrowLeft",
};

WebKey Plain(int code) {
    WebKey k;
    k.bytes[0] = static_cast<uint8_t>(code);
    k.count = 1;
    return k;
}

WebKey Extended(uint8_t scan) {
    WebKey k;
    k.bytes[0] = ExtendedPrefix;
    k.bytes[1] = scan;
    k.count = 2;
    return k;
}

// The letter of a letter key's position ("KeyA" .. "KeyZ"), or 0.
char PositionLetter(std::string_view code) {
    if (code.size() != 4 || code.substr(0, 3) != "Key") return 0;
    char c = code[3];
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : 0;
}

// The Latin letter a key types in the active layout ("z", "Z"), or 0.
char MarkedLetter(std::string_view key) {
    if (key.size() != 1) return 0;
    char c = key[0];
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c >= 'a' && c <= 'z' ? c : 0;
}

// The function key's number ("F1" .. "F24"), or 0.
int FunctionKey(std::string_view code) {
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return 0;
    int n = 0;
    for (char c : code.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool HasCode(std::string_view codes, std::string_view code) {
    while (!codes.empty()) {
        const std::size_t blank = codes.find(' ');
        if (codes.substr(0, blank) == code) return true;
        if (blank == std::string_view::npos) break;
        codes.remove_prefix(blank + 1);
    }
    return false;
}

const PageKey* KeptOf(PageKey::Kind kind, int value) {
    for (const PageKey& k : Kept)
        if (k.kind == kind && k.value == value) return &k;
    return nullptr;
}

WebKey Meaning(const PageKey* k) {
    if (!k) return {};
    switch (k->kind) {
        case PageKey::Function: return Extended(static_cast<uint8_t>(ScanF1 + k->value - 1));
        case PageKey::Alt: return Extended(LetterScanCode(static_cast<char>(k->value)));
        case PageKey::Ctrl: return Plain(k->value - 'a' + 1);
        case PageKey::Named: return Plain(k->value);
        case PageKey::Typed: break;
    }
    return {};
}

}  // namespace

std::span<const PageKey> KeptKeys() { return Kept; }
std::span<const char* const> BrowsersKeys() { return Browsers; }

WebKey TranslateWebKey(std::string_view code, std::string_view key, unsigned modifiers) {
    // Shortcuts of the system stay the system's.
    if (modifiers & WebMeta) return {};
    const bool graph = modifiers & WebAltGraph;
    const bool alt = (modifiers & WebAlt) && !(modifiers & WebCtrl) && !graph;
    const bool ctrl = (modifiers & WebCtrl) && !(modifiers & WebAlt) && !graph;
    // Neither Ctrl nor Alt, or both as AltGr, which types its characters.
    const bool plain = !(modifiers & (WebAlt | WebCtrl)) || graph;

    for (const PageKey& k : Kept)
        if (k.kind == PageKey::Named && HasCode(k.codes, code)) return plain ? Meaning(&k) : WebKey{};
    if (const int f = FunctionKey(code)) return plain ? Meaning(KeptOf(PageKey::Function, f)) : WebKey{};
    // Alt+letter goes by the key's place, as PC scan codes do.
    if (const char letter = PositionLetter(code); letter && alt) return Meaning(KeptOf(PageKey::Alt, letter));
    // Ctrl+letter, the control code A 1 to Z 26, follows the letter marked on the key, as
    // the window does; where the layout puts no Latin letter there, the place counts.
    if (ctrl) {
        char letter = MarkedLetter(key);
        if (!letter) letter = PositionLetter(code);
        return letter ? Meaning(KeptOf(PageKey::Ctrl, letter)) : WebKey{};
    }
    if (!plain) return {};

    // A typed character is a `key` of exactly one code point; key names are longer.
    std::size_t i = 0;
    if (key.empty()) return {};
    char32_t cp = NextUtf8(key, i);
    if (i != key.size()) return {};
    int byte = UnicodeToCp852(cp);
    return byte >= 0 ? Plain(byte) : WebKey{};
}

}  // namespace zar

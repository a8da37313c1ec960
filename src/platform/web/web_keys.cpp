#include "platform/web/web_keys.h"

#include "gfx/cp852.h"
#include "platform/keyboard.h"

namespace zar {
namespace {

WebKey Plain(uint8_t code) {
    WebKey k;
    k.bytes[0] = code;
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

// The function key F1 .. F10 ("F1" .. "F10"), or 0.
int FunctionKey(std::string_view code) {
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return 0;
    int n = 0;
    for (char c : code.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 10 ? n : 0;
}

}  // namespace

WebKey TranslateWebKey(std::string_view code, std::string_view key, unsigned modifiers) {
    if (code == "Enter" || code == "NumpadEnter") return Plain(KeyEnter);
    if (code == "Escape") return Plain(KeyEsc);
    if (code == "Tab") return Plain(KeyTab);
    if (code == "Backspace") return Plain(KeyBackspace);
    if (int f = FunctionKey(code)) return Extended(static_cast<uint8_t>(ScanF1 + f - 1));
    // Shortcuts of the system stay the system's.
    if (modifiers & WebMeta) return {};

    const bool graph = modifiers & WebAltGraph;
    const bool alt = (modifiers & WebAlt) && !(modifiers & WebCtrl) && !graph;
    const bool ctrl = (modifiers & WebCtrl) && !(modifiers & WebAlt) && !graph;
    // Alt+letter goes by the key's place, as PC scan codes do.
    if (char letter = PositionLetter(code); letter && alt) return Extended(LetterScanCode(letter));
    // Ctrl+letter, the control code A 1 to Z 26, follows the letter marked on the key, as
    // the window does; where the layout puts no Latin letter there, the place counts.
    if (ctrl) {
        char letter = MarkedLetter(key);
        if (!letter) letter = PositionLetter(code);
        return letter ? Plain(static_cast<uint8_t>(letter - 'a' + 1)) : WebKey{};
    }
    // Anything else held with Ctrl or Alt types nothing; AltGr types its characters.
    if (((modifiers & (WebAlt | WebCtrl)) != 0) && !graph) return {};

    // A typed character is a `key` of exactly one code point; key names are longer.
    std::size_t i = 0;
    if (key.empty()) return {};
    char32_t cp = NextUtf8(key, i);
    if (i != key.size()) return {};
    int byte = UnicodeToCp852(cp);
    return byte >= 0 ? Plain(static_cast<uint8_t>(byte)) : WebKey{};
}

}  // namespace zar

#pragma once
// What a key going down in the page means to the program: the bytes of the PC keyboard
// buffer, the same the window gives. The page hands over the DOM event's `code` (the
// key's position, named after the US layout as PC scan codes are), its `key` (the
// character typed, or the key's name) and the modifiers held. Only the keys the program
// acts on are taken from the browser; every other key stays the browser's, so that the
// user can still reload, search or reach the address bar.
#include <cstdint>
#include <span>
#include <string_view>

namespace zar {

enum WebModifier : unsigned {
    WebAlt = 1,
    WebCtrl = 2,
    WebMeta = 4,
    WebAltGraph = 8,  // the key that types a layout's third characters; no Alt
};

struct WebKey {
    uint8_t bytes[2] = {};
    int count = 0;  // 0: the key means nothing to the program and stays the browser's
};

// One kind of key the page keeps from the browser.
struct PageKey {
    enum Kind { Named, Function, Alt, Ctrl, Typed };
    const char* name;  // as the README names it
    Kind kind;
    // Named: the byte it gives; Function: its number; Alt and Ctrl: the letter.
    int value;
    std::string_view codes = {};  // Named: the DOM codes of its keys, blank-separated
};

// Every key the page takes, in the order the README lists them.
std::span<const PageKey> KeptKeys();
// Keys the browser acts on and the page leaves to it, as the README names them: some of
// the many, the ones a user reaches for.
std::span<const char* const> BrowsersKeys();

WebKey TranslateWebKey(std::string_view code, std::string_view key, unsigned modifiers);

}  // namespace zar

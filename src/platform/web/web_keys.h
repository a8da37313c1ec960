#pragma once
// What a key going down in the page means to the program: the bytes of the PC keyboard
// buffer, the same the window gives. The page hands over the DOM event's `code` (the
// key's position, named after the US layout as PC scan codes are), its `key` (the
// character typed, or the key's name) and the modifiers held.
#include <cstdint>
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

WebKey TranslateWebKey(std::string_view code, std::string_view key, unsigned modifiers);

}  // namespace zar

/*
 * Converts text between UTF-8 and code page 852, and makes outside names fit to show. Utf8ToCp852
 * drops what the code page lacks, while the two Shown functions put a question mark instead. Both
 * of those rely on ValidUtf8, which judges the whole name before a character is converted.
 */
#include "gfx/cp852.h"

namespace zar {

std::string Utf8ToCp852(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        int b = UnicodeToCp852(NextUtf8(utf8, i));
        if (b >= 0) out.push_back(static_cast<char>(b));
    }
    return out;
}

namespace {

// Well-formed UTF-8 only: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing above U+10FFFF.
bool ValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t least;
        if (b < 0x80) extra = 0, least = 0;
        else if (b >= 0xC2 && b < 0xE0) extra = 1, least = 0x80;
        else if (b >= 0xE0 && b < 0xF0) extra = 2, least = 0x800;
        else if (b >= 0xF0 && b < 0xF5) extra = 3, least = 0x10000;
        else return false;
        // A sequence needs extra + 1 bytes: a two-byte lead in last place leaves 1 <= 1 and is
        // refused.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
        // Keeps the lead byte's payload: C5 99 gives 5, then 5 * 64 + 25 = 345, U+0159. ASCII
        // loses its bit 6 here, which does not affect the range test below.
        char32_t cp = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

std::string Utf8ToCp852Shown(std::string_view name) {
    if (!ValidUtf8(name)) return Utf8Shown(name);
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const int b = UnicodeToCp852(NextUtf8(name, i));
        out.push_back(b >= 0 ? static_cast<char>(b) : '?');
    }
    return out;
}

std::string Utf8Shown(std::string_view name) {
    const bool valid = ValidUtf8(name);
    std::string out;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        // One malformed sequence makes every byte from 0x80 up a question mark, including those of
        // well-formed characters.
        out.push_back(b < 0x20 || b == 0x7F || (b >= 0x80 && !valid) ? '?' : c);
    }
    return out;
}

std::string Cp852ToUtf8(std::string_view cp852) {
    std::string out;
    for (char c : cp852) {
        char32_t cp = Cp852ToUnicode(static_cast<uint8_t>(c));
        // Three bytes are enough, as the highest code point in the table is U+25A0. Byte 0xFD is
        // U+0159 and takes the two-byte branch, giving C5 99.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace zar

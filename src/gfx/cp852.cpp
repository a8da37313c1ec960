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

std::string Cp852ToUtf8(std::string_view cp852) {
    std::string out;
    for (char c : cp852) {
        char32_t cp = Cp852ToUnicode(static_cast<uint8_t>(c));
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

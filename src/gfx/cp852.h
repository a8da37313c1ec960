#pragma once
// Code page 852, the program's one text encoding: every text is held, compared, typed,
// stored and drawn as these bytes. Source files are UTF-8; the _cp literal converts a
// text at compile time ("Potvrzení"_cp), so the program's texts stay readable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zar {

// Unicode code points of the bytes 128-255.
inline constexpr char32_t Cp852High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A, 0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161, 0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

// The byte for a code point that code page 852 has, or -1. Control characters are not
// text and give -1 too.
constexpr int UnicodeToCp852(char32_t cp) {
    if (cp >= 0x20 && cp < 0x7F) return static_cast<int>(cp);
    for (int i = 0; i < 128; ++i)
        if (Cp852High[i] == cp) return 128 + i;
    return -1;
}

constexpr char32_t Cp852ToUnicode(uint8_t byte) { return byte < 128 ? char32_t{byte} : Cp852High[byte - 128]; }

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes give U+FFFD.
constexpr char32_t NextUtf8(std::string_view text, std::size_t& i) {
    auto b = static_cast<unsigned char>(text[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

// Converts UTF-8 to code page 852; characters it lacks are dropped.
std::string Utf8ToCp852(std::string_view utf8);
// For showing a name that comes from outside, such as a file name: every character
// becomes one byte, "?" where code page 852 lacks it. A name that is not UTF-8 keeps
// its printable ASCII bytes and shows "?" for each other byte.
std::string Utf8ToCp852Shown(std::string_view name);
// For a name from outside that the system shows (a window's title): the name itself
// when it is UTF-8, else its printable ASCII bytes with "?" for each other byte; a
// control character is a "?" either way.
std::string Utf8Shown(std::string_view name);
std::string Cp852ToUtf8(std::string_view cp852);

// A program text converted at compile time.
template <std::size_t N>
struct Cp852Literal {
    char bytes[N] = {};
    std::size_t length = 0;
    consteval Cp852Literal(const char (&utf8)[N]) {
        std::string_view in(utf8, N - 1);
        std::size_t i = 0;
        while (i < in.size()) {
            int b = UnicodeToCp852(NextUtf8(in, i));
            if (b < 0) throw "character missing from code page 852";
            bytes[length++] = static_cast<char>(b);
        }
    }
};

template <Cp852Literal L>
constexpr std::string_view operator""_cp() {
    return std::string_view(L.bytes, L.length);
}

}  // namespace zar

// Stroke data of the small font, drawn on its design grid (see font_glyphs.h).
#include "gfx/font_glyphs.h"

namespace zar {

// Advances are tuned so that the program's fixed layouts fit: labels on wall patches,
// menu items, the help page's lines within the screen with its icons set into their runs
// of blanks. Wider than 6 units, a glyph is drawn condensed at size 5.
const StrokeGlyph SmallGlyphs[] = {
    {0x01, 7, "1,4 4,4 5,5 5,9 4,10 1,10 0,9 0,5 1,4|2,6|4,6|1,8 2,9 3,9 4,8"},  // symbol 1
    {0x02, 7, "1,4 4,4|0,5 5,5|0,6 1,6|3,6|5,6|0,7 5,7|0,8 5,8|0,9 1,9|4,9 5,9|1,10 4,10"},  // symbol 2
    {0x03, 7, "2,10 0,7 0,5 1,4 2,5 3,4 4,5 4,7 2,10|1,5 1,7|3,5 3,7|2,6 2,8"},  // symbol 3
    {0x04, 7, "2,4 4,7 2,10 0,7 2,4|2,5 2,9|1,7 3,7"},  // symbol 4
    {0x05, 7, "2,4 2,5|0,7 1,7|3,7 4,7|1,6 3,6|2,6 2,11|1,11 3,11"},  // symbol 5
    {0x06, 7, "2,4 4,7 3,8 2,7 1,8 0,7 2,4|2,5 2,7|2,7 2,11|1,11 3,11"},  // symbol 6
    {0x07, 7, "1,7 2,7|1,8 2,8"},  // symbol 7
    {0x08, 7, "0,4 4,4|0,5 4,5|0,6 1,6|3,6 4,6|0,7 1,7|3,7 4,7|0,8 4,8|0,9 4,9"},  // symbol 8
    {0x09, 7, "1,5 3,5 4,6 4,8 3,9 1,9 0,8 0,6 1,5"},  // symbol 9
    {0x0a, 7, "0,3 5,3 5,11 0,11 0,3|2,5 3,5 4,6 4,8 3,9 2,9 1,8 1,6 2,5"},  // symbol 10
    {0x0b, 7, "1,7 3,7 4,8 4,10 3,11 1,11 0,10 0,8 1,7|3,7 5,5|3,5 5,5 5,7"},  // symbol 11
    {0x0c, 7, "1,3 3,3 4,4 4,6 3,7 1,7 0,6 0,4 1,3|2,7 2,11|0,9 4,9"},  // symbol 12
    {0x0d, 7, "1,11 0,10 1,9 2,10 1,11|2,10 2,4 4,5"},  // symbol 13
    {0x0e, 7, "0,11 1,10|1,10 1,5 5,4 5,10|5,10 4,11"},  // symbol 14
    {0x0f, 7, "2,5 2,9|0,7 4,7|0,5 4,9|0,9 4,5"},  // symbol 15
    {0x10, 7, "0,4 5,7 0,10 0,4|1,6 3,7 1,8"},  // symbol 16
    {0x11, 7, "5,4 0,7 5,10 5,4|4,6 2,7 4,8"},  // symbol 17
    {0x12, 7, "2,3 2,11|0,5 2,3 4,5|0,9 2,11 4,9"},  // symbol 18
    {0x13, 7, "0,3 0,8|0,11|2,3 2,8|2,11"},  // symbol 19
    {0x14, 7, "5,3 1,3 0,4 0,5 1,6 3,6|3,3 3,11|5,3 5,11"},  // symbol 20
    {0x15, 7, "3,3 1,3 0,4 3,7 3,8 2,9|1,5 0,6 0,7 3,10 2,11 0,11"},  // symbol 21
    {0x16, 7, "0,8 5,8|0,9 5,9|0,10 5,10"},  // symbol 22
    {0x17, 7, "2,3 2,11|0,5 2,3 4,5|0,9 2,11 4,9|0,12 4,12"},  // symbol 23
    {0x18, 7, "2,3 2,11|0,5 2,3 4,5"},  // symbol 24
    {0x19, 7, "2,3 2,11|0,9 2,11 4,9"},  // symbol 25
    {0x1a, 7, "0,7 5,7|3,5 5,7 3,9"},  // symbol 26
    {0x1b, 7, "0,7 5,7|2,5 0,7 2,9"},  // symbol 27
    {0x1c, 7, "0,6 0,10 5,10"},  // symbol 28
    {0x1d, 7, "0,7 5,7|2,5 0,7 2,9|3,5 5,7 3,9"},  // symbol 29
    {0x1e, 7, "0,10 5,10 3,5 2,5 0,10|1,9 4,9|2,7 3,7"},  // symbol 30
    {0x1f, 7, "0,5 5,5 3,10 2,10 0,5|1,6 4,6|2,8 3,8"},  // symbol 31
    {0x20, 6, ""},  // space
    {0x21, 2, "0,5 0,9|0,11"},  // '!'
    {0x22, 4, "0,5 0,6|2,5 2,6"},  // '"'
    {0x23, 7, "2,5 1,11|4,5 3,11|0,7 5,7|0,9 5,9"},  // '#'
    {0x24, 6, "4,6 3,5 1,5 0,6 0,7 1,8 3,8 4,9 4,10 3,11 1,11 0,10|2,4 2,12"},  // '$'
    {0x25, 7, "0,11 5,5|0,5 1,5 1,6 0,6 0,5|4,10 5,10 5,11 4,11 4,10"},  // '%'
    {0x26, 7, "5,11 1,7 1,6 2,5 3,6 3,7 0,9 0,10 1,11 3,11 5,9"},  // '&'
    {0x27, 2, "0,5 0,6"},  // "'"
    {0x28, 3, "1,4 0,6 0,10 1,12"},  // '('
    {0x29, 3, "0,4 1,6 1,10 0,12"},  // ')'
    {0x2a, 6, "2,6 2,10|0,7 4,9|0,9 4,7"},  // '*'
    {0x2b, 6, "0,9 4,9|2,7 2,11"},  // '+'
    {0x2c, 3, "1,10 1,11 0,12"},  // ','
    {0x2d, 4, "0,9 2,9"},  // '-'
    {0x2e, 2, "0,11"},  // '.'
    {0x2f, 5, "0,12 3,4"},  // '/'
    {0x30, 5, "1,5 2,5 3,6 3,10 2,11 1,11 0,10 0,6 1,5"},  // '0'
    {0x31, 4, "0.4,6.6 2,5 2,11"},  // '1', narrow so that a one-digit label fits its patch
    {0x32, 5, "0,6 1,5 2,5 3,6 3,7 0,10 0,11 3,11"},  // '2'
    {0x33, 5, "0,6 1,5 2,5 3,6 3,7 2,8 1,8|2,8 3,9 3,10 2,11 1,11 0,10"},  // '3'
    {0x34, 5, "2,11 2,5 0,8 0,9 3,9"},  // '4'
    {0x35, 5, "3,5 0,5 0,7 2,7 3,8 3,10 2,11 1,11 0,10"},  // '5'
    {0x36, 5, "3,5 1,5 0,6 0,10 1,11 2,11 3,10 3,9 2,8 0,8"},  // '6'
    {0x37, 5, "0,5 3,5 3,6 1,9 1,11"},  // '7'
    {0x38, 5, "1,5 2,5 3,6 3,7 2,8 1,8 0,9 0,10 1,11 2,11 3,10 3,9 2,8|1,8 0,7 0,6 1,5"},  // '8'
    {0x39, 5, "3,8 1,8 0,7 0,6 1,5 2,5 3,6 3,10 2,11 0,11"},  // '9'
    {0x3a, 2, "0,8|0,11"},  // ':'
    {0x3b, 3, "1,8|1,11 0,12"},  // ';'
    {0x3c, 5, "3,6 0,9 3,12"},  // '<'
    {0x3d, 5, "0,8 3,8|0,10 3,10"},  // '='
    {0x3e, 5, "0,6 3,9 0,12"},  // '>'
    {0x3f, 5, "0,6 1,5 2,5 3,6 3,7 2,8 1,9|1,11"},  // '?'
    {0x40, 8, "4,9 4,8 3,7 2,8 2,9 3,10 4,9 5,10 6,9 6,6 5,5 1,5 0,6 0,10 1,11 5,11"},  // '@'
    {0x41, 7, "0,11 0,8 1.75,5 3.25,5 5,8 5,11|0,9 5,9"},  // 'A'
    {0x42, 6, "0,11 0,5 3,5 4,6 4,7 3,8 0,8|3,8 4,9 4,10 3,11 0,11"},  // 'B'
    {0x43, 6, "4,6 3,5 1,5 0,6 0,10 1,11 3,11 4,10"},  // 'C'
    {0x44, 6, "0,5 0,11 3,11 4,10 4,6 3,5 0,5"},  // 'D'
    {0x45, 5, "3,5 0,5 0,11 3,11|0,8 2,8"},  // 'E'
    {0x46, 5, "3,5 0,5 0,11|0,8 2,8"},  // 'F'
    {0x47, 6, "4,6 3,5 1,5 0,6 0,10 1,11 3,11 4,10 4,8 2,8"},  // 'G'
    {0x48, 6, "0,5 0,11|4,5 4,11|0,8 4,8"},  // 'H'
    {0x49, 4, "0,5 1.8,5|1,5 1,11|0,11 1.8,11"},  // 'I'
    {0x4a, 5, "3,5 3,10 2,11 1,11 0,10"},  // 'J'
    {0x4b, 6, "0,5 0,11|4,5 1,8 4,11"},  // 'K'
    {0x4c, 5, "0,5 0,11 3,11"},  // 'L'
    {0x4d, 8, "0,11 0,5 3,9 6,5 6,11"},  // 'M'
    {0x4e, 6, "0,11 0,5 4,11 4,5"},  // 'N'
    {0x4f, 7, "1,5 4,5 5,6 5,10 4,11 1,11 0,10 0,6 1,5"},  // 'O'
    {0x50, 6, "0,11 0,5 3,5 4,6 4,7 3,8 0,8"},  // 'P'
    {0x51, 7, "1,5 4,5 5,6 5,10 4,11 1,11 0,10 0,6 1,5|3,9 5,12"},  // 'Q'
    {0x52, 6, "0,11 0,5 3,5 4,6 4,7 3,8 0,8|2,8 4,11"},  // 'R'
    {0x53, 6, "4,6 3,5 1,5 0,6 0,7 1,8 3,8 4,9 4,10 3,11 1,11 0,10"},  // 'S'
    {0x54, 6, "0,5 4.4,5|2.2,5 2.2,11"},  // 'T'
    {0x55, 6, "0,5 0,10 1,11 3,11 4,10 4,5"},  // 'U'
    {0x56, 7, "0,5 0,7 1.75,11 3.25,11 5,7 5,5"},  // 'V'
    {0x57, 9, "0,5 1,11 2,11 3,8 3.75,8 5,11 6,11 7,5"},  // 'W'
    {0x58, 6, "0,5 4,11|4,5 0,11"},  // 'X'
    {0x59, 6, "0,5 2.2,8 4.4,5|2.2,8 2.2,11"},  // 'Y'
    {0x5a, 6, "0,5 4,5 4,6 0,10 0,11 4,11"},  // 'Z'
    {0x5b, 3, "1,4 0,4 0,12 1,12"},  // '['
    {0x5c, 5, "0,4 3,12"},  // backslash
    {0x5d, 3, "0,4 1,4 1,12 0,12"},  // ']'
    {0x5e, 6, "0,7 2,5 4,7"},  // '^'
    {0x5f, 6, "0,12 4.4,12"},  // '_'
    {0x60, 3, "0,5 1,6"},  // '`'
    {0x61, 6, "1,7 3,7 4,8 4,11|4,9 1,9 0,10 1,11 4,11"},  // 'a'
    {0x62, 7, "0,5 0,11|0,8 1,7 4,7 5,8 5,10 4,11 1,11 0,10"},  // 'b'
    {0x63, 5, "3,7 1,7 0,8 0,10 1,11 3,11"},  // 'c'
    {0x64, 7, "5,5 5,11|5,8 4,7 1,7 0,8 0,10 1,11 4,11 5,10"},  // 'd'
    {0x65, 6, "0,9 4,9 4,8 3,7 1,7 0,8 0,10 1,11 4,11"},  // 'e'
    {0x66, 4, "2,5 1,6 1,11|0,7 2,7"},  // 'f'
    {0x67, 5, "3,7 3,11 2,12 0,12|3,7 1,7 0,8 0,9 1,10 3,10"},  // 'g'
    {0x68, 6, "0,5 0,11|0,8 1,7 3,7 4,8 4,11"},  // 'h'
    {0x69, 4, "1,7 1,11|1,5"},  // 'i'
    {0x6a, 6, "3,7 3,11 2,12 0,12|3,5"},  // 'j'
    {0x6b, 7, "0,5 0,11|4,7 1,9.5|1.5,9 4,11"},  // 'k'
    {0x6c, 4, "1,5 1,11"},  // 'l'
    {0x6d, 8, "0,7 0,11|0,8 1,7 2,7 3,8 3,11|3,8 4,7 5,7 6,8 6,11"},  // 'm'
    {0x6e, 6, "0,7 0,11|0,8 1,7 3,7 4,8 4,11"},  // 'n'
    {0x6f, 7, "1,7 4,7 5,8 5,10 4,11 1,11 0,10 0,8 1,7"},  // 'o'
    {0x70, 6, "0,7 0,12|0,8 1,7 3,7 4,8 4,9 3,10 1,10 0,9"},  // 'p'
    {0x71, 7, "5,7 5,12|5,8 4,7 1,7 0,8 0,9 1,10 4,10 5,9"},  // 'q'
    {0x72, 4, "0,7 0,11|0,9 2,7"},  // 'r'
    {0x73, 6, "4,7 1,7 0,8 1,9 3,9 4,10 3,11 0,11"},  // 's'
    {0x74, 5, "1,6 1,10 2,11 3,11|0,7 3,7"},  // 't'
    {0x75, 6, "0,7 0,10 1,11 3,11 4,10|4,7 4,11"},  // 'u'
    {0x76, 6, "0,7 1.8,11 2.2,11 4,7"},  // 'v'
    {0x77, 8, "0,7 1,11 3,8 5,11 6,7"},  // 'w'
    {0x78, 6, "0,7 4,11|4,7 0,11"},  // 'x'
    {0x79, 6, "0,7 0,9 1,10 4,10|4,7 4,11 3,12 0,12"},  // 'y'
    {0x7a, 6, "0,7 4,7 0,11 4,11"},  // 'z'
    {0x7b, 4, "2,4 1,5 1,7 0,8 1,9 1,11 2,12"},  // '{'
    {0x7c, 2, "0,4 0,12"},  // '|'
    {0x7d, 4, "0,4 1,5 1,7 2,8 1,9 1,11 0,12"},  // '}'
    {0x7e, 6, "0,9 1,8 2,9 3,9 4,8"},  // '~'
    {0x7f, 7, "0,11 0,7 2,5 4,7 4,11 0,11"},  // symbol 127
    {0x9e, 6, "0,7 4,11|4,7 0,11"},  // multiplication sign
    {0xaa, 6, "0,8 4,8 4,10"},  // not sign
    {0xae, 6, "2,7 0,9 2,11|4,7 2,9 4,11"},  // left-pointing double angle quotation mark
    {0xaf, 6, "0,7 2,9 0,11|2,7 4,9 2,11"},  // right-pointing double angle quotation mark
    {0xb0, 6, "0,2|4,2|2,4|0,6|4,6|2,8|0,10|4,10|2,12"},  // light shade
    {0xb1, 6, "0,2|2,2|4,2|1,3|3,3|5,3|0,4|2,4|4,4|1,5|3,5|5,5|0,6|2,6|4,6|1,7|3,7|5,7|0,8|2,8|4,8|1,9|3,9|5,9|0,10|2,10|4,10|1,11|3,11|5,11|0,12|2,12|4,12"},  // medium shade
    {0xb2, 6, "0,2 5,2|0,4 5,4|0,6 5,6|0,8 5,8|0,10 5,10|0,12 5,12|0,3|2,3|4,3|1,5|3,5|5,5|0,7|2,7|4,7|1,9|3,9|5,9|0,11|2,11|4,11"},  // dark shade
    {0xb3, 6, "2,7 2,2|2,7 2,12"},  // box drawings light vertical
    {0xb4, 6, "2,7 2,2|2,7 2,12|2,7 0,7"},  // box drawings light vertical and left
    {0xb9, 6, "1,7 1,2|3,7 3,2|1,7 1,12|3,7 3,12|2,6 0,6|2,8 0,8"},  // box drawings double vertical and left
    {0xba, 6, "1,7 1,2|3,7 3,2|1,7 1,12|3,7 3,12"},  // box drawings double vertical
    {0xbb, 6, "1,7 1,12|3,7 3,12|2,6 0,6|2,8 0,8"},  // box drawings double down and left
    {0xbc, 6, "1,7 1,2|3,7 3,2|2,6 0,6|2,8 0,8"},  // box drawings double up and left
    {0xbf, 6, "2,7 2,12|2,7 0,7"},  // box drawings light down and left
    {0xc0, 6, "2,7 2,2|2,7 5,7"},  // box drawings light up and right
    {0xc1, 6, "2,7 2,2|2,7 0,7|2,7 5,7"},  // box drawings light up and horizontal
    {0xc2, 6, "2,7 2,12|2,7 0,7|2,7 5,7"},  // box drawings light down and horizontal
    {0xc3, 6, "2,7 2,2|2,7 2,12|2,7 5,7"},  // box drawings light vertical and right
    {0xc4, 6, "2,7 0,7|2,7 5,7"},  // box drawings light horizontal
    {0xc5, 6, "2,7 2,2|2,7 2,12|2,7 0,7|2,7 5,7"},  // box drawings light vertical and horizontal
    {0xc8, 6, "1,7 1,2|3,7 3,2|2,6 5,6|2,8 5,8"},  // box drawings double up and right
    {0xc9, 6, "1,7 1,12|3,7 3,12|2,6 5,6|2,8 5,8"},  // box drawings double down and right
    {0xca, 6, "1,7 1,2|3,7 3,2|2,6 0,6|2,8 0,8|2,6 5,6|2,8 5,8"},  // box drawings double up and horizontal
    {0xcb, 6, "1,7 1,12|3,7 3,12|2,6 0,6|2,8 0,8|2,6 5,6|2,8 5,8"},  // box drawings double down and horizontal
    {0xcc, 6, "1,7 1,2|3,7 3,2|1,7 1,12|3,7 3,12|2,6 5,6|2,8 5,8"},  // box drawings double vertical and right
    {0xcd, 6, "2,6 0,6|2,8 0,8|2,6 5,6|2,8 5,8"},  // box drawings double horizontal
    {0xce, 6, "1,7 1,2|3,7 3,2|1,7 1,12|3,7 3,12|2,6 0,6|2,8 0,8|2,6 5,6|2,8 5,8"},  // box drawings double vertical and horizontal
    {0xcf, 6, "1,7 3,7 4,8 4,10 3,11 1,11 0,10 0,8 1,7|0,6 1,7|4,6 3,7|0,12 1,11|4,12 3,11"},  // currency sign
    {0xd9, 6, "2,7 2,2|2,7 0,7"},  // box drawings light up and left
    {0xda, 6, "2,7 2,12|2,7 5,7"},  // box drawings light down and right
    {0xdb, 6, "0,2 5,2|0,3 5,3|0,4 5,4|0,5 5,5|0,6 5,6|0,7 5,7|0,8 5,8|0,9 5,9|0,10 5,10|0,11 5,11|0,12 5,12"},  // full block
    {0xdc, 6, "0,7 5,7|0,8 5,8|0,9 5,9|0,10 5,10|0,11 5,11|0,12 5,12"},  // lower half block
    {0xdf, 6, "0,2 5,2|0,3 5,3|0,4 5,4|0,5 5,5|0,6 5,6"},  // upper half block
    {0xe1, 6, "0,11 0,6 1,5 3,5 4,6 4,7 2,8 4,9 4,10 3,11 2,11"},  // latin small letter sharp s
    {0xf0, 4, "0,9 2,9"},  // soft hyphen
    {0xf5, 5, "3,4 1,4 0,5 3,8 3,9 2,10|1,6 0,7 0,8 3,11 2,12 0,12"},  // section sign
    {0xf6, 6, "0,9 4,9|2,7|2,11"},  // division sign
    {0xf8, 5, "1,5 2,5 3,6 3,7 2,8 1,8 0,7 0,6 1,5"},  // degree sign
    {0xfe, 6, "0,7 4,7|0,8 4,8|0,9 4,9|0,10 4,10|0,11 4,11"},  // black square
};
const int SmallGlyphCount = static_cast<int>(sizeof SmallGlyphs / sizeof SmallGlyphs[0]);

// Letters built from a base glyph and a mark; the standalone marks use a blank base.
const ComposedGlyph ComposedGlyphs[] = {
    {0x80, 'C', Accent::Cedilla},  // Ç
    {0x81, 'u', Accent::Umlaut},  // ü
    {0x82, 'e', Accent::Acute},  // é
    {0x83, 'a', Accent::Circumflex},  // â
    {0x84, 'a', Accent::Umlaut},  // ä
    {0x85, 'u', Accent::Ring},  // ů
    {0x86, 'c', Accent::Acute},  // ć
    {0x87, 'c', Accent::Cedilla},  // ç
    {0x88, 'l', Accent::Stroke},  // ł
    {0x89, 'e', Accent::Umlaut},  // ë
    {0x8a, 'O', Accent::DoubleAcute},  // Ő
    {0x8b, 'o', Accent::DoubleAcute},  // ő
    {0x8c, 'i', Accent::Circumflex},  // î
    {0x8d, 'Z', Accent::Acute},  // Ź
    {0x8e, 'A', Accent::Umlaut},  // Ä
    {0x8f, 'C', Accent::Acute},  // Ć
    {0x90, 'E', Accent::Acute},  // É
    {0x91, 'L', Accent::Acute},  // Ĺ
    {0x92, 'l', Accent::Acute},  // ĺ
    {0x93, 'o', Accent::Circumflex},  // ô
    {0x94, 'o', Accent::Umlaut},  // ö
    {0x95, 'L', Accent::Apostrophe},  // Ľ
    {0x96, 'l', Accent::Apostrophe},  // ľ
    {0x97, 'S', Accent::Acute},  // Ś
    {0x98, 's', Accent::Acute},  // ś
    {0x99, 'O', Accent::Umlaut},  // Ö
    {0x9a, 'U', Accent::Umlaut},  // Ü
    {0x9b, 'T', Accent::Caron},  // Ť
    {0x9c, 't', Accent::Apostrophe},  // ť
    {0x9d, 'L', Accent::Stroke},  // Ł
    {0x9f, 'c', Accent::Caron},  // č
    {0xa0, 'a', Accent::Acute},  // á
    {0xa1, 'i', Accent::Acute},  // í
    {0xa2, 'o', Accent::Acute},  // ó
    {0xa3, 'u', Accent::Acute},  // ú
    {0xa4, 'A', Accent::Ogonek},  // Ą
    {0xa5, 'a', Accent::Ogonek},  // ą
    {0xa6, 'Z', Accent::Caron},  // Ž
    {0xa7, 'z', Accent::Caron},  // ž
    {0xa8, 'E', Accent::Ogonek},  // Ę
    {0xa9, 'e', Accent::Ogonek},  // ę
    {0xab, 'z', Accent::Acute},  // ź
    {0xac, 'C', Accent::Caron},  // Č
    {0xad, 's', Accent::Cedilla},  // ş
    {0xb5, 'A', Accent::Acute},  // Á
    {0xb6, 'A', Accent::Circumflex},  // Â
    {0xb7, 'E', Accent::Caron},  // Ě
    {0xb8, 'S', Accent::Cedilla},  // Ş
    {0xbd, 'Z', Accent::Dot},  // Ż
    {0xbe, 'z', Accent::Dot},  // ż
    {0xc6, 'A', Accent::Breve},  // Ă
    {0xc7, 'a', Accent::Breve},  // ă
    {0xd0, 'd', Accent::Bar},  // đ
    {0xd1, 'D', Accent::Bar},  // Đ
    {0xd2, 'D', Accent::Caron},  // Ď
    {0xd3, 'E', Accent::Umlaut},  // Ë
    {0xd4, 'd', Accent::Apostrophe},  // ď
    {0xd5, 'N', Accent::Caron},  // Ň
    {0xd6, 'I', Accent::Acute},  // Í
    {0xd7, 'I', Accent::Circumflex},  // Î
    {0xd8, 'e', Accent::Caron},  // ě
    {0xdd, 'T', Accent::Cedilla},  // Ţ
    {0xde, 'U', Accent::Ring},  // Ů
    {0xe0, 'O', Accent::Acute},  // Ó
    {0xe2, 'O', Accent::Circumflex},  // Ô
    {0xe3, 'N', Accent::Acute},  // Ń
    {0xe4, 'n', Accent::Acute},  // ń
    {0xe5, 'n', Accent::Caron},  // ň
    {0xe6, 'S', Accent::Caron},  // Š
    {0xe7, 's', Accent::Caron},  // š
    {0xe8, 'R', Accent::Acute},  // Ŕ
    {0xe9, 'U', Accent::Acute},  // Ú
    {0xea, 'r', Accent::Acute},  // ŕ
    {0xeb, 'U', Accent::DoubleAcute},  // Ű
    {0xec, 'y', Accent::Acute},  // ý
    {0xed, 'Y', Accent::Acute},  // Ý
    {0xee, 't', Accent::Cedilla},  // ţ
    {0xfb, 'u', Accent::DoubleAcute},  // ű
    {0xfc, 'R', Accent::Caron},  // Ř
    {0xfd, 'r', Accent::Caron},  // ř
    {0xef, ' ', Accent::Acute},  // acute accent
    {0xf1, ' ', Accent::DoubleAcute},  // double acute accent
    {0xf2, ' ', Accent::Ogonek},  // ogonek
    {0xf3, ' ', Accent::Caron},  // caron
    {0xf4, ' ', Accent::Breve},  // breve
    {0xf7, ' ', Accent::Cedilla},  // cedilla
    {0xf9, ' ', Accent::Umlaut},  // diaeresis
    {0xfa, ' ', Accent::Dot},  // dot above
};
const int ComposedGlyphCount = static_cast<int>(sizeof ComposedGlyphs / sizeof ComposedGlyphs[0]);

// The marks, one version to centre over an odd number of columns and one over an even.
const MarkArt SmallMarks[] = {
    {Accent::Acute, MarkPlace::Over,
     ".##|"
     "#..",
     ".#|"
     "#."},
    {Accent::Caron, MarkPlace::Over,
     "#.#|"
     ".#.",
     "#..#|"
     ".##."},
    {Accent::Circumflex, MarkPlace::Over,
     ".#.|"
     "#.#",
     ".##.|"
     "#..#"},
    {Accent::Breve, MarkPlace::Over,
     "#...#|"
     ".###.",
     "#....#|"
     ".####."},
    {Accent::DoubleAcute, MarkPlace::Over,
     ".#..#|"
     "#..#.",
     ".#...#|"
     "#...#."},
    {Accent::Umlaut, MarkPlace::Over, "#.#", "#..#"},
    {Accent::Dot, MarkPlace::Over, "#", "##"},
    {Accent::Ring, MarkPlace::OverTouching,
     ".#.|"
     "#.#|"
     ".#.",
     ".##.|"
     "#..#|"
     ".##."},
    {Accent::Cedilla, MarkPlace::Under, "##", "##"},
    {Accent::Ogonek, MarkPlace::UnderRight, "##", "##"},
};
const int SmallMarkCount = static_cast<int>(sizeof SmallMarks / sizeof SmallMarks[0]);

}  // namespace zar

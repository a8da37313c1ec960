#pragma once
// Glyph data of the built-in fonts, shared by the text renderer and its tests.
#include <cstdint>

namespace zar {

// The 8 rows of the bitmap glyph, most significant bit leftmost.
const uint8_t* BitmapGlyph(uint8_t code);

// A stroke glyph on the small font's design grid: one unit is one pixel at size 4.
// Capitals and digits span rows 3 to 11 (the baseline), lowercase letters rows 6 to
// 11, descenders reach row 13. Ink lies in columns 0 .. advance - 2.
// Strokes are polylines "x,y x,y ..." separated by '|'; a single point is a dot.
struct StrokeGlyph {
    uint8_t code;
    uint8_t advance;
    const char* strokes;
};

// The marks that accented letters are composed from.
enum class Accent : uint8_t {
    None, Acute, Caron, Ring, Umlaut, Circumflex, Ogonek, Cedilla, DoubleAcute, Dot, Breve,
    Apostrophe,  // the caron of ď, ť, ľ, Ľ
    Stroke,      // ł, Ł
    Bar,         // đ, Đ
};

struct ComposedGlyph {
    uint8_t code;
    char base;
    Accent accent;
};

// Drawn glyphs of the small font, sorted by code; codes missing here are composed
// (ComposedGlyphs) or drawn as a box.
extern const StrokeGlyph SmallGlyphs[];
extern const int SmallGlyphCount;
extern const ComposedGlyph ComposedGlyphs[];
extern const int ComposedGlyphCount;

}  // namespace zar

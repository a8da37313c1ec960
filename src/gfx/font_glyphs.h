#pragma once
// Glyph data of the built-in fonts, shared by the text renderer and its tests.
#include <cstdint>

namespace zar {

// The 8 rows of the bitmap glyph, most significant bit leftmost.
const uint8_t* BitmapGlyph(uint8_t code);

// A stroke glyph on a design grid where one unit is one pixel at size 4. Strokes are
// polylines "x,y x,y ..." separated by '|'; a single point is a dot. Ink lies in columns
// 0 .. advance - 2.
// Small font: capitals and digits span rows 5 to 11 (the baseline), lowercase letters rows
// 7 to 11, ascenders start at row 5, descenders reach row 12; the marks of accented
// letters sit above the letter with a blank row between, no higher than row 2.
// Fractional coordinates choose how a point rounds at size 5.
// Triplex skeleton: capitals rows 3 to 11, lowercase 6 to 11, descenders to row 13.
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

// A mark of the small font drawn in pixels, so that it is centred on its letter's ink
// at every size: rows of '#' and '.' separated by '|', one version for a base an odd
// number of pixels wide and one for an even width.
enum class MarkPlace : uint8_t {
    Over,          // one blank row above the base's ink
    OverTouching,  // right above it
    Under,         // below the baseline, centred
    UnderRight,    // below the baseline at the base's right end
};

struct MarkArt {
    Accent accent;
    MarkPlace place;
    const char* odd;
    const char* even;
};

// Drawn glyphs, sorted by code; codes missing here are composed (ComposedGlyphs) or drawn
// as a box.
extern const StrokeGlyph SmallGlyphs[];
extern const int SmallGlyphCount;
extern const StrokeGlyph TriplexGlyphs[];
extern const int TriplexGlyphCount;
extern const ComposedGlyph ComposedGlyphs[];
extern const int ComposedGlyphCount;
// The small font's marks drawn in pixels; Apostrophe, Stroke and Bar are strokes.
extern const MarkArt SmallMarks[];
extern const int SmallMarkCount;

}  // namespace zar

#pragma once
// Drawing a page with cairo, in millimetres of paper. Texts are gathered and put on the
// page last, over everything else, so that each format can write them as real text:
// cairo for the PDF, text elements of its own for the SVG.
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace zar {

// DejaVu Sans, found through fontconfig; `size` is the font's em in millimetres.
struct TextStyle {
    double size;
    bool bold;
};

struct TextRun {
    double x, y;  // where the baseline starts
    TextStyle style;
    bool upward;  // turned a quarter to the left, read from the bottom up
    std::string text;  // UTF-8
};

// A rectangle on the page, millimetres.
struct Box {
    double x, y, w, h;
};

struct Canvas {
    cairo_t* cr;
    std::vector<TextRun> texts;
};

struct CairoFree {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using CairoContext = std::unique_ptr<cairo_t, CairoFree>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoFree>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoFree>;

// A context for a surface, its texts laid out without hinting, so that a text is as
// wide on every surface as where it was measured.
CairoContext ContextFor(cairo_surface_t* surface);
// A context that draws nowhere, for measuring.
CairoContext MeasuringContext();

// The box added to the current path.
inline void Rectangle(cairo_t* cr, const Box& b) { cairo_rectangle(cr, b.x, b.y, b.w, b.h); }
// The current path drawn as a line `width` wide, black or grey (0 black, 1 white).
inline void Stroke(cairo_t* cr, double width, double grey = 0) {
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

double PaperTextWidth(cairo_t* cr, TextStyle style, const std::string& text);
// Cut after a whole character and ended with "…" when wider than `width`.
std::string Shortened(cairo_t* cr, TextStyle style, const std::string& text, double width);
// Heights above and below the baseline, as parts of the font's em.
inline constexpr double CapHeight = 0.73, Descent = 0.24;

void PutText(Canvas& canvas, double x, double y, TextStyle style, std::string text, bool upward = false);
// The gathered texts drawn with cairo.
void DrawTexts(cairo_t* cr, const std::vector<TextRun>& texts);

}  // namespace zar

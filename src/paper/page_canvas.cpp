/*
 * Sets up cairo contexts for paper, measures and shortens texts, and queues them for drawing.
 * PutText only adds to the canvas; nothing shows until DrawTexts goes through the queue, or
 * another writer takes it over. Measuring and drawing both choose the font through UseFont.
 */
#include "paper/page_canvas.h"

#include <cmath>

namespace zar {
namespace {

constexpr const char* FontFamily = "DejaVu Sans";

void UseFont(cairo_t* cr, TextStyle style) {
    cairo_select_font_face(cr, FontFamily, CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
}

}  // namespace

CairoContext ContextFor(cairo_surface_t* surface) {
    CairoContext cr(cairo_create(surface));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr.get(), options);
    // The context keeps its own copy of the options, so these can go at once.
    cairo_font_options_destroy(options);
    return cr;
}

CairoContext MeasuringContext() {
    const CairoSurface nowhere(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    // The context holds a reference to the surface, which therefore outlives this function's
    // handle.
    return ContextFor(nowhere.get());
}

double PaperTextWidth(cairo_t* cr, TextStyle style, const std::string& text) {
    UseFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The advance, not the inked width, so spaces at the end count. The call leaves its font set
    // in the context.
    return extents.x_advance;
}

std::string Shortened(cairo_t* cr, TextStyle style, const std::string& text, double width) {
    if (PaperTextWidth(cr, style, text) <= width) return text;
    std::string kept = text;
    while (!kept.empty()) {
        // Back to the start of the last character: past its continuation bytes.
        std::size_t end = kept.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80) --end;
        // In "Skříň" the last letter takes two bytes, so 8 bytes become 6 and no half character is
        // left. If even the ellipsis alone is too wide, it is still returned.
        kept.resize(end);
        if (PaperTextWidth(cr, style, kept + "…") <= width) break;
    }
    return kept + "…";
}

void PutText(Canvas& canvas, double x, double y, TextStyle style, std::string text, bool upward) {
    if (!text.empty()) canvas.texts.push_back({x, y, style, upward, std::move(text)});
}

void DrawTexts(cairo_t* cr, const std::vector<TextRun>& texts) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const TextRun& run : texts) {
        // Each run's shift and turn are undone before the next, or they would add up. The text
        // starts at the origin, so an upward one turns about the start of its baseline.
        cairo_save(cr);
        UseFont(cr, run.style);
        cairo_translate(cr, run.x, run.y);
        if (run.upward) cairo_rotate(cr, -M_PI / 2);
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, run.text.c_str());
        cairo_restore(cr);
    }
}

}  // namespace zar

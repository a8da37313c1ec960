// Text drawing for the three fonts. The stroked fonts share one skeleton: the small
// font draws it plainly; the triplex font draws it three times as large, with serifs at the
// stem ends and every stroke doubled one pixel over.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "gfx/font.h"
#include "gfx/font_glyphs.h"
#include "gfx/graphics.h"
#include "gfx/line.h"

namespace zar {
namespace {

struct Point {
    double x, y;
};
using Polyline = std::vector<Point>;

struct Outline {
    int advance = 0;  // design units
    std::vector<Polyline> lines;
};

struct Scale {
    int num, den;
};

// Size 4 is the design size of the small font; 5 is a third larger.
constexpr Scale SmallScale[11] = {{1, 1}, {1, 3}, {1, 2}, {2, 3}, {1, 1}, {4, 3},
                                  {5, 3}, {2, 1}, {8, 3}, {3, 1}, {4, 1}};

int ClampSize(int size) { return std::clamp(size, 1, 10); }

double UnitsToPixels(int font, int size) {
    Scale s = SmallScale[ClampSize(size)];
    double k = static_cast<double>(s.num) / s.den;
    return font == TriplexFont ? 3 * k : k;
}

std::vector<Polyline> ParseStrokes(const char* text) {
    std::vector<Polyline> lines(1);
    const char* p = text;
    while (*p) {
        if (*p == '|') {
            lines.emplace_back();
            ++p;
        } else if (*p == ' ') {
            ++p;
        } else {
            char* end = nullptr;
            double x = std::strtod(p, &end);
            double y = std::strtod(end + 1, &end);  // skips the comma
            lines.back().push_back({x, y});
            p = end;
        }
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

struct Box {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    bool Empty() const { return minX > maxX; }
};

Box InkBox(const Outline& o) {
    Box b;
    for (const auto& l : o.lines)
        for (Point p : l) {
            b.minX = std::min(b.minX, p.x);
            b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxY = std::max(b.maxY, p.y);
        }
    return b;
}

// Adds the mark to a base glyph. Marks over capitals and ascenders sit in rows 0-1,
// over lowercase letters in rows 3-4; centred on the base's ink.
void AddAccent(Outline& o, char base, Accent accent) {
    // An accented i or j loses its dot, so that the mark sits low, over the x-height.
    if ((base == 'i' || base == 'j') && accent != Accent::Ogonek)
        std::erase_if(o.lines, [](const Polyline& l) { return l.size() == 1; });
    Box b = InkBox(o);
    double cx = b.Empty() ? (o.advance - 2) / 2.0 : (b.minX + b.maxX) / 2;
    double mx = b.Empty() ? o.advance - 2 : b.maxX;
    double t = (!b.Empty() && b.minY <= 4) ? 0 : 3;
    bool half = cx != std::floor(cx);
    double w = half ? 1.5 : 1;
    auto add = [&](std::initializer_list<Point> pts) { o.lines.emplace_back(pts); };
    switch (accent) {
        case Accent::None: break;
        case Accent::Acute: {
            double c = half ? cx - 0.5 : cx;  // leans on the left half of a wide base
            add({{c - 1, t + 1}, {c + 1, t}});
            break;
        }
        case Accent::Caron: add({{cx - w, t}, {cx, t + 1}, {cx + w, t}}); break;
        case Accent::Circumflex: add({{cx - w, t + 1}, {cx, t}, {cx + w, t + 1}}); break;
        case Accent::Umlaut: add({{cx - w, t + 1}}); add({{cx + w, t + 1}}); break;
        case Accent::Dot: add({{cx, t + 1}}); break;
        case Accent::DoubleAcute:
            add({{cx - 2, t + 1}, {cx - 1, t}});
            add({{cx + 1, t + 1}, {cx + 2, t}});
            break;
        case Accent::Breve: add({{cx - w - 1, t}, {cx - w, t + 1}, {cx + w, t + 1}, {cx + w + 1, t}}); break;
        case Accent::Ring: {
            double top = t == 0 ? 0 : 2;
            add({{cx - 1, top}, {cx + 1, top}, {cx + 1, top + 2}, {cx - 1, top + 2}, {cx - 1, top}});
            break;
        }
        case Accent::Ogonek: add({{mx, 11}, {mx - 1, 12}, {mx, 13}}); break;
        case Accent::Cedilla: add({{cx, 11}, {cx, 13}, {cx - 1, 13}}); break;
        case Accent::Apostrophe: {
            double x = base == 'L' ? 2 : mx + (base == 'd' ? 2 : 1);
            add({{x, 3}, {x, 4}});
            o.advance += base == 'd' ? 2 : base == 'L' ? 0 : 1;
            break;
        }
        case Accent::Stroke:
            if (base == 'L') add({{0, 8}, {2, 5}});
            else add({{0, 8}, {2, 6}});
            break;
        case Accent::Bar:
            if (base == 'D') add({{0, 7}, {2, 7}});
            else add({{3, 4}, {5, 4}});
            break;
    }
}

// Glyphs a font lacks show as a box in the x-height band.
Outline MissingGlyph() {
    return {6, {{{0, 6}, {4, 6}, {4, 11}, {0, 11}, {0, 6}}}};
}

struct StrokeFontData {
    std::array<Outline, 256> small;
    std::array<Outline, 256> triplex;
    std::array<bool, 256> serifs{};
};

// Serifs: short bars across the ends of steep strokes that stop on the cap line,
// the x-height, the baseline or the descender line.
void AddSerifs(Outline& o) {
    std::vector<Polyline> extra;
    for (const auto& l : o.lines) {
        if (l.size() < 2) continue;
        for (int end = 0; end < 2; ++end) {
            Point p = end ? l.back() : l.front();
            Point q = end ? l[l.size() - 2] : l[1];
            double y = p.y;
            bool onLine = y == 3 || y == 6 || y == 11 || y == 13;
            if (onLine && std::fabs(q.y - p.y) >= 2 * std::fabs(q.x - p.x) && q.y != p.y)
                extra.push_back({{p.x - 0.8, y}, {p.x + 0.8, y}});
        }
    }
    o.lines.insert(o.lines.end(), extra.begin(), extra.end());
}

StrokeFontData BuildStrokeFonts() {
    StrokeFontData d;
    std::array<bool, 256> known{};
    for (int i = 0; i < SmallGlyphCount; ++i) {
        const StrokeGlyph& g = SmallGlyphs[i];
        d.small[g.code] = {g.advance, ParseStrokes(g.strokes)};
        known[g.code] = true;
        d.serifs[g.code] = std::isalnum(g.code) || g.code == 0xE1;  // ß
    }
    for (int i = 0; i < ComposedGlyphCount; ++i) {
        const ComposedGlyph& c = ComposedGlyphs[i];
        Outline o = d.small[static_cast<uint8_t>(c.base)];
        AddAccent(o, c.base, c.accent);
        d.small[c.code] = o;
        known[c.code] = true;
        d.serifs[c.code] = c.base != ' ';
    }
    for (int c = 1; c < 255; ++c)
        if (!known[c]) d.small[c] = MissingGlyph();
    d.small[0] = {};
    d.small[255] = {d.small[' '].advance, {}};
    // The triplex skeleton: a unit in from the left so that the serifs fit,
    // two units more advance for the serifs and the doubled strokes.
    for (int c = 0; c < 256; ++c) {
        Outline t = d.small[c];
        if (d.serifs[c]) AddSerifs(t);
        for (auto& l : t.lines)
            for (Point& p : l) p.x += 0.8;
        if (c != 0) t.advance += 2;
        d.triplex[c] = t;
    }
    return d;
}

const StrokeFontData& StrokeFonts() {
    static const StrokeFontData data = BuildStrokeFonts();
    return data;
}

const Outline& GlyphOutline(int font, uint8_t code) {
    const StrokeFontData& d = StrokeFonts();
    return font == TriplexFont ? d.triplex[code] : d.small[code];
}

int NormalFont(int font) { return font == TriplexFont || font == SmallFont ? font : DefaultFont; }

long Round(double v) { return std::lround(v); }

// Pixel advances, computed once for every font, size and code so that measuring and
// drawing always agree.
using AdvanceTable = std::array<std::array<std::array<int, 256>, 11>, 3>;

AdvanceTable BuildAdvances() {
    AdvanceTable t{};
    for (int size = 1; size <= 10; ++size)
        for (int c = 0; c < 256; ++c) {
            t[DefaultFont][size][c] = 8 * size;
            for (int f : {TriplexFont, SmallFont})
                t[f][size][c] = static_cast<int>(Round(GlyphOutline(f, static_cast<uint8_t>(c)).advance *
                                                       UnitsToPixels(f, size)));
        }
    return t;
}

int Advance(int font, int size, uint8_t code) {
    static const AdvanceTable table = BuildAdvances();
    return table[NormalFont(font)][ClampSize(size)][code];
}

void DrawBitmapGlyph(int size, long x, long y, uint8_t code, const PixelPlot& plot) {
    const uint8_t* rows = BitmapGlyph(code);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (rows[r] & (0x80 >> c))
                for (int dy = 0; dy < size; ++dy)
                    for (int dx = 0; dx < size; ++dx) plot(x + c * size + dx, y + r * size + dy);
}

void DrawStrokeGlyph(int font, int size, long x, long y, uint8_t code, const PixelPlot& plot) {
    const double k = UnitsToPixels(font, size);
    const bool doubled = font == TriplexFont;
    auto px = [&](Point p) { return std::pair<long, long>{x + Round(p.x * k), y + Round(p.y * k)}; };
    for (const Polyline& l : GlyphOutline(font, code).lines) {
        if (l.size() == 1) {
            auto [cx, cy] = px(l[0]);
            long side = std::max(1L, Round(k)) + (doubled ? 1 : 0);
            for (long dy = 0; dy < side; ++dy)
                for (long dx = 0; dx < side; ++dx) plot(cx + dx, cy + dy);
            continue;
        }
        for (std::size_t i = 1; i < l.size(); ++i) {
            auto [x1, y1] = px(l[i - 1]);
            auto [x2, y2] = px(l[i]);
            RasterLine(x1, y1, x2, y2, [&](long a, long b) { plot(a, b); });
            if (doubled) {
                bool flat = std::labs(x2 - x1) > std::labs(y2 - y1);
                long ox = flat ? 0 : 1, oy = flat ? 1 : 0;
                RasterLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, [&](long a, long b) { plot(a, b); });
            }
        }
    }
}

}  // namespace

int FontTextWidth(int font, int size, std::string_view text) {
    int width = 0;
    for (char ch : text) width += Advance(font, size, static_cast<uint8_t>(ch));
    return width;
}

int FontDrawText(int font, int size, long x, long y, std::string_view text, const PixelPlot& plot) {
    font = NormalFont(font);
    size = ClampSize(size);
    long pen = x;
    for (char ch : text) {
        auto code = static_cast<uint8_t>(ch);
        if (font == DefaultFont) DrawBitmapGlyph(size, pen, y, code, plot);
        else DrawStrokeGlyph(font, size, pen, y, code, plot);
        pen += Advance(font, size, code);
    }
    return static_cast<int>(pen - x);
}

}  // namespace zar

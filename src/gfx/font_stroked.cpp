// Text drawing for the three fonts. The triplex font draws its skeleton three times as
// large, with serifs at the stem ends and every stroke doubled one pixel over. The small
// font is rasterized into pixel glyphs, once per size on its first use, so that its
// marks can be centred on their letters in pixels, whatever the rounding of the size
// does to the letters.
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>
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

// Size 4 is the design size; 5 is a third larger.
constexpr Scale SizeScale[11] = {{1, 1}, {1, 3}, {1, 2}, {2, 3}, {1, 1}, {4, 3},
                                 {5, 3}, {2, 1}, {8, 3}, {3, 1}, {4, 1}};

int ClampSize(int size) { return std::clamp(size, 1, 10); }

double UnitsToPixels(int size) {
    Scale s = SizeScale[ClampSize(size)];
    return static_cast<double>(s.num) / s.den;
}

long Round(double v) { return std::lround(v); }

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

// An accented i or j loses its dot, so that the mark sits low, over the x-height.
void DropDot(Outline& o, char base, Accent accent) {
    if ((base == 'i' || base == 'j') && accent != Accent::Ogonek)
        std::erase_if(o.lines, [](const Polyline& l) { return l.size() == 1; });
}

// ---- the triplex font -----------------------------------------------------------

// Marks over capitals and ascenders sit in rows 0-1, over lowercase letters in rows
// 3-4; centred on the base's ink.
void AddTriplexAccent(Outline& o, char base, Accent accent) {
    DropDot(o, base, accent);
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

using OutlineSet = std::array<Outline, 256>;

// The skeleton with its composed letters; a code it lacks shows as a box in the
// x-height band, from row top to the baseline.
OutlineSet Skeleton(const StrokeGlyph* glyphs, int count, double boxTop, std::array<bool, 256>& known) {
    OutlineSet set;
    for (int i = 0; i < count; ++i) {
        set[glyphs[i].code] = {glyphs[i].advance, ParseStrokes(glyphs[i].strokes)};
        known[glyphs[i].code] = true;
    }
    for (int c = 1; c < 255; ++c)
        if (!known[c]) set[c] = {6, {{{0, boxTop}, {4, boxTop}, {4, 11}, {0, 11}, {0, boxTop}}}};
    return set;
}

// A unit in from the left so that the serifs fit, two units more advance for the serifs
// and the doubled strokes.
OutlineSet BuildTriplex() {
    std::array<bool, 256> known{}, serifs{};
    for (int i = 0; i < TriplexGlyphCount; ++i) {
        uint8_t c = TriplexGlyphs[i].code;
        serifs[c] = std::isalnum(c) || c == 0xE1;  // ß
    }
    for (int i = 0; i < ComposedGlyphCount; ++i) known[ComposedGlyphs[i].code] = true;
    OutlineSet set = Skeleton(TriplexGlyphs, TriplexGlyphCount, 6, known);
    for (int i = 0; i < ComposedGlyphCount; ++i) {
        const ComposedGlyph& c = ComposedGlyphs[i];
        Outline o = set[static_cast<uint8_t>(c.base)];
        AddTriplexAccent(o, c.base, c.accent);
        set[c.code] = o;
        serifs[c.code] = c.base != ' ';
    }
    set[0] = {};
    set[255] = {set[' '].advance, {}};
    for (int c = 0; c < 256; ++c) {
        Outline& t = set[c];
        if (serifs[c]) AddSerifs(t);
        for (auto& l : t.lines)
            for (Point& p : l) p.x += 0.8;
        if (c != 0) t.advance += 2;
    }
    return set;
}

const Outline& TriplexOutline(uint8_t code) {
    static const OutlineSet set = BuildTriplex();
    return set[code];
}

double TriplexUnits(int size) { return 3 * UnitsToPixels(size); }

int TriplexAdvance(int size, uint8_t code) {
    static const auto table = [] {
        std::array<std::array<int, 256>, 11> t{};
        for (int size = 1; size <= 10; ++size)
            for (int c = 0; c < 256; ++c)
                t[size][c] = static_cast<int>(Round(TriplexOutline(static_cast<uint8_t>(c)).advance * TriplexUnits(size)));
        return t;
    }();
    return table[ClampSize(size)][code];
}

void DrawTriplexGlyph(int size, long x, long y, uint8_t code, const PixelPlot& plot) {
    const double k = TriplexUnits(size);
    auto px = [&](Point p) { return std::pair<long, long>{x + Round(p.x * k), y + Round(p.y * k)}; };
    for (const Polyline& l : TriplexOutline(code).lines) {
        if (l.size() == 1) {
            auto [cx, cy] = px(l[0]);
            long side = std::max(1L, Round(k)) + 1;
            for (long dy = 0; dy < side; ++dy)
                for (long dx = 0; dx < side; ++dx) plot(cx + dx, cy + dy);
            continue;
        }
        for (std::size_t i = 1; i < l.size(); ++i) {
            auto [x1, y1] = px(l[i - 1]);
            auto [x2, y2] = px(l[i]);
            RasterLine(x1, y1, x2, y2, [&](long a, long b) { plot(a, b); });
            bool flat = std::labs(x2 - x1) > std::labs(y2 - y1);
            long ox = flat ? 0 : 1, oy = flat ? 1 : 0;
            RasterLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, [&](long a, long b) { plot(a, b); });
        }
    }
}

// ---- the small font -------------------------------------------------------------

// The marks drawn as strokes: they hang on a stem rather than sit centred.
void AddStrokeMark(Outline& o, char base, Accent accent) {
    Box b = InkBox(o);
    switch (accent) {
        case Accent::Apostrophe:
            // Beside the ascender's top, one column clear of the letter.
            o.lines.push_back(base == 'L' ? Polyline{{2, 5}, {2, 6}} : Polyline{{b.maxX + 2, 5}, {b.maxX + 2, 6}});
            if (base != 'L') o.advance += 2;
            break;
        case Accent::Stroke: o.lines.push_back({{0, 9}, {2, 7}}); break;
        case Accent::Bar:
            o.lines.push_back(base == 'D' ? Polyline{{0, 8}, {2, 8}} : Polyline{{b.maxX - 2, 6}, {b.maxX, 6}});
            break;
        default: break;
    }
}

struct SmallOutline {
    Outline shape;
    Accent mark = Accent::None;  // drawn in pixels over or under the shape
};

std::array<SmallOutline, 256> BuildSmallOutlines() {
    std::array<bool, 256> known{};
    for (int i = 0; i < ComposedGlyphCount; ++i) known[ComposedGlyphs[i].code] = true;
    OutlineSet shapes = Skeleton(SmallGlyphs, SmallGlyphCount, 7, known);
    std::array<SmallOutline, 256> set;
    for (int c = 0; c < 256; ++c) set[c].shape = shapes[c];
    for (int i = 0; i < ComposedGlyphCount; ++i) {
        const ComposedGlyph& c = ComposedGlyphs[i];
        SmallOutline o{shapes[static_cast<uint8_t>(c.base)], c.accent};
        DropDot(o.shape, c.base, c.accent);
        if (c.accent == Accent::Apostrophe || c.accent == Accent::Stroke || c.accent == Accent::Bar) {
            AddStrokeMark(o.shape, c.base, c.accent);
            o.mark = Accent::None;
        }
        set[c.code] = o;
    }
    set[0] = {};
    set[255] = {{shapes[' '].advance, {}}, Accent::None};
    return set;
}

struct PixelGlyph {
    int advance = 0;
    std::vector<std::pair<int, int>> pixels;  // from the pen, each once
};

// Size 5 is the size of the text fields, whose layout gives every character 8 pixels:
// a glyph that would be wider is drawn condensed to that.
int WidestAdvance(int size) { return size == 5 ? 8 : INT_MAX; }

const MarkArt* FindMark(Accent accent) {
    for (int i = 0; i < SmallMarkCount; ++i)
        if (SmallMarks[i].accent == accent) return &SmallMarks[i];
    return nullptr;
}

std::vector<std::string_view> ArtRows(const char* art) {
    std::vector<std::string_view> rows;
    std::string_view s = art;
    for (std::size_t from = 0;;) {
        std::size_t bar = s.find('|', from);
        rows.push_back(s.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
        if (bar == std::string_view::npos) break;
        from = bar + 1;
    }
    return rows;
}

// The mark goes centred over (or under) the ink the base has at this size; a blank
// base stands for a lowercase letter as wide as its advance allows.
void AddPixelMark(PixelGlyph& g, const MarkArt& art, int size) {
    const double k = UnitsToPixels(size);
    const int p = static_cast<int>(std::max(1L, Round(k)));
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (auto [x, y] : g.pixels) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    if (g.pixels.empty()) {
        minX = 0;
        maxX = std::max(0, g.advance - 2);
        minY = static_cast<int>(Round(7 * k));
        maxY = static_cast<int>(Round(11 * k));
    }
    const int width = maxX - minX + 1;
    const std::vector<std::string_view> rows = ArtRows(width % 2 ? art.odd : art.even);
    const int artW = static_cast<int>(rows[0].size()) * p, artH = static_cast<int>(rows.size()) * p;
    int left = minX + static_cast<int>(std::floor((width - artW) / 2.0));
    int top = 0;
    switch (art.place) {
        case MarkPlace::Over: top = minY - p - artH; break;
        case MarkPlace::OverTouching: top = minY - artH; break;
        case MarkPlace::Under: top = maxY + 1; break;
        case MarkPlace::UnderRight:
            top = maxY + 1;
            left = maxX - artW + 1;
            break;
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#')
                for (int dy = 0; dy < p; ++dy)
                    for (int dx = 0; dx < p; ++dx)
                        g.pixels.emplace_back(left + static_cast<int>(c) * p + dx, top + static_cast<int>(r) * p + dy);
}

PixelGlyph Rasterize(const SmallOutline& o, int size) {
    const double k = UnitsToPixels(size);
    PixelGlyph g;
    g.advance = static_cast<int>(Round(o.shape.advance * k));
    double kx = k;
    if (g.advance > WidestAdvance(size)) {
        g.advance = WidestAdvance(size);
        kx = static_cast<double>(g.advance) / o.shape.advance;
    }
    auto px = [&](Point p) { return std::pair<long, long>{Round(p.x * kx), Round(p.y * k)}; };
    auto plot = [&](long a, long b) { g.pixels.emplace_back(static_cast<int>(a), static_cast<int>(b)); };
    for (const Polyline& l : o.shape.lines) {
        if (l.size() == 1) {
            auto [cx, cy] = px(l[0]);
            long side = std::max(1L, Round(k));
            for (long dy = 0; dy < side; ++dy)
                for (long dx = 0; dx < side; ++dx) plot(cx + dx, cy + dy);
            continue;
        }
        // Every segment runs downwards, so that mirrored strokes get mirrored pixels.
        for (std::size_t i = 1; i < l.size(); ++i) {
            auto a = px(l[i - 1]), b = px(l[i]);
            if (a.second > b.second || (a.second == b.second && a.first > b.first)) std::swap(a, b);
            RasterLine(a.first, a.second, b.first, b.second, plot);
        }
    }
    if (const MarkArt* art = FindMark(o.mark)) AddPixelMark(g, *art, size);
    std::sort(g.pixels.begin(), g.pixels.end());
    g.pixels.erase(std::unique(g.pixels.begin(), g.pixels.end()), g.pixels.end());
    return g;
}

// Each size is rasterized when it is first drawn or measured: most pictures use two or
// three of the ten, and building all of them would cost a batch render most of its time.
const PixelGlyph& SmallGlyph(int size, uint8_t code) {
    static const std::array<SmallOutline, 256> outlines = BuildSmallOutlines();
    static std::array<std::vector<PixelGlyph>, 11> sizes;
    size = ClampSize(size);
    std::vector<PixelGlyph>& glyphs = sizes[size];
    if (glyphs.empty()) {
        glyphs.reserve(256);
        for (int c = 0; c < 256; ++c) glyphs.push_back(Rasterize(outlines[c], size));
    }
    return glyphs[code];
}

// ---- all fonts ------------------------------------------------------------------

int NormalFont(int font) { return font == TriplexFont || font == SmallFont ? font : DefaultFont; }

int Advance(int font, int size, uint8_t code) {
    switch (NormalFont(font)) {
        case TriplexFont: return TriplexAdvance(size, code);
        case SmallFont: return SmallGlyph(size, code).advance;
        default: return 8 * ClampSize(size);
    }
}

void DrawBitmapGlyph(int size, long x, long y, uint8_t code, const PixelPlot& plot) {
    const uint8_t* rows = BitmapGlyph(code);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (rows[r] & (0x80 >> c))
                for (int dy = 0; dy < size; ++dy)
                    for (int dx = 0; dx < size; ++dx) plot(x + c * size + dx, y + r * size + dy);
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
        if (font == DefaultFont) {
            DrawBitmapGlyph(size, pen, y, code, plot);
        } else if (font == TriplexFont) {
            DrawTriplexGlyph(size, pen, y, code, plot);
        } else {
            for (auto [dx, dy] : SmallGlyph(size, code).pixels) plot(pen + dx, y + dy);
        }
        pen += Advance(font, size, code);
    }
    return static_cast<int>(pen - x);
}

}  // namespace zar

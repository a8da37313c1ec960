#include "paper/plan_drawing.h"

#include <algorithm>
#include <cmath>

#include "model/design.h"

namespace zar {
namespace {

// Line widths, millimetres.
constexpr double WallLine = 0.5, PieceLine = 0.35, OpeningLine = 0.3, SwingLine = 0.2, ThinLine = 0.15;
constexpr double GridGrey = 0.75;
constexpr TextStyle NumberText{2.5, true}, NameText{2.5, false};
constexpr double LabelPad = 0.8;
// The least a number shrinks to on a small piece, and the room it keeps there.
constexpr double LeastNumber = 1.2, TightPad = 0.3;
// The dimension line's distance from the outer face of the wall, and the gap left
// between that face and the lines that carry the room's corners out to it.
constexpr double DimensionOffset = 6, ExtensionGap = 1, TickHalf = 0.9;

Box Grown(const Box& b, double by) { return {b.x - by, b.y - by, b.w + 2 * by, b.h + 2 * by}; }

void Segment(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
}

// The wall band's stipple, the screen's close dots at the band's scale: four pixels
// of the screen's ten-pixel band to a dot column, two to a dot row, every other row
// shifted by half. The tile is drawn in tenths of a millimetre, as cairo takes a
// tile's size in whole units.
CairoPattern MakeWallDots() {
    constexpr double tenths = 10, cell = WallBandMm * tenths * 4 / 10, dot = WallBandMm * tenths / 10 / 2;
    const cairo_rectangle_t extent{0, 0, cell, cell};
    const CairoSurface tile(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extent));
    const CairoContext cr = ContextFor(tile.get());
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    for (double at : {cell / 4, cell * 3 / 4}) {
        cairo_new_sub_path(cr.get());
        cairo_arc(cr.get(), at, at, dot, 0, 2 * M_PI);
    }
    cairo_fill(cr.get());
    CairoPattern pattern(cairo_pattern_create_for_surface(tile.get()));
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
    cairo_matrix_t toTenths;
    cairo_matrix_init_scale(&toTenths, tenths, tenths);
    cairo_pattern_set_matrix(pattern.get(), &toTenths);
    return pattern;
}

// One tile for the whole process, never changed: cairo 1.16's SVG surface loses
// every drawn tile but the last when each page brings a tile of its own.
cairo_pattern_t* WallDots() {
    static const CairoPattern dots = MakeWallDots();
    return dots.get();
}

struct Wall {
    double startX, startY;  // the wall's top or left end on the room's inner face
    double alongX, alongY;  // unit step along the wall
    double intoX, intoY;    // unit step from the wall into the room
};

bool WallOf(uint8_t side, const Box& room, Wall& wall) {
    switch (side) {
        case WallTop: wall = {room.x, room.y, 1, 0, 0, 1}; return true;
        case WallLeft: wall = {room.x, room.y, 0, 1, 1, 0}; return true;
        case WallRight: wall = {room.x + room.w, room.y, 0, 1, -1, 0}; return true;
        case WallBottom: wall = {room.x, room.y + room.h, 1, 0, 0, -1}; return true;
        default: return false;
    }
}

// The part of the wall from `from` to `to` mm along it, between `near` and `far` mm
// beyond its inner face.
void WallPart(cairo_t* cr, const Wall& wall, double from, double to, double near, double far) {
    const double x1 = wall.startX + wall.alongX * from, y1 = wall.startY + wall.alongY * from;
    const double x2 = wall.startX + wall.alongX * to, y2 = wall.startY + wall.alongY * to;
    const double nx = -wall.intoX * near, ny = -wall.intoY * near, fx = -wall.intoX * far, fy = -wall.intoY * far;
    cairo_move_to(cr, x1 + nx, y1 + ny);
    cairo_line_to(cr, x2 + nx, y2 + ny);
    cairo_line_to(cr, x2 + fx, y2 + fy);
    cairo_line_to(cr, x1 + fx, y1 + fy);
    cairo_close_path(cr);
}

// A line along the wall, `depth` beyond its inner face.
void AlongWall(cairo_t* cr, const Wall& wall, double from, double to, double depth) {
    const double ox = -wall.intoX * depth, oy = -wall.intoY * depth;
    Segment(cr, wall.startX + wall.alongX * from + ox, wall.startY + wall.alongY * from + oy,
            wall.startX + wall.alongX * to + ox, wall.startY + wall.alongY * to + oy);
}

// A line across the wall, from its inner face to its outer one.
void AcrossWall(cairo_t* cr, const Wall& wall, double at) {
    const double x = wall.startX + wall.alongX * at, y = wall.startY + wall.alongY * at;
    Segment(cr, x, y, x - wall.intoX * WallBandMm, y - wall.intoY * WallBandMm);
}

struct Opening {
    Wall wall;
    double from, to;  // mm along the wall
};

bool OpeningOn(const PaperOpening& o, const Box& room, int scale, Opening& out) {
    if (!WallOf(o.wall, room, out.wall)) return false;
    out.from = OnPaper(o.along, scale);
    out.to = out.from + OnPaper(o.width, scale);
    return true;
}

// The band is cleared where a door or window cuts the wall, wall lines and all; a hair
// into the room too, or the smoothed edge of the inner line would show through.
void ClearOpening(cairo_t* cr, const Opening& o) {
    WallPart(cr, o.wall, o.from, o.to, -0.15, WallBandMm + WallLine);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    AcrossWall(cr, o.wall, o.from);
    AcrossWall(cr, o.wall, o.to);
}

void DrawWindow(cairo_t* cr, const Opening& o) {
    ClearOpening(cr, o);
    // The double line along each face, as the screen has it.
    const double inset = WallBandMm * 2 / 10;
    for (double depth : {OpeningLine / 2, inset, WallBandMm - inset, WallBandMm - OpeningLine / 2})
        AlongWall(cr, o.wall, o.from, o.to, depth);
    Stroke(cr, OpeningLine);
}

// The leaf stands into the room from the hinge, as long as the opening is wide, and the
// quarter arc runs from its tip back to the other jamb.
void DrawSwing(cairo_t* cr, const Opening& o, uint8_t swing) {
    const Wall& w = o.wall;
    const double hingeAt = swing == 1 ? o.from : o.to, otherAt = swing == 1 ? o.to : o.from;
    const double r = o.to - o.from;
    const double hx = w.startX + w.alongX * hingeAt, hy = w.startY + w.alongY * hingeAt;
    Segment(cr, hx, hy, hx + w.intoX * r, hy + w.intoY * r);
    Stroke(cr, PieceLine);
    const double leaf = std::atan2(w.intoY, w.intoX);
    const double jamb = std::atan2(w.alongY * (otherAt - hingeAt), w.alongX * (otherAt - hingeAt));
    double turn = jamb - leaf;
    if (turn > M_PI) turn -= 2 * M_PI;
    if (turn < -M_PI) turn += 2 * M_PI;
    cairo_new_sub_path(cr);
    if (turn > 0) cairo_arc(cr, hx, hy, r, leaf, leaf + turn);
    else cairo_arc_negative(cr, hx, hy, r, leaf, leaf + turn);
    Stroke(cr, SwingLine);
}

void DrawDoor(cairo_t* cr, const Opening& o, uint8_t swing) {
    ClearOpening(cr, o);
    Stroke(cr, OpeningLine);
    if (swing == 1 || swing == 2) DrawSwing(cr, o, swing);
}

void DrawWalls(cairo_t* cr, const Box& room) {
    const Box outer = Grown(room, WallBandMm);
    Rectangle(cr, outer);
    Rectangle(cr, room);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source(cr, WallDots());
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Both lines lie on the wall: the floor inside the inner one is the room's size.
    Rectangle(cr, Grown(room, WallLine / 2));
    Rectangle(cr, Grown(outer, -WallLine / 2));
    Stroke(cr, WallLine);
}

void DrawGrid(cairo_t* cr, const Box& room, int scale) {
    const double metre = OnPaper(100, scale);
    for (double x = metre; x < room.w - 1e-6; x += metre) Segment(cr, room.x + x, room.y, room.x + x, room.y + room.h);
    for (double y = metre; y < room.h - 1e-6; y += metre) Segment(cr, room.x, room.y + y, room.x + room.w, room.y + y);
    Stroke(cr, ThinLine, GridGrey);
}

// The number top left inside the piece and the name below it, or beside it on a piece
// too low for two lines; a name that fits neither way is left to the legend. A piece
// too small for the number gets it smaller in its middle, and one too small even for
// that just outside its top-right corner.
void LabelPiece(Canvas& canvas, const PaperPiece& piece, const Box& b) {
    const std::string number = std::to_string(piece.number);
    const double numberWidth = PaperTextWidth(canvas.cr, NumberText, number);
    const double cap = CapHeight * NumberText.size, below = Descent * NameText.size;
    const double firstLine = b.y + LabelPad + cap;
    if (numberWidth + 2 * LabelPad > b.w || cap + 2 * LabelPad > b.h) {
        const double size = std::min({NumberText.size, NumberText.size * (b.w - 2 * TightPad) / numberWidth,
                                      (b.h - 2 * TightPad) / CapHeight});
        if (size >= LeastNumber) {
            const double width = numberWidth * size / NumberText.size;
            PutText(canvas, b.x + (b.w - width) / 2, b.y + (b.h + CapHeight * size) / 2, {size, true}, number);
        } else {
            PutText(canvas, b.x + b.w + LabelPad / 2, b.y + cap, NumberText, number);
        }
        return;
    }
    PutText(canvas, b.x + LabelPad, firstLine, NumberText, number);
    if (piece.name.empty()) return;
    const double nameWidth = PaperTextWidth(canvas.cr, NameText, piece.name);
    const double secondLine = firstLine + 1.25 * NameText.size;
    if (nameWidth + 2 * LabelPad <= b.w && secondLine + below + LabelPad <= b.y + b.h)
        PutText(canvas, b.x + LabelPad, secondLine, NameText, piece.name);
    else if (numberWidth + LabelPad + nameWidth + 2 * LabelPad <= b.w && cap + below + 2 * LabelPad <= b.h)
        PutText(canvas, b.x + LabelPad + numberWidth + LabelPad, firstLine, NameText, piece.name);
}

void DrawPiece(Canvas& canvas, const PaperPiece& piece, const Box& room, int scale) {
    cairo_t* cr = canvas.cr;
    const Box b{room.x + OnPaper(piece.x, scale), room.y + OnPaper(piece.y, scale), OnPaper(piece.widthCm, scale),
                OnPaper(piece.heightCm, scale)};
    // The line lies inside the piece, which is thus as large on paper as in the room; a
    // piece narrower than two lines is all line.
    if (b.w > 2 * PieceLine && b.h > 2 * PieceLine) {
        Rectangle(cr, Grown(b, -PieceLine / 2));
        Stroke(cr, PieceLine);
    } else {
        Rectangle(cr, b);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
    }
    LabelPiece(canvas, piece, b);
}

// A dimension line `offset` beyond the outer face of the top or left wall, over the
// room's whole inner size, with its value above it (left of it, read upward).
void DrawDimensions(Canvas& canvas, const Box& room, const PlanOnPaper& plan) {
    cairo_t* cr = canvas.cr;
    const double face = WallBandMm + ExtensionGap;
    const double top = room.y - WallBandMm - DimensionOffset, left = room.x - WallBandMm - DimensionOffset;
    const double reach = ExtensionGap + TickHalf;
    for (double x : {room.x, room.x + room.w}) {
        Segment(cr, x, room.y - face, x, top - reach);
        Segment(cr, x - TickHalf, top + TickHalf, x + TickHalf, top - TickHalf);
    }
    Segment(cr, room.x - reach, top, room.x + room.w + reach, top);
    for (double y : {room.y, room.y + room.h}) {
        Segment(cr, room.x - face, y, left - reach, y);
        Segment(cr, left - TickHalf, y + TickHalf, left + TickHalf, y - TickHalf);
    }
    Segment(cr, left, room.y - reach, left, room.y + room.h + reach);
    Stroke(cr, ThinLine);

    const std::string width = DimensionLabel(plan.widthCm), length = DimensionLabel(plan.heightCm);
    const double raise = 1;
    PutText(canvas, room.x + (room.w - PaperTextWidth(cr, DimensionText, width)) / 2, top - raise, DimensionText,
            width);
    PutText(canvas, left - raise, room.y + (room.h + PaperTextWidth(cr, DimensionText, length)) / 2, DimensionText,
            length, true);
}

}  // namespace

std::string DimensionLabel(uint16_t cm) { return std::to_string(cm) + " cm"; }

std::string SizeLabel(uint16_t widthCm, uint16_t heightCm) {
    return std::to_string(widthCm) + " × " + std::to_string(heightCm) + " cm";
}

void DrawPlanOnPaper(Canvas& canvas, const PlanOnPaper& plan, const PageLayout& page) {
    cairo_t* cr = canvas.cr;
    const Box room{page.roomX, page.roomY, page.roomWidth, page.roomHeight};
    cairo_save(cr);
    DrawWalls(cr, room);
    // Whatever a damaged design puts beyond the walls stays off the rest of the page.
    Rectangle(cr, Grown(room, WallBandMm));
    cairo_clip(cr);
    DrawGrid(cr, room, page.scale);
    for (const PaperPiece& piece : plan.pieces)
        if (piece.inRoom) DrawPiece(canvas, piece, room, page.scale);
    Opening o;
    for (const PaperOpening& window : plan.windows)
        if (OpeningOn(window, room, page.scale, o)) DrawWindow(cr, o);
    for (const PaperOpening& door : plan.doors)
        if (OpeningOn(door, room, page.scale, o)) DrawDoor(cr, o, door.swing);
    cairo_restore(cr);
    DrawDimensions(canvas, room, plan);
}

}  // namespace zar

/*
 * Takes one input through loading, hit testing, drawing, picture and paper output, saving and
 * reloading. The work is done on the global TheDesign; a copy taken right after loading is the
 * reference that later states are compared with. What can be judged by value goes through Check,
 * which aborts. Hit tests and drawing of single items have no expected result, so they only have
 * to run without a crash or a sanitizer report. The order matters: each comparison also covers the
 * steps since the one before.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/design_file.h"
#include "files/picture_file.h"
#include "fuzz/fuzz_cases.h"
#include "fuzz/fuzz_check.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "model/placement.h"
#include "paper/paper_file.h"
#include "render/plan.h"
#include "render/print_view.h"
#include "render/toolbar.h"
#include "script/headless_session.h"

namespace zar::fuzz {
namespace {

volatile unsigned long sink;  // keeps the answers of the hit tests from being dropped


bool SameItem(const PlanItem& a, const PlanItem& b) {
    return a.WidthCm == b.WidthCm && a.HeightCm == b.HeightCm && a.OffsetXCm == b.OffsetXCm &&
           a.OffsetYCm == b.OffsetYCm && a.WidthPx == b.WidthPx && a.HeightPx == b.HeightPx && a.Left == b.Left &&
           a.Top == b.Top && a.Name.Str() == b.Name.Str() && a.StateCode == b.StateCode;
}

// Lists count from 1. The counts are compared first, so the loop never asks one list for an entry
// that only the other has; two empty lists are the same.
bool SameList(const ItemList& a, const ItemList& b) {
    if (a.count != b.count) return false;
    for (int k = 1; k <= a.count; ++k)
        if (!SameItem(a[k], b[k])) return false;
    return true;
}

// Compares the room's geometry and scale and the three lists. The design's name and the RoomExists
// flag are left out, so a difference in those passes.
bool SameDesign(const Design& a, const Design& b) {
    const Room &r = a.room, &s = b.room;
    return r.Left == s.Left && r.Top == s.Top && r.WidthPx == s.WidthPx && r.HeightPx == s.HeightPx &&
           r.WidthCm == s.WidthCm && r.HeightCm == s.HeightCm && r.ScaleFactor == s.ScaleFactor &&
           SameList(a.furniture, b.furniture) && SameList(a.doors, b.doors) && SameList(a.windows, b.windows);
}

// Points worth asking about: a coarse grid over the screen, and the corners and middle
// of the room and of every item with the points just outside them, cut to 16 bits as
// clicks are. Few enough that a case with full lists stays quick to fuzz.
std::vector<std::pair<uint16_t, uint16_t>> ProbePoints() {
    std::vector<std::pair<uint16_t, uint16_t>> points;
    for (long y = 0; y < ScreenHeight; y += 24)
        for (long x = 0; x < ScreenWidth; x += 32) points.emplace_back(x, y);
    auto around = [&](long x, long y, long w, long h) {
        // Both sides of each edge: with x = 100 and w = 10 the columns are 99, 100, 109 and 110,
        // which with four rows make 16 points. At x = 0 the column -1 becomes 65535 through the
        // cast.
        for (long px : {x - 1, x, x + w - 1, x + w})
            for (long py : {y - 1, y, y + h - 1, y + h}) points.emplace_back(static_cast<uint16_t>(px), static_cast<uint16_t>(py));
        points.emplace_back(static_cast<uint16_t>(x + w / 2), static_cast<uint16_t>(y + h / 2));
    };
    const Room& room = TheDesign.room;
    around(room.Left, room.Top, room.WidthPx, room.HeightPx);
    // The same points for the room grown by the wall band on every side, so the outer edges of the
    // bands are probed too.
    around(long{room.Left} - WallBand, long{room.Top} - WallBand, long{room.WidthPx} + 2 * WallBand,
           long{room.HeightPx} + 2 * WallBand);
    for (const ItemList* list : {&TheDesign.furniture, &TheDesign.doors, &TheDesign.windows})
        for (int k = 1; k <= list->count; ++k) {
            const PlanItem& item = (*list)[k];
            around(item.Left, item.Top, item.WidthPx, item.HeightPx);
        }
    return points;
}

void HitTests() {
    unsigned long answers = 0;
    const int last = TheDesign.furniture.count;
    for (auto [x, y] : ProbePoints()) {
        answers += FurnitureAt(1, x, y) + DoorAt(x, y) + WindowAt(x, y) + static_cast<unsigned>(WallBandAt(x, y));
        // With a single piece this would repeat the search from piece 1 above.
        if (last > 1) answers += FurnitureAt(last, x, y);  // the search from another piece on
    }
    for (int k = 1; k <= TheDesign.furniture.count; ++k)
        answers += PlacementValid(k, ToolbarAreas()) + 2 * PieceInsideRoom(k) + 4 * PieceClearOfWalls(k);
    for (int k = 1; k <= TheDesign.doors.count; ++k) answers += DoorSwingSquare(TheDesign.doors[k]).w;
    for (Band band : {Band::Top, Band::Left, Band::Right, Band::Bottom}) answers += WallBandRect(band).h;
    sink = answers;
}

// Everything a command draws of single items, in the colours the commands use.
void DrawItems() {
    // SetColor comes before each call that takes no colour of its own; windows and door outlines
    // get theirs as arguments.
    for (int k = 1; k <= TheDesign.furniture.count; ++k) {
        SetColor(LightCyan);
        DrawFurniture(k);
        SetColor(Black);
        DrawFurniture(k);
    }
    for (int k = 1; k <= TheDesign.windows.count; ++k) DrawWindow(k, LightCyan, Black);
    for (int k = 1; k <= TheDesign.doors.count; ++k) {
        DrawDoorOutline(k, Blue);
        SetColor(Black);
        DrawDoorSwing(k, 0);
        SetColor(Yellow);
        DrawDoorSwing(k, 1);
        DrawDoorSwing(k, 2);
    }
}

}  // namespace

void RunDesignCase(std::span<const uint8_t> bytes) {
    HeadlessSession session;
    WriteCaseFile("case.rzv", bytes);
    DesignFileContents contents;
    // Bytes the loader refuses are a normal end of the case, not a finding.
    if (ReadDesignFile("case", contents) != FileError::None) return;
    TakeDesign(contents);
    TheDesign.room.RoomExists = true;
    // A full copy, taken before the hit tests, so the first comparison would also catch a hit test
    // that changed the design.
    const Design loaded = TheDesign;

    HitTests();
    RedrawScreen();
    Check(SameDesign(TheDesign, loaded), "drawing the plan changed the design");
    DrawPrintView();
    Check(WritePictureFile("case.pcx") == FileError::None, "the picture could not be written");
    Check(std::filesystem::file_size("case.pcx") == PictureHeaderSize + 480u * 80u * 2u,
          "the picture has the wrong size");
    // The plan on paper: written whole wherever it fits, and the design left as it was.
    for (PaperFormat format : {PaperFormat::Pdf, PaperFormat::Svg}) {
        const PaperOutcome paper = WritePaperFile("case.paper", format, {});
        // A plan that does not fit passes whatever error comes with it.
        Check(!paper.fits || paper.error == FileError::None, "the plan on paper could not be written");
    }
    Check(SameDesign(TheDesign, loaded), "the plan on paper changed the design");

    Check(WriteDesignFile("saved") == FileError::None, "the design could not be saved");
    DesignFileContents again;
    Check(ReadDesignFile("saved", again) == FileError::None, "the saved design does not load");
    // The model is reset before the second load, so that values left from the first cannot make
    // the comparison pass.
    ResetModel();
    ReadScreenExtents();
    TakeDesign(again);
    TheDesign.room.RoomExists = true;
    Check(SameDesign(TheDesign, loaded), "the saved design loads as another one");

    RedrawScreen();
    DrawItems();
}

}  // namespace zar::fuzz

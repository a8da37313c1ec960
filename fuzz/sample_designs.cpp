/*
 * Builds designs directly in the global TheDesign and passes designs through the file format. Each
 * builder resets the model, sets a 640 x 480 screen and then a room, and places items after that,
 * since the centimetre-to-pixel scale comes from the room. Item computes an entry's pixel size,
 * AppendItem gives the index it is stored under, and RoomExists is set at the end. The file
 * functions begin from a reset model too, but take the contents from disk.
 */
#include "fuzz/sample_designs.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "files/design_file.h"
#include "gfx/cp852.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "model/scaling.h"

namespace zar::samples {
namespace {

// Pixel sizes use the scale in force at the call, so the room must be set up first. Positions are
// taken as long and cut to 16 bits.
PlanItem Item(uint16_t widthCm, uint16_t heightCm, long left, long top, uint8_t state, std::string_view name = {}) {
    PlanItem p;
    p.WidthCm = widthCm;
    p.HeightCm = heightCm;
    p.WidthPx = CmToPx(widthCm);
    p.HeightPx = CmToPx(heightCm);
    p.Left = static_cast<uint16_t>(left);
    p.Top = static_cast<uint16_t>(top);
    p.Name.Set(name);
    p.StateCode = state;
    return p;
}

}  // namespace

void FullDesign() {
    ResetModel();
    SetScreenExtents(639, 479);
    SetUpRoom(900, 600);
    const Room& room = TheDesign.room;
    // The wall's thickness in centimetres at this room's scale, so it has to follow SetUpRoom.
    const uint16_t wall = PxToCm(WallBand);
    for (int k = 0; k < 30; ++k) {
        // Six columns by five rows: the last column ends at 20 + 5 * 145 + 120 = 865 of 900 cm,
        // the last row at 20 + 4 * 115 + 90 = 570 of 600.
        long left = room.Left + CmToPx(static_cast<uint16_t>(20 + (k % 6) * 145));
        long top = room.Top + CmToPx(static_cast<uint16_t>(20 + (k / 6) * 115));
        uint8_t state = static_cast<uint8_t>((k % 4 == 0 ? 20 : 0) + 2);
        TheDesign.furniture[AppendItem(TheDesign.furniture)] = Item(120, 90, left, top, state, "Skříň"_cp);
    }
    // Each wall gets its share of doors and windows, side by side along it.
    for (int k = 0; k < 60; ++k) {
        const auto side = static_cast<uint8_t>(1 + k % 4);
        const int slot = k / 4;
        const bool door = k % 2 == 0;
        const auto along = static_cast<uint16_t>(15 + slot * 55);
        const uint16_t width = 45;
        PlanItem p;
        // The offsets in centimetres as the wall menu gives them, which the paper draws.
        switch (side) {
            case WallTop:
                p = Item(width, wall, room.Left + CmToPx(along), room.Top - WallBand, side);
                p.OffsetXCm = along, p.OffsetYCm = wall;
                break;
            case WallBottom:
                p = Item(width, wall, room.Left + CmToPx(along), room.Top + room.HeightPx, side);
                p.OffsetXCm = along, p.OffsetYCm = room.HeightCm;
                break;
            case WallLeft:
                // Slot 10 gives 565, and 565 + 45 would pass the end of a 600 cm wall; the
                // remainder puts it at 5.
                p = Item(wall, width, room.Left - WallBand, room.Top + CmToPx(along % 560), side);
                p.OffsetXCm = wall, p.OffsetYCm = static_cast<uint16_t>(along % 560);
                break;
            default:
                p = Item(wall, width, room.Left + room.WidthPx, room.Top + CmToPx(along % 560), side);
                p.OffsetXCm = room.WidthCm, p.OffsetYCm = static_cast<uint16_t>(along % 560);
                break;
        }
        if (door) {
            // Units hold the wall, tens the swing: k = 2 gives 13, k = 4 gives 21. Windows keep
            // the bare wall number.
            p.StateCode = static_cast<uint8_t>(side + 10 * (1 + slot % 2));
            TheDesign.doors[AppendItem(TheDesign.doors)] = p;
        } else {
            TheDesign.windows[AppendItem(TheDesign.windows)] = p;
        }
    }
    TheDesign.room.RoomExists = true;
}

void WideDoorsDesign() {
    ResetModel();
    SetScreenExtents(639, 479);
    SetUpRoom(100, 1);
    const Room& room = TheDesign.room;
    for (int k = 0; k < 30; ++k) {
        const auto side = static_cast<uint8_t>(1 + k % 4);
        // The swing changes every four doors, so eight doors in a row cover each wall with both
        // swings.
        const auto swing = static_cast<uint8_t>(1 + (k / 4) % 2);
        TheDesign.doors[AppendItem(TheDesign.doors)] =
            Item(65535, 65535, room.Left + k * 10, room.Top - WallBand, static_cast<uint8_t>(side + 10 * swing));
    }
    TheDesign.room.RoomExists = true;
}

void CrossingSwingsDesign() {
    ResetModel();
    SetScreenExtents(639, 479);
    SetUpRoom(100, 1);
    for (int k = 0; k < 30; ++k) {
        // A right-wall door hinged at (x, y) swings from (x - r, y) downwards and left.
        const auto r = static_cast<uint16_t>(15000 + k * 300);
        PlanItem p = Item(1, static_cast<uint16_t>(r / TheDesign.room.ScaleFactor), 0, 20 + k * 10, WallRight + 10);
        // Set after Item because it needs HeightPx, which comes to about r. The swing's far end,
        // Left - r, then falls near 20 + k * 15, from 20 to 455 on the screen.
        p.Left = static_cast<uint16_t>(std::min<long>(p.HeightPx + 20 + k * 15, 65535));
        TheDesign.doors[AppendItem(TheDesign.doors)] = p;
    }
    TheDesign.room.RoomExists = true;
}

bool FromTheFile(const std::string& baseName) {
    DesignFileContents contents;
    // Read before the reset, so a file that fails to load returns before the model is cleared.
    if (ReadDesignFile(baseName, contents) != FileError::None) return false;
    ResetModel();
    SetScreenExtents(639, 479);
    TakeDesign(contents);
    TheDesign.room.RoomExists = true;
    return true;
}

bool ThroughTheFile(const std::string& baseName) {
    return WriteDesignFile(baseName) == FileError::None && FromTheFile(baseName);
}

}  // namespace zar::samples

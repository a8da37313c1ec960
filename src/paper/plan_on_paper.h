#pragma once
// The design as the paper shows it: centimetres from the room's inner top-left corner,
// x to the right along the longer wall, y down, and texts in UTF-8.
#include <cstdint>
#include <string>
#include <vector>

namespace zar {

struct PaperPiece {
    int number = 0;
    std::string name;
    uint16_t widthCm = 0, heightCm = 0;
    double x = 0, y = 0;  // top-left corner; meaningful only when inRoom
    // Lies inside the room, as the print view draws it; the others are listed only.
    bool inRoom = false;
};

// A door or a window: where it cuts its wall and, for a door, which way it opens.
struct PaperOpening {
    uint8_t wall = 0;  // WallTop, WallLeft, WallRight or WallBottom
    double along = 0;  // from the wall's top or left end
    double width = 0;  // the opening, along the wall
    uint8_t swing = 0; // 0 closed, 1 hinged at its top or left end, 2 at the other
};

struct PlanOnPaper {
    uint16_t widthCm = 0, heightCm = 0;
    std::string title;
    std::vector<PaperPiece> pieces;
    std::vector<PaperOpening> doors, windows;
};

// The current design. Furniture lives in screen pixels, so its place in centimetres is
// that of its pixels; doors and windows keep theirs in centimetres.
PlanOnPaper CurrentPlan();

}  // namespace zar

#pragma once
// Designs for the paper tests, made with the model's own operations.
#include <cstdint>
#include <string>

#include "model/design.h"

namespace zar::test {

// Pieces, doors and windows placed by centimetres from the room's inner top-left corner.
void PaperRoom(uint16_t widthCm, uint16_t heightCm, const std::string& name = "obývák");
int PieceAt(uint16_t xCm, uint16_t yCm, uint16_t widthCm, uint16_t heightCm, const std::string& cp852Name);
// A door or window `width` cm wide, `along` cm from the top or left end of the wall.
int DoorOn(uint8_t wall, uint16_t along, uint16_t width, uint8_t swing);
int WindowOn(uint8_t wall, uint16_t along, uint16_t width);

// The room of the paper's measures: 450 x 380 cm; "Stůl" 100 x 50 cm at (50, 60), an
// 80 cm door open from its left jamb at 250 cm on the top wall, a window and more
// pieces, one outside the room and one too small for its name at 1:50.
void MeasuredDesign();

}  // namespace zar::test

#pragma once
// Drawing the plan from the design: room, furniture, windows, doors and swings.
// None of it hides the cursor or changes the write mode.
#include <cstdint>

namespace zar {

// Editor colours when active, all White for the print view.
void DrawRoom(bool active);
void DrawFurniture(int k);  // in the current colour
void DrawDoorOutline(int k, uint8_t colour);
void DrawWindowOutline(int k, uint8_t colour);
void DrawDoor(int k, uint8_t lineColour, uint8_t fillColour);
void DrawWindow(int k, uint8_t lineColour, uint8_t fillColour);
// In the current colour: mode 0 draws both swings (to erase them, in Black), 1 and 2
// that swing. The door's state is the caller's to change.
void DrawDoorSwing(int k, uint8_t mode);
void DrawPlan();

}  // namespace zar

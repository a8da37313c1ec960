#pragma once
// The commands the event loop hands its events to. Each runs to completion, entered
// and left with the mouse cursor hidden.
#include <cstdint>
#include <string>

namespace zar {

void HelpCommand();
void MeasureTool();
void MainMenuCommand();
// Asks for a room's width and length and, when both pass the checks, replaces the
// design with that empty room. Any refusal or cancel leaves everything as it was.
void NewRoom();
void OpenCommand();
void SaveCommand();
void SaveAsCommand();
void PrintCommand();
void QuitCommand();
// "Zar v1.40 (b116)": the first line written on quitting, and the program's version.
std::string VersionLine();

// Moves piece k with the mouse until it is put down; the piece has been erased.
void DragPiece(int k);
// Context menus by what lies under a right click at (x, y).
void FurnitureAction(int k, uint16_t x, uint16_t y);
void DoorAction(int k, uint16_t x, uint16_t y);
void WindowAction(int k, uint16_t x, uint16_t y);
void WallAction(uint16_t x, uint16_t y);
void FloorAction(uint16_t x, uint16_t y);

// Empties the design and the screen, leaving the toolbar, and forgets what there was to
// undo: what a new room and an opened design start from.
void ClearDesign();

}  // namespace zar

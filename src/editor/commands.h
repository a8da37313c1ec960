#pragma once
// The commands the event loop hands its events to. Each runs to completion, entered
// and left with the mouse cursor hidden.
#include <cstdint>

namespace zar {

void HelpCommand();
void MeasureTool();
void MainMenuCommand();
void OpenCommand();
void SaveCommand();
void SaveAsCommand();
void PrintCommand();
void QuitCommand();

// Moves piece k with the mouse until it is put down; the piece has been erased.
void DragPiece(int k);
// Context menus by what lies under a right click at (x, y).
void FurnitureAction(int k, uint16_t x, uint16_t y);
void DoorAction(int k, uint16_t x, uint16_t y);
void WindowAction(int k, uint16_t x, uint16_t y);
void WallAction(uint16_t x, uint16_t y);
void FloorAction(uint16_t x, uint16_t y);

}  // namespace zar

#pragma once
// Dragging a piece of furniture with the mouse.

namespace zar {

// Moves piece k with the mouse until it is put down; the piece has been erased. Entered
// and left with the mouse cursor hidden.
void DragPiece(int k);
// The XOR outline of piece k, green where it may be put down and red where not; drawn
// twice at one place it leaves the screen as it was.
void DragOutline(int k);

}  // namespace zar

#pragma once
// The moving outline of a dragged piece and the deletion of a piece with renumbering,
// shared by the drag and the furniture commands.

namespace zar {

// The XOR outline of piece k, green where it may be put down and red where not; drawn
// twice at one place it leaves the screen as it was.
void DragOutline(int k);
// Removes piece k; the later pieces move down one number and are redrawn in LightGreen.
void DeleteFurniture(int k);

}  // namespace zar

#pragma once

namespace zar {

// Asks for a room's width and length and, when both pass the checks, replaces the
// design with that empty room. Any refusal or cancel leaves everything as it was.
// Entered and left with the mouse cursor hidden.
void NewRoom();

// Empties the design and the screen, leaving the toolbar, and forgets what there was to
// undo: what a new room and an opened design start from.
void ClearDesign();

}  // namespace zar

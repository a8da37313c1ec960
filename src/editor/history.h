#pragma once
// Undo and redo (Ctrl+Z, Ctrl+Y) of the changes made to the design. A step is what one
// command did to the three item lists. The room and the design's name are no part of
// it: only a new room or an opened design changes the room, and either starts a fresh
// history; saving and naming change nothing there.
namespace zar {

// Steps kept to undo; the oldest goes first.
inline constexpr int UndoDepth = 100;

// Before a command: notes the item lists as they stand.
void WatchForChange();
// After it: lists that differ from the noted ones are a new step, which drops the steps
// there were to redo.
void KeepChange();

// Put the lists back as they were before the last step, or make the last undone step
// again, and redraw the whole screen from the design; the pointer stays where it is.
// Each hides the cursor while it draws and shows it again. False, with nothing done,
// when there is no such step.
bool Undo();
bool Redo();

// No steps at all, and the running command's change is not kept: a new room, an opened
// design, a program reset.
void ForgetHistory();

}  // namespace zar

#pragma once

namespace zar {

// The previous key read was the zero prefix of an extended key.
extern bool ExtendedKeyPending;

// The editor's main loop: every 150 ms a close request, the keyboard, then the left and
// right buttons.
// Never returns; the program ends inside the quit command.
[[noreturn]] void EventLoop();

// The editor's part of a program reset: confirmations on, no key half read, nothing to
// undo, no design seen.
void ResetEditor();

}  // namespace zar

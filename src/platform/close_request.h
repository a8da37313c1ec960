#pragma once
// The window's close button. It is no key: a key would be read and thrown away by
// whatever modal loop runs when it comes (a drag, a box, a dialog), while this stays set
// until the editor's main loop takes it.
namespace zar {

// Feeding side, for the backends.
void RequestClose();
// True once for any number of requests made since the last call, which it clears.
bool TakeCloseRequest();
// Whether a request waits, leaving it for the main loop.
bool CloseRequested();
// Forgets a request not yet taken (the platform's reset).
void ClearCloseRequest();

}  // namespace zar

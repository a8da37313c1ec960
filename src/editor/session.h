#pragma once

namespace zar {

// False when the program was started with "-n" or "-N": the about box is skipped and
// deleting, new room, opening and a successful export do not ask or announce.
extern bool ConfirmMode;

// The editor's part of a program reset: confirmations on, no key half read, nothing to
// undo, no design seen.
void ResetEditor();

}  // namespace zar

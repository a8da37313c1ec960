/*
 * Holds the confirmation switch and puts the editor's state back to its starting values.
 */
#include "editor/session.h"

#include "editor/event_loop.h"
#include "editor/history.h"
#include "editor/unsaved_work.h"

namespace zar {

bool ConfirmMode = true;

void ResetEditor() {
    ConfirmMode = true;
    ExtendedKeyPending = false;
    ForgetHistory();
    ForgetUnsavedWork();
}

}  // namespace zar

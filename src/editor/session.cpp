#include "editor/session.h"

#include "editor/event_loop.h"

namespace zar {

bool ConfirmMode = true;

void ResetEditor() {
    ConfirmMode = true;
    ExtendedKeyPending = false;
}

}  // namespace zar

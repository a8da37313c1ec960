#include "editor/session.h"

#include "editor/event_loop.h"
#include "editor/history.h"

namespace zar {

bool ConfirmMode = true;

void ResetEditor() {
    ConfirmMode = true;
    ExtendedKeyPending = false;
    ForgetHistory();
}

}  // namespace zar

/*
 * Holds a waiting close request as one flag, which taking or clearing resets and merely asking
 * leaves set.
 */
#include "platform/close_request.h"

namespace zar {
namespace {

bool closeRequested = false;

}  // namespace

void RequestClose() { closeRequested = true; }

bool TakeCloseRequest() {
    const bool requested = closeRequested;
    closeRequested = false;
    return requested;
}

bool CloseRequested() { return closeRequested; }

void ClearCloseRequest() { closeRequested = false; }

}  // namespace zar

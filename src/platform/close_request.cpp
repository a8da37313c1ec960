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

void ClearCloseRequest() { closeRequested = false; }

}  // namespace zar

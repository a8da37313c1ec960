#include "editor/confirm_mode.h"

namespace zar {

bool ConfirmMode = true;

}  // namespace zar

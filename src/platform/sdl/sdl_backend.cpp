#include "platform/sdl/sdl_backend.h"

namespace zar {

void InstallSdlBackend() {}

}  // namespace zar

#pragma once

namespace zar {

// Makes the SDL window the program's platform.
void InstallSdlBackend();

}  // namespace zar

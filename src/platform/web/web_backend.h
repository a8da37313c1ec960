#pragma once

namespace zar {

// Makes the page's canvas the program's platform (the build for the browser only).
void InstallWebBackend();

}  // namespace zar

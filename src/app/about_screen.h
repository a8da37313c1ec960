#pragma once

namespace zar {

// The about box shown at start unless the program was started with "-n".
void AboutScreen();

}  // namespace zar

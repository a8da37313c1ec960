#include "app/about_screen.h"

namespace zar {

// The about box arrives with its own piece of work; until then start-up goes straight on.
void AboutScreen() {}

}  // namespace zar

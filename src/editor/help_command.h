#pragma once

namespace zar {

// F1 and the help icon: the help page (render/help_page.h) until its "Zpět" is clicked,
// then the working screen again. Entered and left with the mouse cursor hidden.
void HelpCommand();

}  // namespace zar

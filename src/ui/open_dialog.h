#pragma once
// The dialog that lists the design files and lets the user pick one.
#include <span>
#include <string>

namespace zar {

// Shows the base names, file names in UTF-8 drawn in code page 852 letters (at most
// eight rows at a time, scrolled by its two buttons).
// True with the chosen name in baseName; false when cancelled or when the list is
// empty (after its box), baseName then unchanged. Entered and left with the cursor
// hidden.
bool OpenDesignDialog(std::span<const std::string> names, std::string& baseName);

}  // namespace zar

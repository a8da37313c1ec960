#pragma once
// The dialog that lists the design files of the current directory and lets the user
// pick one.
#include <array>
#include <string>

namespace zar {

inline constexpr int MaxListedDesigns = 20;

// Base names of design files, in the order the directory gave them.
struct DesignFileList {
    std::array<std::string, MaxListedDesigns> names;
    int count = 0;
};

// The first design files of the current directory: every entry whose name ends in
// ".rzv", less those four characters, at most MaxListedDesigns of them.
DesignFileList ListDesignFiles();

// True with the chosen base name in baseName; false when cancelled or when there is
// no design file (after its box), baseName then unchanged. Entered and left with the
// cursor hidden.
bool OpenDesignDialog(std::string& baseName);

}  // namespace zar

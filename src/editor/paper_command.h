#pragma once
// Alt+P: the plan on paper, as NAME.pdf beside the design. The drawing belongs to the
// native programs, which register it; without it (the web page) the key does nothing.
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace zar {

struct PaperExport {
    // The scale the plan fits on the sheet at, 0 when it fits at none.
    int (*fittingScale)() = nullptr;
    // Writes the plan at that scale under the name, whole or not at all.
    FileError (*write)(const std::string& fileName) = nullptr;
};
void RegisterPaperExport(PaperExport paper);

// Needs a room. Asks before replacing a file, says when the plan fits no scale or the
// file cannot be written, and announces the file unless confirmations are off.
void PaperCommand();

}  // namespace zar

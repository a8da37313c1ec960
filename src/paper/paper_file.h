#pragma once
// The plan on paper as a PDF or SVG file, put in place whole or not at all.
#include <string>

#include "files/file_error.h"
#include "paper/paper_options.h"

namespace zar {

struct PaperOutcome {
    bool fits = false;  // false: nothing was written, the plan fits at no scale asked for
    int scale = 0;      // the scale it was drawn at
    FileError error = FileError::None;
};

// Draws the current design. A file written is the same for the same design, options
// and fonts: it holds no time but that of SOURCE_DATE_EPOCH, when that is set.
PaperOutcome WritePaperFile(const std::string& fileName, PaperFormat format, const PaperOptions& options);

// What the editor's Alt+P uses: A4 at the largest scale that fits, as a PDF.
// The scale, or 0 when the plan fits at none.
int DefaultPaperScale();
FileError WriteDefaultPaper(const std::string& fileName);

}  // namespace zar

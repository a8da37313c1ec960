#pragma once
// Unsaved work kept on the disk: a recovery file per design in the folder of the
// program's own state, so that work a killed program, a lost machine or a closed page
// never saved can be given back at the next start. A recovery file is the design file's
// bytes followed by the full path of the design's own file (nothing for a design that
// has none yet): it opens as a design, and says whose work it holds.
#include <string>
#include <string_view>
#include <vector>

#include "files/design_file.h"
#include "files/file_error.h"

namespace zar {

// The folder; empty (as after a program reset) when no recovery file is read or
// written at all.
void SetStateFolder(const std::string& folder);
const std::string& StateFolder();
// $XDG_STATE_HOME/zar, or ~/.local/state/zar when that is not set to an absolute path;
// empty when there is no home folder either.
std::string DefaultStateFolder();

// The full path of the design file under the base name in the current directory.
std::string DesignFilePath(std::string_view baseName);

// Puts the design's bytes in the recovery file of the design whose file is designPath
// (empty: a design without one), making the folder when it is missing. None, with
// nothing written, when there is no folder. The file written is held (locked) while the
// program runs or until it writes another; HoldRecoveryFile holds one it has taken over.
FileError WriteRecoveryFile(const std::string& designPath, const std::vector<uint8_t>& design);
void HoldRecoveryFile(const std::string& designPath);
// Removes the design's recovery file, unless another running ZAR holds it.
void RemoveRecoveryFile(const std::string& designPath);

// The recovery file of that design, or the most recently written of any; empty when
// there is none. A file that another running ZAR holds is none: its work goes on.
std::string RecoveryFileOf(const std::string& designPath);
std::string LatestRecoveryFile();

struct RecoveredDesign {
    DesignFileContents contents;
    std::string designPath;  // empty for a design without a file
};
// Reads and checks a recovery file; `out` is complete only on FileError::None.
FileError ReadRecoveryFile(const std::string& file, RecoveredDesign& out);

}  // namespace zar

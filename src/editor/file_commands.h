#pragma once
// Design files and pictures as the user meets them: the commands that open and save,
// the overwrite question before a write, and a box saying what went wrong.
#include <string>
#include <string_view>

#include "files/design_file.h"
#include "files/file_error.h"
#include "files/file_stamp.h"

namespace zar {

// "Otevřít", "Uložit" and "Uložit jako" (Alt+O, Alt+U, Alt+J). Each runs to completion,
// entered and left with the mouse cursor hidden.
void OpenCommand();
void SaveCommand();
void SaveAsCommand();

// The "Chyba" text for a design file that could not be read or written.
std::string_view DesignFileMessage(FileError error);
// The "Chyba" text for a picture that could not be written: "Soubor nelze uložit." but
// where the reason says more (a full disk, an old picture lost).
std::string_view PictureFileMessage(FileError error);

// Writes the design to baseName + ".rzv"; with askBeforeOverwrite an existing file is
// replaced only after a yes, and with `known` so is a file that another program has
// written since it was as known. True when the whole file was written (and `written`
// says which it is); false after a "Ne" or after the failure's box.
bool SaveDesign(std::string_view baseName, bool askBeforeOverwrite, const FileStamp* known = nullptr,
                FileStamp* written = nullptr);
// Reads baseName + ".rzv" into the design; false (after its box) when it cannot, the
// design then unchanged.
bool LoadDesign(std::string_view baseName);
// The rest of "Otevřít" once a base name is chosen: the file read and checked, the
// question when a room would be given up, then the design taken and drawn. A file
// that cannot be loaded gets its box and leaves everything as it was.
void OpenDesign(const std::string& baseName);
// The design read from a file put in place of the current one and drawn, under the base
// name when it has one (named), as a new design otherwise.
void PutDesignOnScreen(const DesignFileContents& contents, bool named, const std::string& baseName);
// The design read from baseName's file put in place of the current one and drawn, as
// "Otevřít" leaves it.
void ShowOpenedDesign(const DesignFileContents& contents, const std::string& baseName);
// The question before a file under the name is replaced; true when it exists and the
// answer was "Ne".
bool OverwriteRefused(const std::string& fileName);
// Writes the screen to DesignFileName + ".pcx" (".PCX" and the like where such a file
// stands), asking first when the file exists; true, and the name of the file written,
// when it was written completely. Failures are reported in a box.
bool WritePicture(std::string& fileName);

}  // namespace zar

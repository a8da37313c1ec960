#pragma once
// Work not yet saved. The window's title names the design and says whether it differs
// from what its file held when it was last opened or saved; every completed change is
// kept in the design's recovery file until the design is saved, so that a program
// killed, a machine that lost power or a page closed loses nothing. A change undone back
// to the saved design is no unsaved work.
#include <string>

#include "files/file_stamp.h"
#include "files/recovery_file.h"

namespace zar {

// The design shown now was read from its file, or has just been written to it; the
// stamp is of that file.
void DesignOpened(const FileStamp& file);
void DesignSaved(const FileStamp& file);
// The design shown now was taken from its recovery file: its changes are unsaved,
// against its file as that stands now.
void DesignRestored(const std::string& recoveredFrom);

// After each turn of the event loop, once what the turn did is complete: a change is
// written to the recovery file (at most one write a turn, none while nothing changed),
// and the title follows.
void KeepUnsavedWork();
// The design's file as this program last read or wrote it (for a restored design: as it
// stood then); a save over a file that is no longer this one asks first.
FileStamp KnownDesignFile();
// "plan.rzv – ZAR", "plan.rzv * – ZAR" or "(nový návrh) – ZAR", in UTF-8.
std::string WindowTitle();

// The editor's reset: no design seen yet, nothing saved.
void ForgetUnsavedWork();

}  // namespace zar

#pragma once
// The snapshots of scripted runs as files, written through the one replacement routine
// of every file the programs write.
#include <string>

#include "gfx/framebuffer.h"
#include "platform/headless/headless_backend.h"

namespace zar {

// Writes the screen to `path` as a snapshot PNG; false when it cannot be written whole.
bool WriteSnapshot(const std::string& path, const Framebuffer& fb = Screen());

// The options with WriteSnapshot as their snapshot writer, unless they name another.
HeadlessOptions WritingSnapshots(HeadlessOptions options);

}  // namespace zar

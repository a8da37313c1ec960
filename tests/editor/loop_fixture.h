#pragma once
// The editor with a design on screen, run by its event loop until the script runs out,
// in a directory of the test's own, where its snapshots go too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/confirm_mode.h"
#include "editor/run_helpers.h"
#include "files/picture_fixture.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "support/disk.h"
#include "support/pixels.h"

namespace zar::test {

class EditorInDirectory : public testing::Test {
protected:
    std::filesystem::path dir = FreshTestDir();
    InDirectory in{dir};
    HeadlessSession session{{}, SnapsInto(dir)};

    void Run(const std::string& script, bool confirm) {
        ConfirmMode = confirm;
        RedrawScreen();
        session.Queue(script);
        RunEventLoop();
    }
    Pixels Shot(const std::string& name) const { return ReadShot(dir / (name + ".png")); }
    // What the program wrote there, by name; the snapshots are left out.
    std::vector<std::string> Files() const {
        std::vector<std::string> names = EntryNames(dir);
        std::erase_if(names, [](const std::string& name) { 
            return std::filesystem::path(name).extension() == ".png";
        });
        return names;
    }
};

}  // namespace zar::test

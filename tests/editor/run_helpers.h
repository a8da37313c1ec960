#pragma once
// Runs the whole program under a script and keeps what a user would see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/confirm_mode.h"
#include "editor/event_loop.h"
#include "editor/paper_command.h"
#include "gfx/framebuffer.h"
#include "paper/paper_file.h"
#include "platform/headless/snapshot.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "support/disk.h"
#include "support/pixels.h"

namespace zar::test {

// The paper the native programs register, as the scripted program does.
inline const PaperExport NativePaper{DefaultPaperScale, WriteDefaultPaper};

// Alt+P puts the plan on `paper` while this lives, on the native paper again afterwards.
struct PaperExportAs {
    explicit PaperExportAs(PaperExport paper) { RegisterPaperExport(paper); }
    ~PaperExportAs() { RegisterPaperExport(NativePaper); }
    PaperExportAs(const PaperExportAs&) = delete;
    PaperExportAs& operator=(const PaperExportAs&) = delete;
};

struct ProgramRun {
    int exitCode = -1;
    std::string output;
    std::filesystem::path dir;
    int heldBack = 0;  // turns the window would have slept through

    Framebuffer Shot(const std::string& name) const {
        Framebuffer fb{};
        EXPECT_TRUE(ReadSnapshot((dir / (name + ".png")).string(), fb)) << name;
        return fb;
    }
};

// A fresh, empty directory for the current test's run.
inline ProgramRun NewRun() {
    ProgramRun run;
    run.dir = FreshTestPath("runs");
    return run;
}

// Runs the script with the arguments in the run's directory, which the test may have
// filled; the current directory is back as it was afterwards.
inline ProgramRun RunProgramIn(ProgramRun run, const std::string& script, const std::vector<std::string>& args,
                               HeadlessOptions options = {}) {
    options.outDir = run.dir.string();
    InDirectory in(run.dir);
    testing::internal::CaptureStdout();
    run.exitCode = RunScript(script, args, options);
    run.output = testing::internal::GetCapturedStdout();
    return run;
}

// Runs the script with "-n" (or the given arguments) in a fresh directory of its own.
inline ProgramRun RunProgram(const std::string& script, const std::vector<std::string>& args = {"-n"}) {
    return RunProgramIn(NewRun(), script, args);
}

// Runs the event loop of the open session until its input runs out; the exit code, -1
// when the program did not end. What it printed goes to `output` when given.
inline int RunEventLoop(std::string* output = nullptr) {
    int exitCode = -1;
    testing::internal::CaptureStdout();
    try {
        EventLoop();
    } catch (const RunEnded& ended) {
        exitCode = ended.exitCode;
    }
    std::string printed = testing::internal::GetCapturedStdout();
    if (output) *output = std::move(printed);
    return exitCode;
}

// Runs the event loop until the script runs out, with confirmations on or off, on the
// screen that `prepare` draws once the session is open; `more` may queue further input
// on the session (a close request, then more script).
template <class Prepare, class MoreInput>
ProgramRun RunLoopWith(const std::string& script, bool confirm, Prepare prepare, MoreInput more) {
    ProgramRun run = NewRun();
    HeadlessSession session(script, SnapsInto(run.dir));
    more(session);
    ConfirmMode = confirm;
    prepare();
    run.exitCode = RunEventLoop(&run.output);
    run.heldBack = session.Platform().HeldBack();
    return run;
}

template <class Prepare>
ProgramRun RunLoopOn(const std::string& script, bool confirm, Prepare prepare) {
    return RunLoopWith(script, confirm, prepare, [](HeadlessSession&) {});
}

// The loop on an empty screen with its toolbar, as the program runs it after start-up.
inline ProgramRun RunLoop(const std::string& script, bool confirm) {
    return RunLoopOn(script, confirm, [] { DrawToolbar(); });
}

}  // namespace zar::test

#pragma once
// Runs the whole program under a script and keeps what a user would see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/event_loop.h"
#include "model/session.h"
#include "platform/framebuffer.h"
#include "render/toolbar.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/snapshot.h"

namespace zar::test {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
    std::filesystem::path dir;

    Framebuffer Shot(const std::string& name) const {
        Framebuffer fb{};
        EXPECT_TRUE(ReadSnapshot((dir / (name + ".png")).string(), fb)) << name;
        return fb;
    }
};

// A fresh, empty directory for the current test's run.
inline ProgramRun NewRun() {
    ProgramRun run;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : test)
        if (c == '/') c = '_';
    run.dir = std::filesystem::path(ZAR_BINARY_DIR) / "runs" / test;
    std::filesystem::remove_all(run.dir);
    std::filesystem::create_directories(run.dir);
    return run;
}

// Runs the script with "-n" (or the given arguments) in a fresh directory of its own.
inline ProgramRun RunProgram(const std::string& script, std::vector<std::string> args = {"-n"}) {
    ProgramRun run = NewRun();
    HeadlessOptions options;
    options.outDir = run.dir.string();
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(run.dir);
    testing::internal::CaptureStdout();
    run.exitCode = RunScript(script, args, options);
    run.output = testing::internal::GetCapturedStdout();
    std::filesystem::current_path(cwd);
    return run;
}

// Runs the event loop on an empty screen until the script runs out, with confirmations
// on or off, as the program does after its start-up.
inline ProgramRun RunLoop(const std::string& script, bool confirm) {
    ProgramRun run = NewRun();
    HeadlessOptions options;
    options.outDir = run.dir.string();
    HeadlessSession session(script, options);
    ConfirmMode = confirm;
    DrawToolbar();
    testing::internal::CaptureStdout();
    try {
        EventLoop();
    } catch (const RunEnded& ended) {
        run.exitCode = ended.exitCode;
    }
    run.output = testing::internal::GetCapturedStdout();
    return run;
}

}  // namespace zar::test

// No loop that runs on a clock polls a whole idle run between two of its delays, and no
// loop without one takes that long to draw what input changed, so the window backend,
// which sleeps until input at the end of such a run, never holds anything back: every
// waiting state of the program, visited by scripts, leaves the headless backend's count
// of what it would have held back at 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "script/headless_session.h"

namespace zar {
namespace {

namespace fs = std::filesystem;

struct Watched {
    int exitCode = -1;
    int heldBack = -1;
};

// Runs the whole program under the script, in a fresh directory, as zar-script does.
Watched RunWatched(const std::string& name, const std::string& text, std::vector<std::string> args) {
    const fs::path dir = fs::path(ZAR_BINARY_DIR) / "clocked-runs" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);

    Watched w;
    Script script;
    std::string error;
    EXPECT_TRUE(ParseScript(text, script, error)) << error;
    HeadlessOptions options;
    options.outDir = dir.string();
    HeadlessBackend backend(options);
    backend.Load(script);
    Backend* previous = &CurrentBackend();
    SetBackend(&backend);
    ResetProgram();
    args.insert(args.begin(), "zar");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    try {
        ZarMain(static_cast<int>(args.size()), argv.data());
    } catch (const RunEnded& ended) {
        w.exitCode = ended.exitCode;
    }
    testing::internal::GetCapturedStdout();
    w.heldBack = backend.HeldBack();
    SetBackend(previous);
    fs::current_path(cwd);
    return w;
}

// Every waiting loop once, with the pointer and keys as a user would use them.
constexpr const char* EveryLoop = R"(
key alt+u
wait 300
key enter
key alt+k
wait 300
key esc
key alt+n
wait 500
type 500
key tab
type 400
key enter
key f1
wait 500
click left 535 460
key alt+m
wait 300
click left 150 350
move 200 300
click left 200 300
click left 200 300
click right 200 150
click left 250 160
type 60
key tab
type 60
key enter
move 320 240
down left
move 360 250
wait 300
up left
click right 360 250
click left 400 285
type Stůl
key enter
key alt+j
type plan
key enter
key alt+o
wait 300
key enter
key alt+t
wait 300
key esc
key f10
wait 300
click left 100 100
wait 500
)";

TEST(ClockedLoops, NoneIsHeldBackInAnyWaitingState) {
    Watched w = RunWatched("every-loop", EveryLoop, {"-n"});
    EXPECT_EQ(w.exitCode, 3);
    EXPECT_EQ(w.heldBack, 0);
}

TEST(ClockedLoops, NoneIsHeldBackInTheComparedRuns) {
    const fs::path golden = fs::path(ZAR_SOURCE_DIR) / "tools" / "golden";
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(golden)) {
        if (entry.path().extension() != ".script") continue;
        ++scripts;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> args;
        if (auto at = text.find("# args:"); at != std::string::npos) {
            std::istringstream line(text.substr(at + 7, text.find('\n', at) - at - 7));
            for (std::string a; line >> a;) args.push_back(a);
        }
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        Watched w = RunWatched("golden-" + name, text, args);
        EXPECT_EQ(w.heldBack, 0);
    }
    EXPECT_GT(scripts, 0);
}

}  // namespace
}  // namespace zar

// Start-up under scripted runs: the failures and their lines, the -n switch, the program
// reset.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "editor/session.h"
#include "files/file_fixture.h"
#include "files/write_calls.h"
#include "gfx/graphics.h"
#include "platform/backend.h"
#include "platform/close_request.h"
#include "platform/graph_init.h"
#include "script/headless_session.h"

namespace zar {
namespace {

struct Outcome {
    int code;
    std::string out;
};

Outcome Start(const std::vector<std::string>& args, HeadlessOptions options = {}, const std::string& script = {}) {
    testing::internal::CaptureStdout();
    int code = RunScript(script, args, options);
    return {code, testing::internal::GetCapturedStdout()};
}

TEST(StartupFailure, NoMouseDriver) {
    HeadlessOptions options;
    options.noMouse = true;
    Outcome run = Start({}, options);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "Chyba - neni nainstalovan ovladac mysi !\n");
}

TEST(StartupFailure, GraphicsInitialisation) {
    struct Case { int code; const char* out; };
    const Case cases[] = {
        {-3, "Chyba - pri inicializaci grafiky : Device driver file not found\n"
             "Nebyl nalezen ovladac pro Vasi grafickou kartu !\n"},
        {-2, "Chyba - pri inicializaci grafiky : Graphics hardware not detected\n"},
        {-5, "Chyba - pri inicializaci grafiky : Not enough memory to load driver\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        HeadlessOptions options;
        options.graphicsError = c.code;
        Outcome run = Start({"-n"}, options);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, c.out);
    }
}

// A window system that cannot open and says why, as the real one does.
class NoDisplayBackend final : public Backend {
public:
    bool MousePresent() override { return true; }
    int OpenGraphics(std::string& error) override {
        error = "x11 not available";
        return GrNotDetected;
    }
    void CloseGraphics() override {}
    void Poll() override {}
    void Delay(int) override {}
    uint64_t NowMs() override { return 0; }
    void WarpPointer(int, int) override {}
    void CursorVisibilityChanged(bool) override {}
    std::size_t LargestFreeBlock() override { return std::size_t{1} << 30; }
    [[noreturn]] void Exit(int code) override { throw RunEnded{code}; }
};

TEST(StartupFailure, GraphicsLineCarriesTheWindowSystemsReason) {
    NoDisplayBackend backend;
    Backend* previous = &CurrentBackend();
    SetBackend(&backend);
    std::string arg0 = "zar", arg1 = "-n";
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    testing::internal::CaptureStdout();
    int code = -1;
    try {
        ZarMain(2, argv);
    } catch (const RunEnded& ended) {
        code = ended.exitCode;
    }
    std::string out = testing::internal::GetCapturedStdout();
    SetBackend(previous);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out, "Chyba - pri inicializaci grafiky : x11 not available\n");
}

TEST(StartupFailure, NoMemoryForTheScreenBuffers) {
    // The largest buffer is the message boxes': 4 + 401 * 101 bytes.
    struct Case { std::size_t freeBlock; int code; };
    const Case cases[] = {{100, 1}, {40504, 1}, {40505, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeBlock);
        HeadlessOptions options;
        options.largestFreeBlock = c.freeBlock;
        Outcome run = Start({"-n"}, options);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, c.code == 1 ? "Chyba - malo pameti !\n" : "");
    }
}

// Which words turn confirmations off; the rest of the command line is in
// command_line_test.cpp.
TEST(StartupSwitch, AnExactMinusNOrMinusCapitalNTurnsConfirmationsOff) {
    struct Case { std::vector<std::string> args; bool confirm; };
    const Case cases[] = {
        {{}, true}, {{"-n"}, false}, {{"-N"}, false}, {{""}, true}, {{"", "-n"}, false}, {{"-n", "-N"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ConfirmMode = !c.confirm;
        Outcome run = Start(c.args);
        EXPECT_EQ(run.code, 3);  // ran until the script ran out
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ConfirmMode, c.confirm);
    }
}

TEST(StartupScript, BadScriptNeverStartsTheProgram) {
    ConfirmMode = false;
    testing::internal::CaptureStderr();
    Outcome run = Start({}, {}, "key enter\nkey enter\nfly away\n");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(err.find("line 3"), std::string::npos) << err;
    EXPECT_FALSE(ConfirmMode);  // start-up did not run
}

pid_t DeadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Saves killed part way leave their temporary files beside the file they were to
// replace; the next start removes those of processes that no longer run, in the folder
// it works in, and nothing else.
TEST(StartupCleanup, RemovesWhatKilledSavesLeft) {
    test::TestDirectory dir;
    const std::string dead = std::to_string(DeadProcess()), alive = std::to_string(getppid());
    const std::string own = std::to_string(getpid());  // the program starting has written nothing yet
    const std::vector<std::string> removed = {".zar-" + dead + "-0.tmp", ".zar-" + dead + "-17.tmp",
                                              ".zar-" + own + "-0.tmp", "sub/.zar-" + dead + "-3.tmp"};
    const std::vector<std::string> kept = {".zar-" + alive + "-0.tmp", ".zar-x-0.tmp",       ".zar-" + dead + ".tmp",
                                           "zar-" + dead + "-0.tmp",   ".zar-" + dead + "-0.tmpx", "plan.rzv",
                                           "sub/plan.rzv"};
    std::filesystem::create_directories("sub/.zar-" + dead + "-1.tmp");  // no file: not one of ours
    for (const auto& names : {removed, kept})
        for (const std::string& name : names) test::WriteBytes(name, test::HeaderBytes(300, 200, 0, 0, 0));
    ConfirmMode = false;
    EXPECT_EQ(Start({"-n", "sub/plan.rzv"}).code, 3);
    std::filesystem::current_path(dir.Path());
    EXPECT_EQ(Start({"-n"}).code, 3);
    for (const std::string& name : removed) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory("sub/.zar-" + dead + "-1.tmp"));
}

// What one run leaves behind never reaches the next: a close request not yet taken, the
// system calls a test put in place for a save.
TEST(ProgramReset, ForgetsACloseRequestAndPutsTheRealWriteCallsBack) {
    RequestClose();
    FileWriteCalls.write = [](int, const void*, std::size_t) -> ssize_t { return -1; };
    ResetProgram();
    EXPECT_FALSE(TakeCloseRequest());
    EXPECT_EQ(FileWriteCalls.write, RealWriteCalls().write);
}

}  // namespace
}  // namespace zar

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "app/startup.h"
#include "editor/paper_command.h"
#include "paper/paper_file.h"
#include "script/headless_session.h"
#include "script/snapshot_file.h"

namespace zar {
namespace {

// The wall-clock guard: a program caught in a loop that never polls cannot be stopped
// from inside, so past the limit the process ends with exit code 4, saying where the
// program was.
class Watchdog {
public:
    Watchdog(HeadlessBackend& backend, double seconds) {
        if (seconds <= 0) return;
        thread_ = std::thread([this, &backend, seconds] {
            std::unique_lock lock(mutex_);
            auto limit = std::chrono::duration<double>(seconds);
            if (done_changed_.wait_for(lock, limit, [this] { return done_; })) return;
            std::fflush(stdout);
            std::fprintf(stderr, "zar-script: real-time limit of %g s passed; the program was in %s at virtual time %llu ms\n",
                         seconds, LastCall(), static_cast<unsigned long long>(backend.NowMs()));
            std::fflush(stderr);
            _exit(4);
        });
    }
    ~Watchdog() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace

int RunScript(const std::string& scriptText, const std::vector<std::string>& programArgs, HeadlessOptions options) {
    Script script;
    std::string error;
    if (!ParseScript(scriptText, script, error)) {
        std::fprintf(stderr, "zar-script: %s\n", error.c_str());
        return 2;
    }
    HeadlessBackend backend(WritingSnapshots(options));
    backend.Load(script);
    Backend* previous = &CurrentBackend();
    SetBackend(&backend);
    ResetProgram();
    UseStateFolder(options);
    // The same program as the window's, plan on paper included.
    RegisterPaperExport({DefaultPaperScale, WriteDefaultPaper});

    std::vector<std::string> args{"zar"};
    args.insert(args.end(), programArgs.begin(), programArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int code = 3;
    {
        Watchdog guard(backend, options.realLimitSeconds);
        try {
            ZarMain(static_cast<int>(args.size()), argv.data());
        } catch (const RunEnded& ended) {
            // A command line the program refuses is a start-up failure here: exit code 2
            // belongs to a bad script.
            code = ended.exitCode == 2 ? 1 : ended.exitCode;
        } catch (...) {
            SetBackend(previous);
            throw;
        }
    }
    std::fflush(stdout);
    SetBackend(previous);
    return code;
}

}  // namespace zar

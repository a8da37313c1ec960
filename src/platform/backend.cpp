#include "platform/backend.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/close_request.h"
#include "platform/graph_init.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace zar {
namespace {

// Stands in until a real backend is installed: no window, no input, time stands still
// but for delays.
class NullBackend final : public Backend {
public:
    bool MousePresent() override { return true; }
    int OpenGraphics(std::string&) override { return 0; }
    void CloseGraphics() override {}
    void Poll() override { ++now_; }
    void Delay(int ms) override { now_ += ms > 0 ? ms : 0; }
    uint64_t NowMs() override { return now_; }
    void WarpPointer(int, int) override {}
    void CursorVisibilityChanged(bool) override {}
    std::size_t LargestFreeBlock() override { return 1u << 30; }
    [[noreturn]] void Exit(int code) override { throw RunEnded{code}; }

private:
    uint64_t now_ = 0;
};

NullBackend nullBackend;
Backend* current = &nullBackend;
// Read by the script runner's wall-clock guard from its own thread.
std::atomic<const char*> lastCall{"start-up"};

}  // namespace

Backend& CurrentBackend() { return *current; }
void SetBackend(Backend* backend) { current = backend ? backend : &nullBackend; }

void NoteCall(const char* what) { lastCall.store(what, std::memory_order_relaxed); }
const char* LastCall() { return lastCall.load(std::memory_order_relaxed); }

void ExitProgram(int code) {
    std::fflush(stdout);
    current->Exit(code);
    std::abort();  // a backend's Exit never comes back
}

void SetTitle(const std::string& utf8) { current->ShowTitle(utf8); }

void ResetPlatform() {
    ResetMouseDriver();
    ClearKeyBuffer();
    ClearCloseRequest();
    SetTextEntry(TextEntry::None);
    GraphResult();
    NoteCall("start-up");
}

}  // namespace zar

#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "gfx/framebuffer.h"
#include "platform/backend.h"
#include "platform/graph_init.h"
#include "platform/idle_run.h"
#include "platform/mouse_driver.h"
#include "platform/owed_delay.h"
#include "platform/screen_picture.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_stats.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sdl_window_icon.h"
#include "platform/sdl/surface_presenter.h"
#include "platform/sdl/x11_presenter.h"
#include "platform/sdl/x11_title.h"

namespace zar {
namespace {

// A poll asks the window system at most this often: one right after a look would find
// the same nothing, and each look costs several system calls. Waits always look.
constexpr auto LookInterval = std::chrono::milliseconds(1);

// The window's side of the platform: when to take input, when to sleep and when to
// present, by the rules of platform/idle_run.h and platform/owed_delay.h.
class SdlBackend final : public Backend {
public:
    bool MousePresent() override { return true; }
    int OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void Poll() override;
    void Delay(int ms) override;
    void DelayTurn(int ms) override;
    uint64_t NowMs() override;
    void WarpPointer(int x, int y) override {
        if (window_) WarpPointerTo(input_, window_, x, y, NowMs());
    }
    void CursorVisibilityChanged(bool visible) override { arrowShown_ = visible; }
    void ShowTitle(const std::string& utf8) override;
    std::size_t LargestFreeBlock() override { return std::size_t{1} << 30; }
    [[noreturn]] void Exit(int code) override;
    void UseIcon(WindowIcon icon) { icon_ = std::move(icon); }

private:
    // Handles what has arrived, waiting up to timeoutMs (0: not at all) for the first
    // event. Returns whether anything arrived. Without a wait, only what was queued
    // before is handled, unless the last look is LookInterval old.
    bool TakeEvents(int timeoutMs);
    void Handle(const SDL_Event& e);
    // Shows what has been drawn, then sleeps until input arrives (or LongestSleepMs).
    void SleepUntilInput();
    // Waits until NowMs() reaches deadline, taking in and showing what arrives.
    void WaitUntil(uint64_t deadline);
    void ToggleFullScreen();
    void UpdatePlacement();
    ArrowAt Arrow() const;
    bool NeedsPresent() const;
    int MsUntilPresentDue();
    void PresentIfDue();
    void Present();
    void CountPresent();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    SDL_Window* window_ = nullptr;
    std::string title_ = "ZAR";
    WindowIcon icon_;
    std::unique_ptr<Presenter> presenter_;
    ScreenDrawing picture_;
    WindowInput input_;
    int presentIntervalMs_ = 17;
    uint64_t lastPresentMs_ = 0;
    bool arrowShown_ = false;
    bool forcePresent_ = true;
    IdleRun idle_;
    OwedDelay owed_;
    std::chrono::steady_clock::time_point lastLook_;
    StatsFile statsFile_;
    BackendCounts counts_;
};

int SdlBackend::OpenGraphics(std::string& error) {
    window_ = OpenWindow(error);
    if (!window_) return GrNotDetected;
    ShowTitle(title_);
    ShowWindowIcon(window_, icon_);
    // Either way only the changed rectangles go to the display, which keeps a blinking
    // caret or a moving arrow nearly free.
    const char* surface = std::getenv("ZAR_WINDOW_SURFACE");
    if (!surface || std::strcmp(surface, "1") != 0) presenter_ = OpenX11Presenter(window_);
    if (!presenter_) {
        if (!SDL_GetWindowSurface(window_)) {
            error = SdlError();
            CloseGraphics();
            return GrNotDetected;
        }
        presenter_ = MakeSurfacePresenter(window_);
    }
    counts_.ownConnection = presenter_->OwnConnection() ? 1 : 0;
    SDL_ShowCursor(SDL_DISABLE);
    statsFile_ = OpenStatsFile();
    presentIntervalMs_ = PresentIntervalMs(window_);
    UpdatePlacement();
    WatchWrittenRows(&picture_.shown.written);
    forcePresent_ = true;
    lastPresentMs_ = 0;
    error.clear();
    return GrOk;
}

void SdlBackend::CloseGraphics() {
    WatchWrittenRows(nullptr);
    presenter_.reset();
    CloseWindow(window_);
    window_ = nullptr;
}

void SdlBackend::ShowTitle(const std::string& utf8) {
    title_ = utf8;
    if (window_ && !ShowX11Title(window_, title_)) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlBackend::Exit(int code) {
    CloseGraphics();
    std::fflush(stdout);
    std::exit(code);
}

uint64_t SdlBackend::NowMs() {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SdlBackend::Poll() {
    if (!window_) return;
    ++counts_.polls;
    if (TakeEvents(0)) RestartIdleRun(idle_);
    else if (NoteEmptyPoll(idle_)) SleepUntilInput();
    PresentIfDue();
}

void SdlBackend::SleepUntilInput() {
    for (;;) {
        PresentIfDue();
        // Something drawn but not yet due is shown first, when its time comes.
        bool showing = NeedsPresent();
        if (TakeEvents(showing ? std::max(MsUntilPresentDue(), 1) : LongestSleepMs)) {
            RestartIdleRun(idle_);
            return;
        }
        if (!showing) return;
    }
}

void SdlBackend::Delay(int ms) {
    RestartIdleRun(idle_);
    ++counts_.delays;
    if (!window_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ms, 0)));
        return;
    }
    const uint64_t deadline = DelayDeadline(owed_, NowMs(), ms);
    if (OweDelay(owed_, deadline, lastPresentMs_ + static_cast<uint64_t>(presentIntervalMs_))) return;
    WaitUntil(deadline);
}

void SdlBackend::DelayTurn(int ms) {
    Delay(ms);
    if (!window_) return;
    SleepThroughEmptyTurns(
        input_.turns, ms, [this] { return NowMs(); }, [this] { SleepUntilInput(); },
        [this](uint64_t deadline) { WaitUntil(deadline); });
}

void SdlBackend::WaitUntil(uint64_t deadline) {
    do {
        PresentIfDue();
        uint64_t now = NowMs();
        int wait = now < deadline ? static_cast<int>(deadline - now) : 0;
        // What falls due shortly before the end is shown at the end: one wakeup, not
        // two, for a loop whose passes are shorter than a refresh (the about box's).
        if (NeedsPresent() && wait - MsUntilPresentDue() >= presentIntervalMs_ / 2)
            wait = MsUntilPresentDue();
        TakeEvents(wait);
    } while (NowMs() < deadline);
    PresentIfDue();
}

bool SdlBackend::TakeEvents(int timeoutMs) {
    SDL_Event e;
    if (timeoutMs > 0) {
        ++counts_.waits;
        PublishCounts(statsFile_, counts_);
    }
    bool first;
    if (timeoutMs > 0 || std::chrono::steady_clock::now() - lastLook_ >= LookInterval) {
        first = presenter_->TakeEvent(e, timeoutMs);
        lastLook_ = std::chrono::steady_clock::now();
    } else {
        first = TakeQueuedEvent(e);
    }
    if (!first) return false;
    // The look that found the first event has queued the others.
    do Handle(e);
    while (TakeQueuedEvent(e));
    return true;
}

void SdlBackend::Handle(const SDL_Event& e) {
    switch (TakeInput(input_, e, NowMs())) {
        case WindowChange::Resized:
            UpdatePlacement();
            forcePresent_ = true;
            break;
        case WindowChange::Exposed: forcePresent_ = true; break;
        case WindowChange::FullScreenAsked: ToggleFullScreen(); break;
        case WindowChange::None: break;
    }
}

void SdlBackend::ToggleFullScreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdatePlacement();
    forcePresent_ = true;
}

void SdlBackend::UpdatePlacement() {
    int w, h;
    SDL_GetWindowSize(window_, &w, &h);
    input_.placement = PlaceScreen(w, h);
}

ArrowAt SdlBackend::Arrow() const {
    const MouseDriverState& mouse = MouseDriver();
    return {arrowShown_, mouse.x, mouse.y};
}

bool SdlBackend::NeedsPresent() const {
    const ShownScreen& shown = picture_.shown;
    if (forcePresent_ || Screen().generation != shown.generation || arrowShown_ != shown.arrow.shown) return true;
    // A hidden arrow that moved changes nothing on the screen.
    return arrowShown_ && Arrow() != shown.arrow;
}

int SdlBackend::MsUntilPresentDue() {
    uint64_t due = lastPresentMs_ + static_cast<uint64_t>(presentIntervalMs_);
    uint64_t now = NowMs();
    return now >= due ? 0 : static_cast<int>(due - now);
}

void SdlBackend::PresentIfDue() {
    if (window_ && NeedsPresent() && MsUntilPresentDue() == 0) Present();
}

void SdlBackend::Present() {
    lastPresentMs_ = NowMs();
    WindowCanvas canvas = presenter_->Canvas(forcePresent_);
    if (!canvas.pixels && presenter_->OwnConnection()) {
        // A link that could not make its canvas would fail again at every presentation:
        // the window surface takes over for good.
        presenter_ = MakeSurfacePresenter(window_);
        counts_.ownConnection = 0;
        canvas = presenter_->Canvas(true);
    }
    if (!canvas.pixels) return;  // tried again when the next presentation is due
    const bool whole = forcePresent_ || canvas.fresh;
    forcePresent_ = false;
    DrawScreen(picture_, Screen(), Arrow(), whole, ArgbColours, canvas.pixels, canvas.w, canvas.h, canvas.pitch);
    presenter_->Show(picture_.rects, whole);
    if (!picture_.areas.empty()) CountPresent();
}

void SdlBackend::CountPresent() {
    if (++counts_.presents == 1)
        counts_.firstPresentUnixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
    PublishCounts(statsFile_, counts_);
}

}  // namespace

void InstallSdlBackend(WindowIcon icon) {
    static SdlBackend backend;
    backend.UseIcon(std::move(icon));
    SetBackend(&backend);
}

}  // namespace zar

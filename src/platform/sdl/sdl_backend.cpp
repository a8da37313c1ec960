#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "gfx/framebuffer.h"
#include "gfx/graphics.h"
#include "platform/arrow_cursor.h"
#include "platform/backend.h"
#include "platform/changed_areas.h"
#include "platform/close_request.h"
#include "platform/graph_init.h"
#include "platform/idle_run.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/owed_delay.h"
#include "platform/screen_picture.h"
#include "platform/screen_scaling.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_stats.h"
#include "platform/sdl/sdl_window_icon.h"
#include "platform/sdl/x11_link.h"
#include "platform/sdl/x11_title.h"

namespace zar {
namespace {

// A poll that sleeps until input wakes after this long all the same: SDL does its own
// housekeeping (keeping the screen saver off) only when events are pumped.
constexpr int LongestSleepMs = 10000;
// A poll asks the window system at most this often: one right after a look would find
// the same nothing, and each look costs several system calls. Waits always look.
constexpr auto LookInterval = std::chrono::milliseconds(1);
// A warp's own motion event is awaited this long; motion before it is stale.
constexpr uint64_t WarpSettleMs = 100;

class SdlBackend final : public Backend {
public:
    bool MousePresent() override { return true; }
    int OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void Poll() override;
    void Delay(int ms) override;
    void DelayTurn(int ms) override;
    uint64_t NowMs() override;
    void WarpPointer(int x, int y) override;
    void CursorVisibilityChanged(bool visible) override { arrowShown_ = visible; }
    void ShowTitle(const std::string& utf8) override;
    std::size_t LargestFreeBlock() override { return std::size_t{1} << 30; }
    [[noreturn]] void Exit(int code) override;
    void UseIcon(WindowIcon icon) { icon_ = std::move(icon); }

private:
    int Fail(std::string& error);
    // Handles what has arrived, waiting up to timeoutMs (0: not at all) for the first
    // event. Returns whether anything arrived. Without a wait, only what was queued
    // before is handled, unless the last look is LookInterval old.
    bool TakeEvents(int timeoutMs);
    // TakeEvents' look on the X11 connection: the first event that arrives within
    // timeoutMs, pumping SDL only when the connection has something.
    bool LookOnConnection(SDL_Event& e, int timeoutMs);
    // Shows what has been drawn, then sleeps until input arrives (or LongestSleepMs).
    void SleepUntilInput();
    // Waits until NowMs() reaches deadline, taking in and showing what arrives.
    void WaitUntil(uint64_t deadline);
    void Handle(const SDL_Event& e);
    void MovePointer(int wx, int wy);
    void ToggleFullScreen();
    void UpdatePlacement();
    bool NeedsPresent() const;
    int MsUntilPresentDue();
    void PresentIfDue();
    void Present();
    SDL_Surface* Canvas(SDL_Surface* target);
    void Pump();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    SDL_Window* window_ = nullptr;
    std::string title_ = "ZAR";
    WindowIcon icon_;
    X11LinkPtr link_;  // on X11, drawing and waiting without SDL's round trips
    uint64_t lastPumpMs_ = 0;
    ScreenPlacement placement_;  // in window coordinates, for the mouse
    int presentIntervalMs_ = 17;
    uint64_t lastPresentMs_ = 0;
    // What the window shows: the screen as last presented, the arrow, and the picture
    // composed from them, so that a presentation redraws only what differs.
    ShownScreen shown_;
    std::vector<uint32_t> picture_ = std::vector<uint32_t>(ScreenWidth * ScreenHeight);
    std::vector<ScreenArea> areas_;  // of the presentation being made, and its window rectangles
    std::vector<SDL_Rect> rects_;
    const void* shownCanvas_ = nullptr;
    int shownW_ = 0, shownH_ = 0;
    // Window surfaces of other pixel formats are drawn through this one.
    SDL_Surface* shadow_ = nullptr;
    bool arrowShown_ = false;
    bool forcePresent_ = true;
    IdleRun idle_;
    OwedDelay owed_;
    std::chrono::steady_clock::time_point lastLook_;
    TurnRecord turns_;  // of the events handled
    bool dropText_ = false;
    struct {
        bool pending = false;
        int x = 0, y = 0;
        uint64_t at = 0;
    } warp_;
    StatsFile statsFile_;
    BackendCounts counts_;
};

// Without a display SDL falls back to drivers that show nothing (offscreen, dummy, and
// dummy with evdev input). Unless one was asked for by name, that is a display that
// cannot be opened, and the first real driver's reason is the one to report.
bool InitVideo(std::string& error) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) {
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
        error = SDL_GetError();
        return false;
    }
    std::string firstReason;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name.c_str());
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
        if (firstReason.empty()) firstReason = SDL_GetError();
    }
    error = firstReason.empty() ? "no video driver" : firstReason;
    return false;
}

int SdlBackend::Fail(std::string& error) {
    error = SDL_GetError();
    if (error.empty()) error = "SDL error";
    CloseGraphics();
    return GrNotDetected;
}

int SdlBackend::OpenGraphics(std::string& error) {
    // Ctrl+C and kill end the program as they would any other; only the close button
    // asks to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!InitVideo(error)) {
        CloseGraphics();
        return GrNotDetected;
    }
    // X11 has shared-memory window surfaces; without this SDL would put an OpenGL
    // renderer behind the surface, which on a software GL costs far more per update.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && SDL_strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect usable;
    int factor = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? WholeScaleFactor(usable.w, usable.h) : 1;
    window_ = SDL_CreateWindow("ZAR", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * factor,
                               ScreenHeight * factor, SDL_WINDOW_RESIZABLE);
    if (!window_) return Fail(error);
    ShowTitle(title_);
    ShowWindowIcon(window_, icon_);
    // Shrunk below the screen, the picture would lose whole rows and columns: one-pixel
    // outlines and lines of text would vanish.
    SDL_SetWindowMinimumSize(window_, ScreenWidth, ScreenHeight);
    // Either way only the changed rectangles go to the display, which keeps a blinking
    // caret or a moving arrow nearly free.
    const char* surface = std::getenv("ZAR_WINDOW_SURFACE");
    if (!surface || std::strcmp(surface, "1") != 0) link_ = OpenX11Link(window_);
    if (!link_ && !SDL_GetWindowSurface(window_)) return Fail(error);
    counts_.ownConnection = link_ ? 1 : 0;
    SDL_ShowCursor(SDL_DISABLE);
    statsFile_ = OpenStatsFile();

    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        presentIntervalMs_ = (1000 + mode.refresh_rate - 1) / mode.refresh_rate;
    UpdatePlacement();
    forcePresent_ = true;
    lastPresentMs_ = 0;
    error.clear();
    return GrOk;
}

void SdlBackend::CloseGraphics() {
    link_.reset();
    if (shadow_) SDL_FreeSurface(shadow_);
    if (window_) SDL_DestroyWindow(window_);
    shadow_ = nullptr;
    window_ = nullptr;
    shownCanvas_ = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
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
        turns_, ms, [this] { return NowMs(); }, [this] { SleepUntilInput(); },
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
        if (link_) first = LookOnConnection(e, timeoutMs);
        else first = timeoutMs > 0 ? SDL_WaitEventTimeout(&e, timeoutMs) != 0 : SDL_PollEvent(&e) != 0;
        lastLook_ = std::chrono::steady_clock::now();
    } else {
        first = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
    }
    if (!first) return false;
    // The look that found the first event has queued the others.
    do Handle(e);
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1);
    return true;
}

bool SdlBackend::LookOnConnection(SDL_Event& e, int timeoutMs) {
    const uint64_t deadline = NowMs() + static_cast<uint64_t>(std::max(timeoutMs, 0));
    for (;;) {
        if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) return true;
        uint64_t now = NowMs();
        int left = now < deadline ? static_cast<int>(deadline - now) : 0;
        if (X11EventsComing(*link_, left)) {
            Pump();
            // What arrived may have been nothing for SDL; then the wait goes on.
            if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) return true;
            if (NowMs() < deadline) continue;
            return false;
        }
        if (NowMs() - lastPumpMs_ >= LongestSleepMs) {
            Pump();
            return SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
        }
        return false;
    }
}

void SdlBackend::Pump() {
    SDL_PumpEvents();
    lastPumpMs_ = NowMs();
}

void SdlBackend::Handle(const SDL_Event& e) {
    ++turns_.arrivals;
    switch (e.type) {
        case SDL_QUIT:
            RequestClose();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdatePlacement();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                forcePresent_ = true;
            break;
        case SDL_KEYDOWN: {
            KeyMeaning m = TranslateKeyDown(e.key.keysym.scancode, e.key.keysym.mod, e.key.repeat != 0, e.key.keysym.sym);
            if (m.kind == KeyMeaning::ToggleFullScreen) ToggleFullScreen();
            for (int i = 0; i < m.count; ++i) PushKey(m.bytes[i]);
            dropText_ = m.dropText;
            break;
        }
        case SDL_TEXTINPUT:
            if (dropText_) {
                dropText_ = false;
                break;
            }
            for (char c : TranslateText(e.text.text)) PushKey(static_cast<uint8_t>(c));
            break;
        case SDL_MOUSEMOTION:
            if (warp_.pending) {
                // Motion queued before the warp is stale; the warp's own event only
                // confirms the position the driver already has.
                if (e.motion.x == warp_.x && e.motion.y == warp_.y) {
                    warp_.pending = false;
                    break;
                }
                if (NowMs() - warp_.at < WarpSettleMs) break;
                warp_.pending = false;
            }
            MovePointer(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            if (button < 0) break;
            if (!warp_.pending) MovePointer(e.button.x, e.button.y);
            DriverUserButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        default:
            break;
    }
}

void SdlBackend::MovePointer(int wx, int wy) {
    ScreenPoint p = WindowToScreen(placement_, wx, wy);
    DriverUserMove(p.x, p.y);
}

void SdlBackend::WarpPointer(int x, int y) {
    if (!window_) return;
    int wx, wy;
    ScreenToWindow(placement_, x, y, wx, wy);
    int mx, my;
    SDL_GetMouseState(&mx, &my);
    if (SDL_GetMouseFocus() == window_ && mx == wx && my == wy) return;
    // Motion that arrived before the warp would move the driver away from the position
    // the program has just set.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_MOUSEMOTION);
    SDL_WarpMouseInWindow(window_, wx, wy);
    warp_.pending = true;
    warp_.x = wx;
    warp_.y = wy;
    warp_.at = NowMs();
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
    placement_ = PlaceScreen(w, h);
}

bool SdlBackend::NeedsPresent() const {
    if (forcePresent_ || Screen().generation != shown_.generation || arrowShown_ != shown_.arrow.shown) return true;
    const MouseDriverState& mouse = MouseDriver();
    return arrowShown_ && (mouse.x != shown_.arrow.x || mouse.y != shown_.arrow.y);
}

int SdlBackend::MsUntilPresentDue() {
    uint64_t due = lastPresentMs_ + static_cast<uint64_t>(presentIntervalMs_);
    uint64_t now = NowMs();
    return now >= due ? 0 : static_cast<int>(due - now);
}

void SdlBackend::PresentIfDue() {
    if (window_ && NeedsPresent() && MsUntilPresentDue() == 0) Present();
}

SDL_Surface* SdlBackend::Canvas(SDL_Surface* target) {
    Uint32 format = target->format->format;
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) return target;
    if (!shadow_ || shadow_->w != target->w || shadow_->h != target->h) {
        if (shadow_) SDL_FreeSurface(shadow_);
        shadow_ = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    return shadow_;
}

void SdlBackend::Present() {
    lastPresentMs_ = NowMs();
    SDL_Surface* target = nullptr;
    SDL_Surface* canvas = nullptr;
    uint32_t* pixels = nullptr;
    int w = 0, h = 0;
    if (link_) {
        SDL_GetWindowSize(window_, &w, &h);
        pixels = X11Canvas(*link_, w, h);
        if (!pixels) return;  // tried again when the next presentation is due
    } else {
        target = SDL_GetWindowSurface(window_);
        canvas = target ? Canvas(target) : nullptr;
        if (!canvas) return;
        w = target->w;
        h = target->h;
    }
    const void* shown = link_ ? static_cast<const void*>(pixels) : target;

    const MouseDriverState& mouse = MouseDriver();
    ArrowAt arrow{arrowShown_, mouse.x, mouse.y};
    bool whole = forcePresent_ || shown != shownCanvas_ || w != shownW_ || h != shownH_;
    Framebuffer& screen = Screen();
    AreasToShow(shown_, screen, arrow, whole, areas_);
    shownCanvas_ = shown;
    shownW_ = w;
    shownH_ = h;
    forcePresent_ = false;
    if (areas_.empty()) return;

    int pitch = w;
    if (canvas) {
        if (whole) SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 0, 0, 0));
        if (SDL_MUSTLOCK(canvas) && SDL_LockSurface(canvas) != 0) return;
        pixels = static_cast<uint32_t*>(canvas->pixels);
        pitch = canvas->pitch / 4;
    }
    // The link's canvas is made black, anew for each size of the window, and only the
    // screen's part of it is ever drawn into, so its border needs no filling.
    const ScreenPlacement placement = PlaceScreen(w, h);
    rects_.clear();
    for (ScreenArea area : areas_) {
        ComposeArea(screen, arrow, area, ArgbColours, picture_.data(), ScreenWidth);
        WindowRect r = ScaleArea(picture_.data(), ScreenWidth, area, placement, pixels, pitch);
        if (r.w > 0 && r.h > 0) rects_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    }
    if (whole) rects_.assign(1, SDL_Rect{0, 0, w, h});  // the border too
    if (link_) {
        for (const SDL_Rect& r : rects_) X11Put(*link_, r.x, r.y, r.w, r.h);
        X11Flush(*link_);
    } else {
        if (SDL_MUSTLOCK(canvas)) SDL_UnlockSurface(canvas);
        if (canvas != target)
            for (SDL_Rect r : rects_) {
                SDL_Rect to = r;
                SDL_BlitSurface(canvas, &r, target, &to);
            }
        if (whole) SDL_UpdateWindowSurface(window_);
        else SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }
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

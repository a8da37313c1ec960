#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_picture.h"
#include "platform/sdl/sdl_scaling.h"

namespace zar {
namespace {

// An empty poll waits this long for something to happen, so that loops polling
// without a pause do not spin; after many empty polls in a row it waits longer. Any
// event ends the wait at once, so the longer wait costs no response time.
constexpr int ShortPollWaitMs = 1;
constexpr int LongPollWaitMs = 10;
constexpr int ManyEmptyPolls = 50;
// A warp's own motion event is awaited this long; motion before it is stale.
constexpr uint64_t WarpSettleMs = 100;
// The alt scan code the window's close button stands for: the program's quit key.
constexpr uint8_t ScanAltK = 37;

class SdlBackend final : public Backend {
public:
    bool MousePresent() override { return true; }
    int OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void Poll() override;
    void Delay(int ms) override;
    uint64_t NowMs() override;
    void WarpPointer(int x, int y) override;
    void CursorVisibilityChanged(bool visible) override { arrowShown_ = visible; }
    std::size_t LargestFreeBlock() override { return std::size_t{1} << 30; }
    [[noreturn]] void Exit(int code) override;

private:
    int Fail(std::string& error);
    // Handles what has arrived, waiting up to timeoutMs for the first event. Returns
    // whether anything arrived.
    bool TakeEvents(int timeoutMs);
    void Handle(const SDL_Event& e);
    void MovePointer(int wx, int wy);
    void ToggleFullScreen();
    void UpdatePlacement();
    bool NeedsPresent() const;
    int MsUntilPresentDue();
    void PresentIfDue();
    void Present();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    ScreenPlacement placement_;  // in window coordinates, for the mouse
    int presentIntervalMs_ = 17;
    uint64_t lastPresentMs_ = 0;
    uint64_t shownGeneration_ = 0;
    ArrowAt shownArrow_;
    bool arrowShown_ = false;
    bool forcePresent_ = true;
    int emptyPolls_ = 0;
    bool dropText_ = false;
    struct {
        bool pending = false;
        int x = 0, y = 0;
        uint64_t at = 0;
    } warp_;
};

int SdlBackend::Fail(std::string& error) {
    error = SDL_GetError();
    if (error.empty()) error = "SDL error";
    CloseGraphics();
    return GrNotDetected;
}

int SdlBackend::OpenGraphics(std::string& error) {
    // Ctrl+C and kill end the program as they would any other; only the close button
    // becomes the quit key.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(error);

    SDL_Rect usable;
    int factor = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? WholeScaleFactor(usable.w, usable.h) : 1;
    window_ = SDL_CreateWindow("ZAR", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * factor,
                               ScreenHeight * factor, SDL_WINDOW_RESIZABLE);
    if (!window_) return Fail(error);
    SDL_SetWindowMinimumSize(window_, ScreenWidth / 2, ScreenHeight / 2);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return Fail(error);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                 ScreenHeight);
    if (!texture_) return Fail(error);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_ShowCursor(SDL_DISABLE);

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
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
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
    PresentIfDue();
    int wait = emptyPolls_ < ManyEmptyPolls ? ShortPollWaitMs : LongPollWaitMs;
    if (NeedsPresent()) wait = std::min(wait, MsUntilPresentDue());
    if (TakeEvents(wait)) emptyPolls_ = 0;
    else if (emptyPolls_ < ManyEmptyPolls) ++emptyPolls_;
    PresentIfDue();
}

void SdlBackend::Delay(int ms) {
    emptyPolls_ = 0;
    if (!window_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ms, 0)));
        return;
    }
    uint64_t deadline = NowMs() + static_cast<uint64_t>(std::max(ms, 0));
    do {
        PresentIfDue();
        uint64_t now = NowMs();
        int wait = now < deadline ? static_cast<int>(deadline - now) : 0;
        if (NeedsPresent()) wait = std::min(wait, MsUntilPresentDue());
        TakeEvents(wait);
    } while (NowMs() < deadline);
    PresentIfDue();
}

bool SdlBackend::TakeEvents(int timeoutMs) {
    SDL_Event e;
    bool first = timeoutMs > 0 ? SDL_WaitEventTimeout(&e, timeoutMs) != 0 : SDL_PollEvent(&e) != 0;
    if (!first) return false;
    do Handle(e);
    while (SDL_PollEvent(&e));
    return true;
}

void SdlBackend::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            PushExtendedKey(ScanAltK);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdatePlacement();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                forcePresent_ = true;
            break;
        case SDL_KEYDOWN: {
            KeyMeaning m = TranslateKeyDown(e.key.keysym.scancode, e.key.keysym.mod, e.key.repeat != 0);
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
    if (forcePresent_ || Screen().generation != shownGeneration_ || arrowShown_ != shownArrow_.shown) return true;
    const MouseDriverState& mouse = MouseDriver();
    return arrowShown_ && (mouse.x != shownArrow_.x || mouse.y != shownArrow_.y);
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
    const MouseDriverState& mouse = MouseDriver();
    ArrowAt arrow{arrowShown_, mouse.x, mouse.y};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        ComposePicture(Screen(), arrow, static_cast<uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(texture_);
    }
    int w, h;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    ScreenPlacement p = PlaceScreen(w, h);
    SDL_Rect dst{p.x, p.y, p.w, p.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    shownGeneration_ = Screen().generation;
    shownArrow_ = arrow;
    forcePresent_ = false;
    lastPresentMs_ = NowMs();
}

}  // namespace

void InstallSdlBackend() {
    static SdlBackend backend;
    SetBackend(&backend);
}

}  // namespace zar

#include "platform/sdl/x11_presenter.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/sdl/x11_link.h"

namespace zar {
namespace {

uint64_t SteadyMs() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

class X11Presenter final : public Presenter {
public:
    X11Presenter(SDL_Window* window, X11LinkPtr link) : window_(window), link_(std::move(link)) {}
    WindowCanvas Canvas(bool whole) override;
    void Show(std::span<const WindowRect> rects, bool whole) override;
    bool TakeEvent(SDL_Event& event, int timeoutMs) override;
    bool OwnConnection() const override { return true; }

private:
    void Pump() {
        SDL_PumpEvents();
        lastPumpMs_ = SteadyMs();
    }

    SDL_Window* window_;
    X11LinkPtr link_;
    const uint32_t* shownPixels_ = nullptr;
    int shownW_ = 0, shownH_ = 0;
    uint64_t lastPumpMs_ = SteadyMs();
};

// The link's canvas is made black, anew for each size of the window, and only the
// screen's part of it is ever drawn into, so its border needs no filling.
WindowCanvas X11Presenter::Canvas(bool) {
    WindowCanvas c;
    SDL_GetWindowSize(window_, &c.w, &c.h);
    c.pixels = X11Canvas(*link_, c.w, c.h);
    if (!c.pixels) return {};
    c.pitch = c.w;
    c.fresh = c.pixels != shownPixels_ || c.w != shownW_ || c.h != shownH_;
    shownPixels_ = c.pixels;
    shownW_ = c.w;
    shownH_ = c.h;
    return c;
}

void X11Presenter::Show(std::span<const WindowRect> rects, bool) {
    if (rects.empty()) return;
    for (const WindowRect& r : rects) X11Put(*link_, r.x, r.y, r.w, r.h);
    X11Flush(*link_);
}

// SDL is pumped only when the connection has something, and at least every
// LongestSleepMs for its housekeeping.
bool X11Presenter::TakeEvent(SDL_Event& event, int timeoutMs) {
    const uint64_t deadline = SteadyMs() + static_cast<uint64_t>(std::max(timeoutMs, 0));
    for (;;) {
        if (TakeQueuedEvent(event)) return true;
        const uint64_t now = SteadyMs();
        const int left = now < deadline ? static_cast<int>(deadline - now) : 0;
        if (X11EventsComing(*link_, left)) {
            Pump();
            // What arrived may have been nothing for SDL; then the wait goes on.
            if (TakeQueuedEvent(event)) return true;
            if (SteadyMs() < deadline) continue;
            return false;
        }
        if (SteadyMs() - lastPumpMs_ >= static_cast<uint64_t>(LongestSleepMs)) {
            Pump();
            return TakeQueuedEvent(event);
        }
        return false;
    }
}

}  // namespace

std::unique_ptr<Presenter> OpenX11Presenter(SDL_Window* window) {
    X11LinkPtr link = OpenX11Link(window);
    if (!link) return nullptr;
    return std::make_unique<X11Presenter>(window, std::move(link));
}

}  // namespace zar

/*
 * Hands out SDL's window surface as a canvas and sends the drawn rectangles to the window. Canvas
 * fetches the surface, chooses what is drawn into and locks it where SDL asks for that; Show
 * unlocks it, copies from the shadow if one is in use, and updates the window. Show relies on the
 * surfaces the last Canvas left behind, so it must follow a Canvas that gave pixels.
 */
#include "platform/sdl/surface_presenter.h"

#include <vector>

namespace zar {
namespace {

class SurfacePresenter final : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
    ~SurfacePresenter() override {
        if (shadow_) SDL_FreeSurface(shadow_);
    }
    WindowCanvas Canvas(bool whole) override;
    void Show(std::span<const WindowRect> rects, bool whole) override;
    bool TakeEvent(SDL_Event& event, int timeoutMs) override {
        return timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) != 0 : SDL_PollEvent(&event) != 0;
    }
    bool OwnConnection() const override { return false; }

private:
    SDL_Surface* DrawingSurface(SDL_Surface* target);

    SDL_Window* window_;
    SDL_Surface* target_ = nullptr;  // the window's surface, and what is drawn into for it
    SDL_Surface* canvas_ = nullptr;
    // Window surfaces of other pixel formats are drawn through this one.
    SDL_Surface* shadow_ = nullptr;
    // Only compared, never read through: SDL may have freed that surface since.
    const SDL_Surface* shownTarget_ = nullptr;
    int shownW_ = 0, shownH_ = 0;
    std::vector<SDL_Rect> rects_;
};

SDL_Surface* SurfacePresenter::DrawingSurface(SDL_Surface* target) {
    Uint32 format = target->format->format;
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel, so canvas values
    // can be written directly.
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) return target;
    if (!shadow_ || shadow_->w != target->w || shadow_->h != target->h) {
        if (shadow_) SDL_FreeSurface(shadow_);
        shadow_ = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    return shadow_;
}

WindowCanvas SurfacePresenter::Canvas(bool whole) {
    // Asked for anew each time, since SDL replaces the surface when the window's size changes; SDL
    // owns it.
    target_ = SDL_GetWindowSurface(window_);
    canvas_ = target_ ? DrawingSurface(target_) : nullptr;
    if (!canvas_) return {};
    WindowCanvas c;
    c.w = target_->w;
    c.h = target_->h;
    c.fresh = target_ != shownTarget_ || c.w != shownW_ || c.h != shownH_;
    if (whole || c.fresh) SDL_FillRect(canvas_, nullptr, SDL_MapRGB(canvas_->format, 0, 0, 0));
    if (SDL_MUSTLOCK(canvas_) && SDL_LockSurface(canvas_) != 0) return {};
    // Noted only once the lock has succeeded, so a new surface that could not be locked still
    // counts as fresh next time.
    shownTarget_ = target_;
    shownW_ = c.w;
    shownH_ = c.h;
    c.pixels = static_cast<uint32_t*>(canvas_->pixels);
    // From bytes to pixels: a pitch of 2560 gives 640.
    c.pitch = canvas_->pitch / 4;
    return c;
}

void SurfacePresenter::Show(std::span<const WindowRect> rects, bool whole) {
    // Before the early return, as Canvas locked even if nothing was drawn; a blit also needs the
    // surface unlocked.
    if (SDL_MUSTLOCK(canvas_)) SDL_UnlockSurface(canvas_);
    if (rects.empty()) return;
    rects_.clear();
    for (const WindowRect& r : rects) rects_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    if (canvas_ != target_)
        for (SDL_Rect r : rects_) {
            SDL_Rect to = r;
            SDL_BlitSurface(canvas_, &r, target_, &to);
        }
    if (whole) SDL_UpdateWindowSurface(window_);
    else SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

}  // namespace

std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window) {
    return std::make_unique<SurfacePresenter>(window);
}

}  // namespace zar

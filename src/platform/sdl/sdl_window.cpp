#include "platform/sdl/sdl_window.h"

#include "gfx/framebuffer.h"
#include "platform/screen_scaling.h"

namespace zar {
namespace {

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

}  // namespace

std::string SdlError() {
    std::string error = SDL_GetError();
    return error.empty() ? "SDL error" : error;
}

SDL_Window* OpenWindow(std::string& error) {
    // Ctrl+C and kill end the program as they would any other; only the close button
    // asks to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!InitVideo(error)) {
        CloseWindow(nullptr);
        return nullptr;
    }
    // X11 has shared-memory window surfaces; without this SDL would put an OpenGL
    // renderer behind the surface, which on a software GL costs far more per update.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && SDL_strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect usable;
    int factor = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? WholeScaleFactor(usable.w, usable.h) : 1;
    // The title proper is set by the backend, as UTF-8 where SDL would convert it.
    SDL_Window* window = SDL_CreateWindow("ZAR", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * factor,
                                          ScreenHeight * factor, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = SdlError();
        CloseWindow(nullptr);
        return nullptr;
    }
    // Shrunk below the screen, the picture would lose whole rows and columns: one-pixel
    // outlines and lines of text would vanish.
    SDL_SetWindowMinimumSize(window, ScreenWidth, ScreenHeight);
    return window;
}

void CloseWindow(SDL_Window* window) {
    if (window) SDL_DestroyWindow(window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

int PresentIntervalMs(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return (1000 + mode.refresh_rate - 1) / mode.refresh_rate;
    return 17;
}

}  // namespace zar

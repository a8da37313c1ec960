/*
 * Sorts SDL events by type and turns them into key bytes, mouse driver moves and button changes,
 * or a close request; what concerns the window goes back to the caller as a WindowChange.
 * WindowInput carries state between events: the placement that maps window points to the screen,
 * the flag that drops a key's text, and the pending warp. Events must be taken in queue order,
 * since a key press sets the flag that the text event after it uses up.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/close_request.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/sdl/sdl_keys.h"

namespace zar {
namespace {

// A warp's own motion event is awaited this long; motion before it is stale.
constexpr uint64_t WarpSettleMs = 100;

void MovePointer(const WindowInput& input, int wx, int wy) {
    ScreenPoint p = WindowToScreen(input.placement, wx, wy);
    DriverUserMove(p.x, p.y);
}

WindowChange TakeWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowChange::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: return WindowChange::Exposed;
        default: return WindowChange::None;
    }
}

WindowChange TakeKey(WindowInput& input, const SDL_KeyboardEvent& e) {
    KeyMeaning m = TranslateKeyDown(e.keysym.scancode, e.keysym.mod, e.repeat != 0, e.keysym.sym);
    for (int i = 0; i < m.count; ++i) PushKey(m.bytes[i]);
    // Assigned at every key press, not only set, so a flag whose text event never came cannot
    // swallow the text of a later key.
    input.dropText = m.dropText;
    return m.kind == KeyMeaning::ToggleFullScreen ? WindowChange::FullScreenAsked : WindowChange::None;
}

void TakeText(WindowInput& input, const SDL_TextInputEvent& e) {
    if (input.dropText) {
        input.dropText = false;
        return;
    }
    for (char c : TranslateText(e.text)) PushKey(static_cast<uint8_t>(c));
}

void TakeMotion(WindowInput& input, const SDL_MouseMotionEvent& e, uint64_t nowMs) {
    if (input.warp.pending) {
        // Motion queued before the warp is stale; the warp's own event only confirms the
        // position the driver already has.
        if (e.x == input.warp.x && e.y == input.warp.y) {
            input.warp.pending = false;
            return;
        }
        // Holds for motion to any other point: 40 ms after the warp it is dropped, at 100 ms it
        // ends the wait and moves the pointer. A warp whose own event never comes thus cannot hold
        // the mouse for good.
        if (nowMs - input.warp.at < WarpSettleMs) return;
        input.warp.pending = false;
    }
    MovePointer(input, e.x, e.y);
}

void TakeButton(WindowInput& input, const SDL_MouseButtonEvent& e) {
    const int button = e.button == SDL_BUTTON_LEFT     ? 0
                       : e.button == SDL_BUTTON_RIGHT  ? 1
                       : e.button == SDL_BUTTON_MIDDLE ? 2
                                                       : -1;
    if (button < 0) return;
    // While a warp is pending the driver keeps the position the program set, and only the button's
    // change is passed on.
    if (!input.warp.pending) MovePointer(input, e.x, e.y);
    DriverUserButton(button, e.type == SDL_MOUSEBUTTONDOWN);
}

}  // namespace

WindowChange TakeInput(WindowInput& input, const SDL_Event& event, uint64_t nowMs) {
    // Counted before the type is looked at, so events that are otherwise ignored are arrivals too.
    ++input.turns.arrivals;
    switch (event.type) {
        case SDL_QUIT: RequestClose(); break;
        case SDL_WINDOWEVENT: return TakeWindowEvent(event.window);
        case SDL_KEYDOWN: return TakeKey(input, event.key);
        case SDL_TEXTINPUT: TakeText(input, event.text); break;
        case SDL_MOUSEMOTION: TakeMotion(input, event.motion, nowMs); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TakeButton(input, event.button); break;
        default: break;
    }
    return WindowChange::None;
}

void WarpPointerTo(WindowInput& input, SDL_Window* window, int x, int y, uint64_t nowMs) {
    int wx, wy;
    ScreenToWindow(input.placement, x, y, wx, wy);
    int mx, my;
    SDL_GetMouseState(&mx, &my);
    if (SDL_GetMouseFocus() == window && mx == wx && my == wy) return;
    // Motion that arrived before the warp would move the driver away from the position
    // the program has just set.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_MOUSEMOTION);
    SDL_WarpMouseInWindow(window, wx, wy);
    input.warp = {true, wx, wy, nowMs};
}

}  // namespace zar

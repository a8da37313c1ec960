#pragma once
// What a key press of the window means to the program: the bytes of the PC keyboard
// buffer, or the full-screen switch, which stays inside the window backend.
#include <SDL_keyboard.h>

#include <cstdint>
#include <string>

namespace zar {

struct KeyMeaning {
    enum Kind { Nothing, Bytes, ToggleFullScreen } kind = Nothing;
    uint8_t bytes[2] = {};
    int count = 0;
    // The key produced its meaning itself; the text input event it also causes is dropped.
    bool dropText = false;
};

// A key going down: its position, the modifiers held and the key's meaning in the
// active layout. Only keys that do not type text are meant here; typed characters come
// from the text input events.
KeyMeaning TranslateKeyDown(SDL_Scancode scancode, uint16_t modifiers, bool repeat, SDL_Keycode key = SDLK_UNKNOWN);

// The text of a text input event in code page 852; characters it lacks are dropped.
std::string TranslateText(const char* utf8);

}  // namespace zar

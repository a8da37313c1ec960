#include "platform/sdl/sdl_keys.h"

#include <string_view>

#include "gfx/cp852.h"
#include "platform/keyboard.h"

namespace zar {
namespace {

KeyMeaning Plain(uint8_t code) {
    KeyMeaning m;
    m.kind = KeyMeaning::Bytes;
    m.bytes[0] = code;
    m.count = 1;
    return m;
}

KeyMeaning Extended(uint8_t scan, bool dropText) {
    KeyMeaning m;
    m.kind = KeyMeaning::Bytes;
    m.bytes[0] = 0;
    m.bytes[1] = scan;
    m.count = 2;
    m.dropText = dropText;
    return m;
}

// Alt as the PC knows it. AltGr, which types characters on many layouts, arrives as
// the mode key or together with Ctrl, and is no Alt.
bool AltHeld(uint16_t mod) { return (mod & KMOD_ALT) && !(mod & (KMOD_CTRL | KMOD_MODE)); }
// Ctrl alone, for the same reason: Ctrl with Alt may be AltGr.
bool CtrlHeld(uint16_t mod) { return (mod & KMOD_CTRL) && !(mod & (KMOD_ALT | KMOD_MODE)); }

}  // namespace

KeyMeaning TranslateKeyDown(SDL_Scancode scancode, uint16_t modifiers, bool repeat, SDL_Keycode key) {
    switch (scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Plain(13);
        case SDL_SCANCODE_ESCAPE: return Plain(27);
        case SDL_SCANCODE_TAB: return Plain(9);
        case SDL_SCANCODE_BACKSPACE: return Plain(8);
        case SDL_SCANCODE_F11: {
            KeyMeaning m;
            if (!repeat) m.kind = KeyMeaning::ToggleFullScreen;
            return m;
        }
        default: break;
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return Extended(static_cast<uint8_t>(ScanF1 + (scancode - SDL_SCANCODE_F1)), false);
    // Scancodes name key positions after the US layout, as PC scan codes do, so the
    // letter taken from them is the same whatever layout is active.
    const bool letterKey = scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z;
    if (letterKey && AltHeld(modifiers))
        return Extended(LetterScanCode(static_cast<char>('a' + (scancode - SDL_SCANCODE_A))), true);
    // Ctrl+letter is the control code of the PC keyboard, A 1 to Z 26. Unlike Alt it
    // follows the letter printed on the key, as the keyboard driver of the old machines
    // did: Ctrl+Z on a Czech QWERTZ keyboard is the key marked Z. Where the layout puts
    // no letter on a letter key, its US place counts.
    if (CtrlHeld(modifiers)) {
        int place = -1;  // a 0 to z 25
        if (key >= SDLK_a && key <= SDLK_z) place = static_cast<int>(key - SDLK_a);
        else if (letterKey) place = scancode - SDL_SCANCODE_A;
        if (place >= 0) {
            KeyMeaning m = Plain(static_cast<uint8_t>(place + 1));
            m.dropText = true;
            return m;
        }
    }
    return KeyMeaning{};
}

std::string TranslateText(const char* utf8) {
    std::string out;
    std::string_view text(utf8 ? utf8 : "");
    std::size_t i = 0;
    while (i < text.size()) {
        int byte = UnicodeToCp852(NextUtf8(text, i));
        if (byte >= 0) out.push_back(static_cast<char>(byte));
    }
    return out;
}

}  // namespace zar

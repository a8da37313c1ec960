#include "platform/keyboard.h"

#include <deque>

#include "platform/backend.h"

namespace zar {
namespace {

std::deque<uint8_t> buffer;

}  // namespace

void PushKey(uint8_t code) { buffer.push_back(code); }

void PushExtendedKey(uint8_t scanCode) {
    buffer.push_back(0);
    buffer.push_back(scanCode);
}

void ClearKeyBuffer() { buffer.clear(); }

bool KeyPressed() {
    NoteCall("key waiting");
    CurrentBackend().Poll();
    return !buffer.empty();
}

uint8_t ReadKey() {
    NoteCall("read key");
    CurrentBackend().Poll();
    while (buffer.empty()) CurrentBackend().Poll();
    uint8_t code = buffer.front();
    buffer.pop_front();
    return code;
}

void Delay(int ms) {
    NoteCall("delay");
    CurrentBackend().Delay(ms);
}

uint8_t LetterScanCode(char letter) {
    // The letter keys of the PC keyboard, row by row.
    static constexpr char rows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') return 0;
    for (unsigned i = 0; i < sizeof rows - 1; ++i)
        if (rows[i] == letter) return static_cast<uint8_t>(16 + i);
    return 0;
}

}  // namespace zar

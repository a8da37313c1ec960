/*
 * Queues key bytes that backends push and the program takes out in order. Asking for a key first
 * polls the backend, which is the chance for new keys to arrive.
 */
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

std::size_t KeyBufferLength() { return buffer.size(); }

bool KeyPressed() {
    NoteCall("key waiting");
    CurrentBackend().Poll();
    return !buffer.empty();
}

uint8_t ReadKey() {
    NoteCall("read key");
    // Polls once even when a key is already buffered.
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

}  // namespace zar

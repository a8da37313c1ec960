#pragma once
// The keyboard buffer and the clock. Keys are code page 852 bytes; an extended key (a
// function key, an Alt combination) is a 0 followed by its PC scan code.
#include <cstdint>

namespace zar {

// Feeding side, for the backends.
void PushKey(uint8_t code);
void PushExtendedKey(uint8_t scanCode);
void ClearKeyBuffer();

bool KeyPressed();      // a key can be read without waiting
uint8_t ReadKey();      // waits for a key
void Delay(int ms);

// PC scan codes the program and the backends agree on.
inline constexpr uint8_t ScanF1 = 59;
inline constexpr uint8_t ScanF10 = 68;
// The scan code of the letter key a-z, for Alt combinations; 0 for anything else.
uint8_t LetterScanCode(char letter);

}  // namespace zar

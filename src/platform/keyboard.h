#pragma once
// The keyboard buffer and the clock. Keys are code page 852 bytes; an extended key (a
// function key, an Alt combination) is a 0 followed by its PC scan code.
#include <cstddef>
#include <cstdint>

namespace zar {

// Feeding side, for the backends.
void PushKey(uint8_t code);
void PushExtendedKey(uint8_t scanCode);
void ClearKeyBuffer();

bool KeyPressed();      // a key can be read without waiting
// The codes waiting in the buffer, without polling: for a backend's own reports.
std::size_t KeyBufferLength();
uint8_t ReadKey();      // waits for a key
void Delay(int ms);

// The control keys' codes.
inline constexpr uint8_t KeyBackspace = 8;
inline constexpr uint8_t KeyTab = 9;
inline constexpr uint8_t KeyEnter = 13;
inline constexpr uint8_t KeyEsc = 27;
// Ctrl with a letter gives the letter's place in the alphabet, A 1 to Z 26.
inline constexpr uint8_t KeyCtrlY = 25;
inline constexpr uint8_t KeyCtrlZ = 26;
// What comes before the scan code of an extended key.
inline constexpr uint8_t ExtendedPrefix = 0;

// PC scan codes the program and the backends agree on.
inline constexpr uint8_t ScanF1 = 59;
inline constexpr uint8_t ScanF10 = 68;

// The scan code of the letter key a-z (either case), for Alt combinations; 0 for
// anything else.
constexpr uint8_t LetterScanCode(char letter) {
    // The letter keys of the PC keyboard, row by row.
    constexpr char rows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') return 0;
    for (unsigned i = 0; i < sizeof rows - 1; ++i)
        if (rows[i] == letter) return static_cast<uint8_t>(16 + i);
    return 0;
}

}  // namespace zar

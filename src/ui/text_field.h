#pragma once
// The dialogs' one-line text field: what may be typed into it, the characters as drawn,
// and its blinking caret. Callers hide the mouse cursor first.
#include <array>
#include <cstdint>
#include <string>

namespace zar {

struct TextField {
    static constexpr int MaxCapacity = 20;
    struct Slot {
        uint8_t ch = 0;
        uint16_t x = 0;
    };
    uint16_t left = 0, top = 0, width = 0;
    uint8_t capacity = 0;
    const bool* accepted = nullptr;  // 256 entries: may this code be typed
    uint8_t count = 0;
    std::array<Slot, MaxCapacity> slots{};
    uint16_t caretX = 0;
    bool caretVisible = false;
};

enum class FieldKind { Number, FileName, ItemName };
TextField MakeTextField(FieldKind kind, uint16_t left, uint16_t top);
bool FieldAccepts(FieldKind kind, uint8_t code);
void DrawTextField(const TextField& field);  // the rim and the white face
void BeginTextField(TextField& field);
void TypeIntoField(TextField& field, uint8_t ch);
void BackspaceField(TextField& field);
void DrawCaret(const TextField& field, uint8_t colour);
void BlinkCaret(TextField& field);
void HideCaret(TextField& field);
std::string FieldText(const TextField& field);
uint16_t FieldNumber(const TextField& field);  // 16-bit, value * 10 + digit

}  // namespace zar

#pragma once
// The drawn look of the interface: grey raised and sunken faces, black rims, buttons
// with a hot-key underline, title bars, hatching of unavailable items, text fields.
// They only draw; callers hide the mouse cursor first.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/graphics.h"

namespace zar {

void BoldText(uint16_t x, uint16_t y, std::string_view text);
void RaisedBevel(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
void SunkenBevel(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
void OutlineBox(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t colour);
void ButtonCaption(uint16_t x, uint16_t y, uint16_t w, std::string_view caption);
void PushButton(uint16_t x, uint16_t y, uint16_t w, std::string_view caption);
void DefaultButton(uint16_t x, uint16_t y, uint16_t w, std::string_view caption);
// A button of width w at (x, y) shown pressed.
void PressedLook(uint16_t x, uint16_t y, uint16_t w);
void Panel(uint16_t x, uint16_t y, uint16_t w, uint16_t h, bool groove, bool closeBox);
void TitleBar(uint16_t x, uint16_t y, uint16_t w, uint8_t barColour, uint8_t textColour, std::string_view title);
void Hatch(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t step, uint8_t colour);

// A one-line text field with a blinking caret.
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

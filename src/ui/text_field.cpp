#include "ui/text_field.h"

#include <array>

#include "gfx/graphics.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using CodeSet = std::array<bool, 256>;

constexpr void Mark(CodeSet& set, int from, int to) {
    for (int c = from; c <= to; ++c) set[static_cast<std::size_t>(c)] = true;
}

constexpr CodeSet DigitCodes() {
    CodeSet set{};
    Mark(set, '0', '9');
    return set;
}

constexpr CodeSet FileNameCodes() {
    CodeSet set = DigitCodes();
    Mark(set, 'A', 'Z');
    Mark(set, '_', '_');
    Mark(set, 'a', 'z');
    return set;
}

// Letters, digits, space, "_" and the Czech letters of code page 852.
constexpr CodeSet ItemNameCodes() {
    CodeSet set = FileNameCodes();
    Mark(set, ' ', ' ');
    for (int c : {130, 133, 144, 149, 150, 155, 156, 159, 160, 161, 162, 163, 166, 167, 172, 181, 183, 210, 212,
                  213, 214, 216, 229, 230, 231, 233, 236, 237, 252, 253})
        Mark(set, c, c);
    return set;
}

constexpr CodeSet Digits = DigitCodes();
constexpr CodeSet FileNameChars = FileNameCodes();
constexpr CodeSet ItemNameChars = ItemNameCodes();

struct FieldShape {
    uint16_t width;
    uint8_t capacity;
    const CodeSet* accepted;
};

FieldShape ShapeOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Number: return {70, 4, &Digits};
        case FieldKind::FileName: return {160, 8, &FileNameChars};
        case FieldKind::ItemName: break;
    }
    return {160, 20, &ItemNameChars};
}

std::string_view OneChar(const uint8_t& ch) { return {reinterpret_cast<const char*>(&ch), 1}; }

}  // namespace

TextField MakeTextField(FieldKind kind, uint16_t left, uint16_t top) {
    FieldShape shape = ShapeOf(kind);
    TextField field;
    field.left = left;
    field.top = top;
    field.width = shape.width;
    field.capacity = shape.capacity;
    field.accepted = shape.accepted->data();
    BeginTextField(field);
    return field;
}

bool FieldAccepts(FieldKind kind, uint8_t code) { return (*ShapeOf(kind).accepted)[code]; }

void DrawTextField(const TextField& field) {
    FilledBox(field.left, field.top, field.width, 20, Black);
    FilledBox(static_cast<uint16_t>(field.left + 1), static_cast<uint16_t>(field.top + 1),
              static_cast<uint16_t>(field.width - 2), 18, White);
}

void BeginTextField(TextField& field) {
    field.count = 0;
    field.caretX = static_cast<uint16_t>(field.left + 2);
    field.caretVisible = false;
}

// The character is drawn in whatever text style is in force (the dialogs leave font 2,
// size 5 from their buttons), and each slot remembers where it went so that Backspace
// erases exactly there. A character whose advance would end past left + width + 2 is
// refused: its ink, which stays short of its advance's last column, would reach beyond
// the rim, and the dialog saves only its own area.
void TypeIntoField(TextField& field, uint8_t ch) {
    if (field.accepted == nullptr || !field.accepted[ch] || field.count >= field.capacity) return;
    if (long{field.caretX} + TextWidth(OneChar(ch)) > long{field.left} + field.width + 2) return;
    SetColor(Black);
    field.slots[field.count] = {ch, field.caretX};
    OutTextXY(field.caretX, field.top, OneChar(ch));
    field.caretX = static_cast<uint16_t>(field.caretX + TextWidth(OneChar(ch)));
    ++field.count;
}

// The face from the last slot to its right edge was blank before that character came, and
// the character inked nothing left of its slot nor anything the rim does not already show.
void BackspaceField(TextField& field) {
    if (field.count == 0) return;
    uint16_t sx = field.slots[field.count - 1].x;
    const long faceRight = long{field.left} + field.width - 1;
    if (sx <= faceRight)
        FilledBox(sx, static_cast<uint16_t>(field.top + 1), static_cast<uint16_t>(faceRight - sx), 18, White);
    field.caretX = sx;
    --field.count;
}

// Only the columns on the white face: after a row of wide letters the next character's
// place lies on the rim or past it, where erasing the caret would leave white behind.
void DrawCaret(const TextField& field, uint8_t colour) {
    SetColor(colour);
    const long top = field.top, faceRight = long{field.left} + field.width - 1;
    for (long x = field.caretX; x <= field.caretX + 1 && x <= faceRight; ++x) Line(x, top + 2, x, top + 16);
}

void BlinkCaret(TextField& field) {
    DrawCaret(field, field.caretVisible ? White : Blue);
    field.caretVisible = !field.caretVisible;
}

void HideCaret(TextField& field) {
    if (!field.caretVisible) return;
    DrawCaret(field, White);
    field.caretVisible = false;
}

std::string FieldText(const TextField& field) {
    std::string text;
    for (int i = 0; i < field.count; ++i) text.push_back(static_cast<char>(field.slots[static_cast<std::size_t>(i)].ch));
    return text;
}

uint16_t FieldNumber(const TextField& field) {
    uint16_t value = 0;
    for (int i = 0; i < field.count; ++i)
        value = static_cast<uint16_t>(value * 10 + (field.slots[static_cast<std::size_t>(i)].ch - '0'));
    return value;
}

}  // namespace zar

#pragma once
// Whether the program is taking typed text: a dialog's field has the keyboard. A page on
// a touch screen offers its on-screen keyboard meanwhile, with digits alone for a field
// of numbers; the other backends have no use for it.
namespace zar {

enum class TextEntry { None, Digits, Letters };

// Tells the backend when what is taken changes.
void SetTextEntry(TextEntry entry);
TextEntry CurrentTextEntry();

}  // namespace zar

#pragma once
#include <cstddef>
#include <string_view>

namespace zar {

// A box's text is cut to this many characters, the most whose box still fits the buffer
// that saves the screen under it. The program's own texts are shorter; a name read from
// the disk may not be.
inline constexpr std::size_t BoxTextLimit = 54;

// A message with an "OK" button; returns when acknowledged.
void MessageBox(std::string_view title, std::string_view text);
// A question with "Ano" and "Ne"; true for "Ano".
bool YesNoBox(std::string_view title, std::string_view text);

}  // namespace zar

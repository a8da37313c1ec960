#pragma once
#include <string_view>

namespace zar {

// A message with an "OK" button; returns when acknowledged.
void MessageBox(std::string_view title, std::string_view text);
// A question with "Ano" and "Ne"; true for "Ano".
bool YesNoBox(std::string_view title, std::string_view text);

}  // namespace zar

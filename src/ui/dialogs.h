#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zar {

// Two sizes in cm; mode 1 labels the second field "délka:", any other "vzdálenost:".
// The out values are written only when accepted.
bool SizeDialog(uint8_t mode, std::string_view title, uint16_t& first, uint16_t& second);
bool SaveNameDialog(std::string& name);
bool NamingDialog(std::string& name);

}  // namespace zar

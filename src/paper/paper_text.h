#pragma once
// Texts for the paper: UTF-8 with nothing in it that a page cannot show.
#include <string>
#include <string_view>

namespace zar {

// A name held in code page 852; control bytes, which only a damaged file holds, show
// as "?".
std::string PaperTextOfCp852(std::string_view cp852);
// A file's name, which may be any bytes: what code page 852 lacks, or what is not
// UTF-8, shows as "?", as the editor shows such names on the screen.
std::string PaperTextOfFileName(std::string_view name);

}  // namespace zar

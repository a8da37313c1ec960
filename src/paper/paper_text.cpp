/*
 * Makes names printable by bringing both kinds to code page 852 and converting that to UTF-8 in
 * one last step.
 */
#include "paper/paper_text.h"

#include "gfx/cp852.h"

namespace zar {

std::string PaperTextOfCp852(std::string_view cp852) {
    std::string shown(cp852);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return Cp852ToUtf8(shown);
}

std::string PaperTextOfFileName(std::string_view name) { return Cp852ToUtf8(Utf8ToCp852Shown(name)); }

}  // namespace zar

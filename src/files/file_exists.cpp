#include <cstdio>

#include "files/design_file.h"

namespace zar {

bool FileExists(std::string_view fileName) {
    if (fileName.empty()) return false;
    std::FILE* f = std::fopen(std::string(fileName).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace zar

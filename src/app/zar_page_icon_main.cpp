// zar-page-icon: writes the program's icon as SVG for the page's manifest; the page's
// build runs it (under node) beside the program it builds for the browser.
#include <cstdio>
#include <string>

#include "files/file_replacement.h"
#include "render/desktop_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zar-page-icon OUT.svg\n");
        return 2;
    }
    const std::string svg = zar::IconSvg(zar::IconTable[zar::DesktopIcon]);
    if (zar::ReplaceFile(argv[1], svg) != zar::FileError::None) {
        std::fprintf(stderr, "zar-page-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

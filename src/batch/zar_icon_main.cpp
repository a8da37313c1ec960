// zar-icon: writes the desktop icon at one size; the build makes the theme's sizes.
#include <cstdio>
#include <cstdlib>

#include "batch/icon_png.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zar-icon SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (zar::WriteIconPng(argv[2], zar::IconTable[zar::DesktopIcon], size) != zar::FileError::None) {
        std::fprintf(stderr, "zar-icon: cannot write %s at size %s\n", argv[2], argv[1]);
        return 1;
    }
    return 0;
}

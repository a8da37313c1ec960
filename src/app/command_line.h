#pragma once
// zar's command line: zar [-n] [DESIGN.rzv], or zar --help, zar --version.
#include <string>

namespace zar {

struct CommandLine {
    enum Action { Run, Help, Version, Wrong };
    Action action = Run;
    bool confirm = true;  // false with -n or -N
    std::string design;   // the design to open at start, as given; empty when none
    std::string wrong;    // with Wrong: the one line that says what is wrong
};

// Options may stand anywhere before "--"; after it every argument is a file name. An
// empty argument is no name and is passed over. The first --help or --version decides.
CommandLine ParseCommandLine(int argc, char** argv);

// What --help prints: UTF-8, for a terminal.
std::string UsageText();

}  // namespace zar

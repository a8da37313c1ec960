// zar-script: runs the program headless under a script of timed input actions.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "script/headless_session.h"

namespace {

// RunScript returns the same code for a script that does not parse.
constexpr int BadScript = 2;

// Returns the exit code so that main can report the problem and leave in one statement.
int Usage(const std::string& why) {
    std::fprintf(stderr,
                 "zar-script: %s\n"
                 "usage: zar-script [--out DIR] [--no-mouse] [--graphics-error CODE] [--real-limit S] [--state DIR] "
                 "SCRIPT [-- PROGRAM-ARGS...]\n",
                 why.c_str());
    return BadScript;
}

// The whole text must be a number: "12x" stops at the x and fails, and empty text fails on its
// first character. A value too large for long is clamped by strtol, so range checks are left to
// the caller.
bool ParseLong(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *text && *end == '\0';
}

// Zero is refused because the run's real-time guard takes a limit of 0 or less as no limit.
bool ParseSeconds(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return *text && *end == '\0' && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
    zar::HeadlessOptions options;
    std::string scriptPath;
    std::vector<std::string> programArgs;
    int i = 1;
    for (; i < argc; ++i) {
        std::string_view a = argv[i];
        // Tested before each ++i, so that an option at the end of the line does not read past the
        // arguments.
        bool hasValue = i + 1 < argc;
        if (a == "--out") {
            if (!hasValue) return Usage("--out needs a directory");
            options.outDir = argv[++i];
        } else if (a == "--state") {
            if (!hasValue) return Usage("--state needs a directory");
            options.stateDir = argv[++i];
        } else if (a == "--no-mouse") {
            options.noMouse = true;
        } else if (a == "--graphics-error") {
            long code = 0;
            // Accepts -1000 to -1. ParseLong has to stand before the comparisons, as it fills in
            // the code they test.
            if (!hasValue || !ParseLong(argv[++i], code) || code >= 0 || code < -1000)
                return Usage("--graphics-error needs a negative code");
            options.graphicsError = static_cast<int>(code);
        } else if (a == "--real-limit") {
            if (!hasValue || !ParseSeconds(argv[++i], options.realLimitSeconds))
                return Usage("--real-limit needs a number of seconds above 0");
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage("unknown option " + std::string(a));
        } else {
            // The first argument that is no option is the script, and options after it are not
            // looked for. A lone "-" also counts as a script path. Stepping i past it leaves i at
            // the "--", if there is one.
            scriptPath = argv[i++];
            break;
        }
    }
    if (scriptPath.empty()) return Usage("no script given");
    if (i < argc) {
        if (std::string_view(argv[i]) != "--") return Usage("program arguments go after --");
        for (++i; i < argc; ++i) programArgs.emplace_back(argv[i]);
    }

    std::ifstream in(scriptPath, std::ios::binary);
    std::error_code ec;
    // Opening a directory as a stream can succeed on some systems, so it is ruled out separately;
    // the error code overload keeps that test from throwing.
    if (!in || std::filesystem::is_directory(scriptPath, ec)) {
        std::fprintf(stderr, "zar-script: cannot read %s\n", scriptPath.c_str());
        return BadScript;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return zar::RunScript(text, programArgs, options);
}

// The plan on paper for the fullest design a user can make (900 x 600 cm, 30 pieces,
// 30 open doors, 30 windows): how long a PDF and an SVG take to draw and write, how
// much memory zar-render needs for them, and how large they are.
// Usage: paper-bench ZAR-RENDER [SECONDS per figure, default 1] [ROUNDS of zar-render, default 9]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "fuzz/sample_designs.h"
#include "model/design.h"
#include "paper/paper_file.h"
#include "script/headless_session.h"

namespace {

using namespace zar;
using bench::MsPer;
using Clock = std::chrono::steady_clock;


struct Run {
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

// zar-render as a process of its own: its wall time and its peak resident memory.
Run RenderProcess(const std::string& program, const std::string& out) {
    Run run;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), "full.rzv", out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return run;
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: paper-bench ZAR-RENDER [SECONDS] [ROUNDS]\n");
        return 2;
    }
    const std::string program = std::filesystem::absolute(argv[1]).string();
    const double seconds = argc > 2 ? std::max(0.05, std::atof(argv[2])) : 1.0;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zar-paper-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    HeadlessSession session;

    // The design as a file would bring it, so that the process reads the same one.
    samples::FullDesign();
    if (!samples::ThroughTheFile("full")) {
        std::fprintf(stderr, "paper-bench: the full design did not go through its file\n");
        return 1;
    }
    TheDesign.room.DesignNamed = true;
    TheDesign.room.DesignFileName = "full";

    std::printf("the full design: 900 x 600 cm, 30 pieces, 30 open doors, 30 windows, on A4\n");
    std::printf("%-5s %12s %12s %14s %12s\n", "", "in process", "zar-render", "zar-render", "file");
    std::printf("%-5s %12s %12s %14s %12s\n", "", "ms", "ms (median)", "peak KiB", "bytes");
    int status = 0;
    struct Output {
        const char* name;
        const char* file;
        PaperFormat format;
        bool paper;
    };
    // The PNG of the screen is zar-render's own cost without the paper, to set beside it.
    for (const Output& o : {Output{"pdf", "out.pdf", PaperFormat::Pdf, true}, Output{"svg", "out.svg", PaperFormat::Svg, true},
                            Output{"png", "out.png", PaperFormat::Pdf, false}}) {
        double inProcess = 0;
        if (o.paper) {
            bool written = true;
            inProcess = MsPer([&] { written &= WritePaperFile(o.file, o.format, {}).error == FileError::None; }, seconds);
            if (!written) status = 1;
        }
        std::vector<double> times;
        long peak = 0;
        for (int r = 0; r < rounds; ++r) {
            const Run run = RenderProcess(program, o.file);
            if (!run.ok) status = 1;
            times.push_back(run.ms);
            peak = std::max(peak, run.peakKb);
        }
        std::sort(times.begin(), times.end());
        std::error_code error;
        const auto size = std::filesystem::file_size(o.file, error);
        if (o.paper) std::printf("%-5s %12.2f", o.name, inProcess);
        else std::printf("%-5s %12s", o.name, "-");
        std::printf(" %12.2f %14ld %12ju\n", times[times.size() / 2], peak, static_cast<uintmax_t>(error ? 0 : size));
    }
    if (status) std::fprintf(stderr, "paper-bench: a plan was not written\n");
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
    return status;
}

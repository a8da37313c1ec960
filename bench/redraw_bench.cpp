// How long a full redraw takes for a full ordinary design and for designs the loader
// accepts although no user could make them: doors far wider than any wall, whose
// swings reach tens of thousands of pixels off the screen.
// With design files or folders of them (a fuzzer's corpus) it also times every one that
// loads and names the slowest against the full design.
// Usage: redraw-bench [SECONDS per figure, default 1] [FILE-OR-DIR ...]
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
#include "render/print_view.h"
#include "render/toolbar.h"
#include "script/headless_session.h"

namespace {

using namespace zar;
using bench::MsPer;
using namespace zar::samples;

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::max(0.05, std::atof(argv[1])) : 1.0;
    std::error_code ignored;
    std::vector<std::filesystem::path> inputs;  // made absolute before the bench moves to its directory
    for (int a = 2; a < argc; ++a) inputs.push_back(std::filesystem::absolute(argv[a], ignored));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zar-redraw-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    HeadlessSession session;

    struct Case {
        const char* name;
        void (*build)();
        const char* what;
    };
    const Case cases[] = {
        {"full", FullDesign, "900 x 600 cm, 30 pieces, 30 open doors, 30 windows"},
        {"wide", WideDoorsDesign, "100 x 1 cm, 30 open doors 65535 cm wide, swings off the screen"},
        {"crossing", CrossingSwingsDesign, "100 x 1 cm, 30 doors hinged off the screen, swings crossing it"},
    };
    double plan[3] = {}, print[3] = {};
    int status = 0;
    for (int i = 0; i < 3; ++i) {
        cases[i].build();
        if (!ThroughTheFile(cases[i].name)) {
            std::fprintf(stderr, "redraw-bench: the %s design did not go through its file\n", cases[i].name);
            status = 1;
            continue;
        }
        plan[i] = MsPer(RedrawScreen, seconds);
        print[i] = MsPer(DrawPrintView, seconds);
        std::printf("%-9s %-64s redraw %9.3f ms   print view %9.3f ms\n", cases[i].name, cases[i].what, plan[i],
                    print[i]);
    }
    for (int i = 1; i < 3; ++i)
        if (plan[0] > 0 && print[0] > 0)
            std::printf("ratio %s / full: redraw %.2f, print view %.2f\n", cases[i].name, plan[i] / plan[0],
                        print[i] / print[0]);
    if (!inputs.empty() && plan[0] > 0) {
        struct Timed {
            double ms;
            std::string file;
        };
        std::vector<Timed> timed;
        std::vector<std::filesystem::path> files;
        for (const auto& arg : inputs) {
            if (std::filesystem::is_directory(arg))
                for (const auto& entry : std::filesystem::directory_iterator(arg)) files.push_back(entry.path());
            else
                files.push_back(arg);
        }
        for (const auto& file : files) {
            std::error_code error;
            std::filesystem::copy_file(file, "case.rzv", std::filesystem::copy_options::overwrite_existing, error);
            if (error || !FromTheFile("case")) continue;
            timed.push_back({std::max(MsPer(RedrawScreen, 0.01), MsPer(DrawPrintView, 0.01)), file.string()});
        }
        std::sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.ms > b.ms; });
        std::printf("%zu of %zu files load; the slowest (redraw or print view, whichever is longer):\n", timed.size(),
                    files.size());
        for (std::size_t i = 0; i < std::min<std::size_t>(5, timed.size()); ++i)
            std::printf("  %9.3f ms  %.2f x full  %s\n", timed[i].ms, timed[i].ms / std::max(plan[0], print[0]),
                        timed[i].file.c_str());
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
    return status;
}

// What keeping unsaved work costs: after each completed change of the fullest design
// (900 x 600 cm, 30 pieces, 30 doors, 30 windows) its recovery file is written through
// the replacement every save uses (a temporary file, flushed to the disk, renamed, the
// folder flushed); after a turn that changed nothing the design is only looked at.
// Usage: recovery-bench STATE-DIR [CHANGES, default 200]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/unsaved_work.h"
#include "files/design_file.h"
#include "files/recovery_file.h"
#include "fuzz/sample_designs.h"
#include "model/design.h"
#include "script/headless_session.h"

namespace {

using namespace zar;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double share) { return ms[static_cast<std::size_t>(share * (ms.size() - 1))]; };
    std::printf("%-28s median %8.3f ms   90%% %8.3f ms   max %8.3f ms   (%zu)\n", what, at(0.5), at(0.9), ms.back(),
                ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: recovery-bench STATE-DIR [CHANGES]\n");
        return 2;
    }
    const std::filesystem::path state = std::filesystem::absolute(argv[1]);
    const int changes = argc > 2 ? std::max(10, std::atoi(argv[2])) : 200;
    std::filesystem::create_directories(state / "designs");
    std::filesystem::current_path(state / "designs");

    HeadlessSession session;
    SetStateFolder((state / "zar").string());
    samples::FullDesign();
    Room& room = TheDesign.room;
    room.RoomExists = true;
    room.DesignNamed = true;
    room.DesignFileName = "plan";
    if (WriteDesignFile("plan") != FileError::None) {
        std::fprintf(stderr, "recovery-bench: cannot write a design in %s\n", std::filesystem::current_path().c_str());
        return 1;
    }
    DesignOpened(StampOf(DesignFileName("plan")));
    KeepUnsavedWork();

    // A piece moved by a pixel one way and the other, never back to where it was saved:
    // every turn a change, written over the recovery file of the one before.
    const uint16_t left = TheDesign.furniture[1].Left;
    std::vector<double> writes, looks;
    for (int n = 0; n < changes; ++n) {
        TheDesign.furniture[1].Left = static_cast<uint16_t>(left + 1 + n % 2);
        const auto start = Clock::now();
        KeepUnsavedWork();
        writes.push_back(Ms(Clock::now() - start));
    }
    for (int n = 0; n < changes; ++n) {
        const auto start = Clock::now();
        KeepUnsavedWork();
        looks.push_back(Ms(Clock::now() - start));
    }
    const std::string file = RecoveryFileOf(DesignFilePath("plan"));
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    std::printf("design: 900 x 600 cm, %d pieces, %d doors, %d windows: %zu bytes as a design file\n",
                TheDesign.furniture.count, TheDesign.doors.count, TheDesign.windows.count, DesignFileBytes().size());
    std::printf("recovery file: %llu bytes (the design and its file's path), in %s\n",
                static_cast<unsigned long long>(error ? 0 : bytes), (state / "zar").c_str());
    Report("a change written", writes);
    Report("a turn without a change", looks);
    return 0;
}

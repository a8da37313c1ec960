// zar-soak: random scripted sessions, each checked as it ends.
//   zar-soak FIRST COUNT [DIR]   runs the sessions of seeds FIRST … FIRST+COUNT-1 in DIR
//                                (default: soak-FIRST under the current directory)
//   zar-soak --print SEED        prints that session's script and program arguments
// A failed session keeps its directory, with its script as session.script; the exit
// code is 1 when any session failed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/random_session.h"
#include "fuzz/session_run.h"

namespace {

namespace fs = std::filesystem;
using namespace zar::fuzz;

std::string Arguments(const RandomSession& session) {
    std::string args;
    for (const std::string& a : session.programArgs) args += " " + a;
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--print") {
        const RandomSession session = MakeRandomSession(static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)));
        std::printf("# args:%s\n%s", Arguments(session).c_str(), session.script.c_str());
        return 0;
    }
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: zar-soak FIRST COUNT [DIR] | zar-soak --print SEED\n");
        return 2;
    }
    const uint32_t first = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const long count = std::strtol(argv[2], nullptr, 10);
    const fs::path base = fs::absolute(argc == 4 ? fs::path(argv[3]) : fs::path("soak-" + std::to_string(first)));
    long failed = 0, designs = 0;
    for (long i = 0; i < count; ++i) {
        const uint32_t seed = first + static_cast<uint32_t>(i);
        const RandomSession session = MakeRandomSession(seed);
        const fs::path dir = base / ("session-" + std::to_string(seed));
        const SessionOutcome outcome = RunSessionIn(dir, session);
        designs += static_cast<long>(outcome.designs.size());
        if (outcome.faults.empty()) {
            fs::remove_all(dir);
            continue;
        }
        ++failed;
        std::ofstream(dir / "session.script") << "# args:" << Arguments(session) << "\n" << session.script;
        for (const std::string& fault : outcome.faults)
            std::fprintf(stderr, "zar-soak: session %u: %s (kept in %s)\n", seed, fault.c_str(), dir.c_str());
    }
    std::error_code ignored;
    fs::remove(base, ignored);  // only when empty
    std::printf("zar-soak: %ld sessions from seed %u, %ld designs written and loaded again, %ld failed\n", count, first,
                designs, failed);
    return failed == 0 ? 0 : 1;
}

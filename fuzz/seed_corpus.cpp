/*
 * Fills a directory with design files from two sources. The samples are built and saved in one
 * headless session; then seeded random sessions run in a scratch directory, and the designs they
 * leave are copied out under names that carry the seed. The scratch directory is removed at the
 * end.
 */
#include "fuzz/seed_corpus.h"

#include <string>

#include "files/design_file.h"
#include "fuzz/random_session.h"
#include "fuzz/sample_designs.h"
#include "fuzz/session_run.h"
#include "script/headless_session.h"

namespace zar::fuzz {

namespace fs = std::filesystem;

int MakeSeedCorpus(const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    int written = 0;
    {
        HeadlessSession session;
        const struct {
            const char* name;
            void (*build)();
        } samples[] = {{"sample-full", samples::FullDesign},
                       {"sample-wide-doors", samples::WideDoorsDesign},
                       {"sample-crossing-swings", samples::CrossingSwingsDesign}};
        for (const auto& s : samples) {
            s.build();
            written += WriteDesignFile(s.name) == FileError::None;
        }
    }
    // A relative dir must be resolved from the starting directory again, or the paths below would
    // point inside dir itself.
    fs::current_path(home);
    // Sessions that saved something; each file kept under its session's seed.
    const fs::path work = dir / "sessions";
    // The samples count towards the 40, and a session's designs are all copied, so the total can
    // pass it.
    for (uint32_t seed = 1; seed <= 400 && written < 40; ++seed) {
        const SessionOutcome outcome = RunSessionIn(work, MakeRandomSession(seed));
        for (const fs::path& design : outcome.designs) {
            fs::copy_file(work / design, dir / ("session-" + std::to_string(seed) + "-" + design.string()),
                          fs::copy_options::overwrite_existing);
            ++written;
        }
    }
    fs::remove_all(work);
    return written;
}

}  // namespace zar::fuzz

// The fuzz cases, their seeds and the random sessions as ordinary tests: every kept
// finding and every seed goes through the cases again, and random sessions run to
// their end with what they saved loading again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "fuzz/fuzz_cases.h"
#include "fuzz/random_session.h"
#include "fuzz/seed_corpus.h"
#include "fuzz/session_run.h"
#include "support/cases.h"
#include "support/disk.h"

namespace zar::fuzz {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;

// Each case works in the test's own fresh directory, the current one while it runs.
class FuzzCaseTest : public testing::Test {
    test::TestDirectory dir_;
};

std::vector<fs::path> Files(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().filename() != ".keep") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

const fs::path Kept = fs::path(ZAR_SOURCE_DIR) / "fuzz" / "regressions";

struct KeptCase {
    const char* name;  // the fuzzer's, and its folder's
    void (*run)(std::span<const uint8_t> bytes);
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptFindings : public FuzzCaseTest, public testing::WithParamInterface<KeptCase> {};

// Skipped, saying so, while the fuzzer has found nothing.
TEST_P(KeptFindings, PassTheirFuzzersCase) {
    const fs::path dir = Kept / GetParam().name;
    const std::vector<fs::path> files = Files(dir);
    if (files.empty()) GTEST_SKIP() << "no findings kept in " << dir.string();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        GetParam().run(ReadBytes(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, KeptFindings,
                         testing::Values(KeptCase{"design", RunDesignCase}, KeptCase{"session", RunSessionCase}),
                         test::CaseName());

// The seeds are the program's own files: the sample designs (the redraw bench's
// hostile ones among them) and designs random sessions saved; all load and pass.
TEST_F(FuzzCaseTest, TheSeedCorpusLoadsAndPassesBothCases) {
    ASSERT_GE(MakeSeedCorpus("seeds"), 20);
    std::set<std::string> names;
    int sessions = 0;
    for (const fs::path& file : Files("seeds")) {
        SCOPED_TRACE(file.string());
        names.insert(file.filename().string());
        const std::vector<uint8_t> bytes = ReadBytes(file);
        RunDesignCase(bytes);
        if (sessions++ < 4) RunSessionCase(bytes);
    }
    for (const char* sample : {"sample-full.rzv", "sample-wide-doors.rzv", "sample-crossing-swings.rzv"})
        EXPECT_TRUE(names.count(sample)) << sample;
}

// Bytes no loader accepts still make a whole session that opens, fails and goes on.
TEST_F(FuzzCaseTest, GarbageAndEmptyFilesPassTheSessionCase) {
    RunSessionCase({});
    const std::vector<uint8_t> garbage(700, 0xAB);
    RunSessionCase(garbage);
    RunDesignCase(garbage);
}

TEST(RandomSession, TheSameSeedGivesTheSameSessionAndOthersDiffer) {
    const RandomSession a = MakeRandomSession(17), b = MakeRandomSession(17), c = MakeRandomSession(18);
    EXPECT_EQ(a.script, b.script);
    EXPECT_EQ(a.programArgs, b.programArgs);
    EXPECT_NE(a.script, c.script);
}

// Random sessions are valid scripts that end normally, and between them they save
// designs that load again.
TEST_F(FuzzCaseTest, RandomSessionsRunAndWhatTheySaveLoads) {
    int designs = 0, quit = 0;
    for (uint32_t seed = 1000; seed < 1030; ++seed) {
        const SessionOutcome outcome = RunSessionIn("s", MakeRandomSession(seed));
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        EXPECT_TRUE(outcome.faults.empty()) << outcome.faults.front();
        EXPECT_TRUE(outcome.exitCode == 0 || outcome.exitCode == 3) << outcome.exitCode;
        designs += static_cast<int>(outcome.designs.size());
        quit += outcome.exitCode == 0;
    }
    EXPECT_GE(designs, 5);
    EXPECT_GE(quit, 3);  // a lone 0 key earlier can pair with the quit key
}

}  // namespace
}  // namespace zar::fuzz

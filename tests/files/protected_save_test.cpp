// Saves that the user's rights decide: a file the user may not write to is never
// replaced, whoever owns the folder, and a file the user may write to in a folder the
// user may not create files in is written in place, as a plain save writes it.
//
// Each case runs in a child process as an ordinary user: for root every file is
// writable, and only the file's owner can make it writable again.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/file_commands.h"
#include "file_fixture.h"
#include "files/design_file.h"
#include "gfx/cp852.h"
#include "render/fixtures.h"
#include "script/headless_session.h"

namespace zar {
namespace {

using namespace test;

constexpr uid_t Nobody = 65534;

bool Root() { return geteuid() == 0; }

// Runs `work` in a child process as an ordinary user, who is given the current directory
// and everything in it but the entries named in `othersKeep`; the result is the child's
// exit code, -1 when it did not end by itself.
template <class Work>
int AsOrdinaryUser(Work work, std::vector<std::string> othersKeep = {}) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (Root()) {
            for (const auto& e : std::filesystem::directory_iterator("."))
                if (std::find(othersKeep.begin(), othersKeep.end(), e.path().filename()) == othersKeep.end() &&
                    lchown(e.path().c_str(), Nobody, Nobody) != 0)
                    _exit(100);
            if (chown(".", Nobody, Nobody) != 0 || setgroups(0, nullptr) != 0 ||
                setresgid(Nobody, Nobody, Nobody) != 0 || setresuid(Nobody, Nobody, Nobody) != 0)
                _exit(100);
        }
        _exit(work());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The design this test saves: a room with two pieces.
void TwoPieces() {
    MakeRoom(500, 400);
    AddPiece(150, 100, 30, 30, 2, "Stůl"_cp);
    AddPiece(250, 150, 40, 20, 2, "Židle"_cp);
}

Bytes TwoPiecesFile() {
    HeadlessSession session;
    TwoPieces();
    return DesignFileBytes();
}

// In the child: saves the design as "plan" (or, with `picture`, its picture, answering
// the overwrite question) and gives 0 when the save went through (`refusal` null) or
// stopped at the box with that text.
int SaveOutcome(bool picture, const char* refusal) {
    HeadlessSession session(picture ? "wait 300\nkey enter\nwait 300\n" : "wait 300\n");
    TwoPieces();
    TheDesign.room.DesignFileName = "plan";
    TheDesign.room.DesignNamed = true;
    bool saved = false;
    std::string written;
    const bool boxOpen = StillOpen([&] { saved = picture ? WritePicture(written) : SaveDesign("plan", false); });
    if (!refusal) return !boxOpen && saved ? 0 : 1;
    return boxOpen && ShowsBox(CopyScreen(), "Chyba"_cp, Utf8ToCp852(refusal)) ? 0 : 1;
}

ino_t Inode(const char* path) {
    struct stat st{};
    return stat(path, &st) == 0 ? st.st_ino : 0;
}

std::filesystem::perms Mode(const char* path) { return std::filesystem::status(path).permissions(); }

// The folder is the user's, so a rename could replace the file; the file is not.
TEST(ProtectedSave, AnotherUsersFileInTheUsersFolderIsNeverReplaced) {
    if (!Root()) GTEST_SKIP() << "only root can make a file of another user's";
    TestDirectory dir;
    WriteBytes("plan.rzv", FixtureDesignFile());
    std::filesystem::permissions("plan.rzv", std::filesystem::perms(0644));
    EXPECT_EQ(AsOrdinaryUser([] { return SaveOutcome(false, NotSaved); }, {"plan.rzv"}), 0);
    EXPECT_EQ(ReadBytes("plan.rzv"), FixtureDesignFile());
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"plan.rzv"});
}

// Each case leaves the folder as the test found it, for the next to remove.
struct ClosedFolder {
    ~ClosedFolder() { std::filesystem::permissions(".", std::filesystem::perms(0755)); }
};

template <class Work>
int InClosedFolder(Work work) {
    return AsOrdinaryUser([work] { return chmod(".", 0555) == 0 ? work() : 101; });
}

TEST(ProtectedSave, AWritableFileInAClosedFolderIsWrittenInPlace) {
    TestDirectory dir;
    ClosedFolder reopen;
    WriteBytes("plan.rzv", FixtureDesignFile());
    const ino_t before = Inode("plan.rzv");
    EXPECT_EQ(InClosedFolder([] { return SaveOutcome(false, nullptr); }), 0);
    EXPECT_EQ(ReadBytes("plan.rzv"), TwoPiecesFile());
    EXPECT_EQ(Inode("plan.rzv"), before);
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"plan.rzv"});
}

// In place, a write that fails has cost the old file: the box says so.
TEST(ProtectedSave, AFailedWriteInPlaceSaysTheFileIsDamaged) {
    TestDirectory dir;
    ClosedFolder reopen;
    WriteBytes("plan.rzv", FixtureDesignFile());
    EXPECT_EQ(InClosedFolder([] {
                  const rlimit limit{600, 600};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  return SaveOutcome(false, OldOneLost);
              }),
              0);
    EXPECT_EQ(ReadBytes("plan.rzv").size(), 600u);
}

// Whether the folder takes new files or not, and for a picture as for a design.
TEST(ProtectedSave, AFileTheUserMayNotWriteToIsNeverReplaced) {
    const struct {
        const char* name;
        bool picture;
        bool closedFolder;
    } cases[] = {{"design", false, false}, {"picture", true, false}, {"design in a closed folder", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDirectory dir;
        std::optional<ClosedFolder> reopen;
        if (c.closedFolder) reopen.emplace();
        const char* file = c.picture ? "plan.pcx" : "plan.rzv";
        WriteBytes(file, FixtureDesignFile());
        std::filesystem::permissions(file, std::filesystem::perms(0444));
        const auto save = [&] { return SaveOutcome(c.picture, NotSaved); };
        EXPECT_EQ(c.closedFolder ? InClosedFolder(save) : AsOrdinaryUser(save), 0);
        EXPECT_EQ(ReadBytes(file), FixtureDesignFile());
        EXPECT_EQ(Mode(file), std::filesystem::perms(0444));
        EXPECT_EQ(EntryNames(), std::vector<std::string>{file});
    }
}

}  // namespace
}  // namespace zar

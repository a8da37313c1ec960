// A save that fails part way, whatever the step, leaves the file it was to replace byte
// for byte as it was, no temporary file behind, and says so in its box; one killed at
// any moment leaves the old or the new file, never a piece of one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "editor/file_commands.h"
#include "file_fixture.h"
#include "files/design_file.h"
#include "files/write_calls.h"
#include "files/write_faults.h"
#include "gfx/cp852.h"
#include "render/fixtures.h"
#include "script/headless_session.h"

namespace zar {
namespace {

using namespace test;

int writesSeen = 0;

// The first write takes half its bytes; the next ones find the disk full or take none.
ssize_t HalfThenDiskFull(int fd, const void* bytes, std::size_t size) {
    if (writesSeen++ == 0) return ::write(fd, bytes, size / 2);
    errno = ENOSPC;
    return -1;
}
ssize_t HalfThenNothing(int fd, const void* bytes, std::size_t size) {
    return writesSeen++ == 0 ? ::write(fd, bytes, size / 2) : 0;
}
int FlushFails(int) {
    errno = EIO;
    return -1;
}
// As a close that fails on Linux: the descriptor is gone all the same.
int CloseFails(int fd) {
    ::close(fd);
    errno = EIO;
    return -1;
}
int RenameFails(const char*, const char*) {
    errno = EXDEV;
    return -1;
}
// No temporary file on a full disk.
int CreateFindsNoSpace(const char*, mode_t) {
    errno = ENOSPC;
    return -1;
}
int RewriteRefused(const char*) {
    errno = EACCES;
    return -1;
}

constexpr const char* NotWritten = "Zápis se nezdařil, soubor nebyl uložen.";
constexpr const char* DiskFull = "Na disku není dost místa, soubor nebyl uložen.";

struct Fault {
    const char* name;
    void (*install)();
    const char* designText;   // the box of a failed design save
    const char* pictureText;  // and of a failed picture
};

// Each leaves the old file as it was: none of them lets a save touch it.
const Fault Faults[] = {
    {"ShortWriteThenDiskFull", [] { FileWriteCalls.write = HalfThenDiskFull; }, DiskFull, DiskFull},
    {"ShortWriteThenNothing", [] { FileWriteCalls.write = HalfThenNothing; }, NotWritten, NotSaved},
    {"FlushFails", [] { FileWriteCalls.fsync = FlushFails; }, NotWritten, NotSaved},
    {"CloseFails", [] { FileWriteCalls.close = CloseFails; }, NotWritten, NotSaved},
    {"RenameFails", [] { FileWriteCalls.rename = RenameFails; }, NotSaved, NotSaved},
    {"CreateAndRewriteRefused",
     [] {
         FileWriteCalls.create = CreateRefused;
         FileWriteCalls.rewrite = RewriteRefused;
     },
     NotSaved, NotSaved},
    {"CreateFindsNoSpace", [] { FileWriteCalls.create = CreateFindsNoSpace; }, NotSaved, NotSaved},
};

// A room with five pieces: six records, 1638 bytes.
void SmallDesign() {
    MakeRoom(500, 400);
    for (int k = 0; k < 5; ++k) AddPiece(static_cast<uint16_t>(150 + 40 * k), 100, 30, 30, 2, "Stůl"_cp);
}

// Runs `save` on the small design in a session of its own, after `fault`; the screen as
// the failure's box shows it, still waiting for its key. The picture asks before it
// replaces a file: Enter answers "Ano".
constexpr const char* Unasked = "wait 300";
constexpr const char* AnsweredAno = "wait 300\nkey enter\nwait 300";

template <class Save>
Pixels ScreenAfterSave(void (*fault)(), const char* input, Save save) {
    HeadlessSession session(input);
    SmallDesign();
    TheDesign.room.DesignFileName = "plan";
    writesSeen = 0;
    RealCallsAfterwards reset;
    if (fault) fault();
    EXPECT_TRUE(StillOpen(save)) << "no box";
    return CopyScreen();
}

TEST(FailedSave, DesignKeepsTheOldFileAndTellsWhy) {
    for (const Fault& f : Faults) {
        SCOPED_TRACE(f.name);
        TestDirectory dir;
        WriteBytes("plan.rzv", FixtureDesignFile());
        const Pixels screen = ScreenAfterSave(f.install, Unasked, [] { SaveDesign("plan", false); });
        EXPECT_EQ(ReadBytes("plan.rzv"), FixtureDesignFile());
        EXPECT_EQ(EntryNames(), std::vector<std::string>{"plan.rzv"});
        EXPECT_TRUE(ShowsBox(screen, "Chyba"_cp, Utf8ToCp852(f.designText)));
    }
}

TEST(FailedSave, PictureKeepsTheOldFileAndTellsSo) {
    const Bytes old(5000, 0x5A);
    for (const Fault& f : Faults) {
        SCOPED_TRACE(f.name);
        TestDirectory dir;
        WriteBytes("plan.pcx", old);
        const Pixels screen = ScreenAfterSave(f.install, AnsweredAno, [] {
            std::string written;
            WritePicture(written);
        });
        EXPECT_EQ(ReadBytes("plan.pcx"), old);
        EXPECT_EQ(EntryNames(), std::vector<std::string>{"plan.pcx"});
        EXPECT_TRUE(ShowsBox(screen, "Chyba"_cp, Utf8ToCp852(f.pictureText)));
    }
}

// With no temporary file to be had, a file the user may write to is written in place as
// a plain save would: the save goes through, and only a write that fails there costs the
// old file, which the box then says.
TEST(FailedSave, WithoutATemporaryFileTheDesignIsRewrittenInPlace) {
    TestDirectory dir;
    WriteBytes("plan.rzv", FixtureDesignFile());
    std::filesystem::permissions("plan.rzv", std::filesystem::perms(0640));
    struct stat before{}, after{};
    ASSERT_EQ(stat("plan.rzv", &before), 0);
    HeadlessSession session;
    SmallDesign();
    const Bytes wanted = DesignFileBytes();
    RealCallsAfterwards reset;
    FileWriteCalls.create = CreateRefused;
    EXPECT_TRUE(SaveDesign("plan", false));
    EXPECT_EQ(ReadBytes("plan.rzv"), wanted);
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"plan.rzv"});
    EXPECT_EQ(std::filesystem::status("plan.rzv").permissions(), std::filesystem::perms(0640));
    ASSERT_EQ(stat("plan.rzv", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, written over";
}

TEST(FailedSave, AFailedWriteInPlaceSaysTheOldFileIsLost) {
    for (bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "picture" : "design");
        TestDirectory dir;
        WriteBytes(picture ? "plan.pcx" : "plan.rzv", FixtureDesignFile());
        const Pixels screen = ScreenAfterSave(
            [] {
                FileWriteCalls.create = CreateRefused;
                FileWriteCalls.write = HalfThenDiskFull;
            },
            picture ? AnsweredAno : Unasked,
            [picture] {
                std::string written;
                picture ? (void)WritePicture(written) : (void)SaveDesign("plan", false);
            });
        EXPECT_NE(ReadBytes(picture ? "plan.pcx" : "plan.rzv"), FixtureDesignFile());
        EXPECT_TRUE(ShowsBox(screen, "Chyba"_cp, Utf8ToCp852(OldOneLost)));
    }
}

// A full disk as the system gives it: a file-size limit, with its signal ignored so
// that the write fails instead of ending the program.
struct FileSizeLimit {
    rlimit before{};
    struct sigaction oldAction{};
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &oldAction);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        sigaction(SIGXFSZ, &oldAction, nullptr);
    }
};

TEST(FailedSave, FullDiskKeepsTheOldDesignAndThePicture) {
    TestDirectory dir;
    const Bytes oldDesign = HeaderBytes(300, 200, 0, 0, 0), oldPicture(600, 0x5A);
    WriteBytes("plan.rzv", oldDesign);
    WriteBytes("plan.pcx", oldPicture);
    Pixels designScreen, pictureScreen;
    {
        FileSizeLimit limit(1000);
        designScreen = ScreenAfterSave(nullptr, Unasked, [] { SaveDesign("plan", false); });
        pictureScreen = ScreenAfterSave(nullptr, AnsweredAno, [] {
            std::string written;
            WritePicture(written);
        });
    }
    EXPECT_EQ(ReadBytes("plan.rzv"), oldDesign);
    EXPECT_EQ(ReadBytes("plan.pcx"), oldPicture);
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"plan.pcx", "plan.rzv"}));
    EXPECT_TRUE(ShowsBox(designScreen, "Chyba"_cp, Utf8ToCp852(NotWritten)));
    EXPECT_TRUE(ShowsBox(pictureScreen, "Chyba"_cp, Utf8ToCp852(NotSaved)));
}

// Nothing ignores the signal of the file-size limit here, as in a shell that sets one:
// the save fails as on a full disk instead of ending the program.
TEST(FailedSave, FileSizeLimitEndsTheSaveNotTheProgram) {
    TestDirectory dir;
    const Bytes oldDesign = HeaderBytes(300, 200, 0, 0, 0);
    WriteBytes("plan.rzv", oldDesign);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const Pixels screen = ScreenAfterSave(nullptr, Unasked, [] { SaveDesign("plan", false); });
        _exit(ShowsBox(screen, "Chyba"_cp, Utf8ToCp852(NotWritten)) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the save ended the program by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "no box, or not this one";
    EXPECT_EQ(ReadBytes("plan.rzv"), oldDesign);
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"plan.rzv"}) << "no temporary file left";
}

// Full lists with every field different between the two, some 25 kB each.
Design FullDesign(uint16_t seed) {
    FreshScreen();
    MakeRoom(500, 400);
    for (int k = 0; k < ListCapacity; ++k) {
        const auto v = static_cast<uint16_t>(seed * 100 + k);
        AddPiece(v, v, 10, 10, static_cast<uint8_t>(seed), std::string(200, static_cast<char>('a' + seed)));
        ItemList* openings[] = {&TheDesign.doors, &TheDesign.windows};
        for (ItemList* list : openings) (*list)[++list->count] = TheDesign.furniture[k + 1];
    }
    return TheDesign;
}

std::vector<std::string> TempFiles() {
    std::vector<std::string> temps;
    for (const std::string& name : EntryNames())
        if (name != "plan.rzv") temps.push_back(name);
    return temps;
}

// A child process saves the two designs by turns, as fast as it can, and is killed at
// random moments; a save that had not been put in place leaves its temporary file.
TEST(InterruptedSave, FileIsAlwaysTheOldOrTheNewDesign) {
    TestDirectory dir;
    HeadlessSession session;
    const Design designs[2] = {FullDesign(1), FullDesign(2)};
    Bytes files[2];
    for (int i = 0; i < 2; ++i) {
        TheDesign = designs[i];
        ASSERT_EQ(WriteDesignFile("plan"), FileError::None);
        files[i] = ReadBytes("plan.rzv");
    }
    ASSERT_EQ(files[0].size(), 273u * 91);
    ASSERT_NE(files[0], files[1]);

    constexpr int Kills = 200;
    std::mt19937 random(10);
    int seen[2] = {0, 0}, leftBehind = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        int saves[2];
        ASSERT_EQ(pipe(saves), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saves[0]);
            // Bounded, so that a child the test lost ends by itself.
            for (int n = 0; n < 100000; ++n) {
                TheDesign = designs[n % 2];
                if (WriteDesignFile("plan") != FileError::None) _exit(1);
                if (write(saves[1], "s", 1) != 1) _exit(2);
            }
            _exit(0);
        }
        close(saves[1]);
        // A random number of completed saves, then a random moment of the next one.
        const int after = std::uniform_int_distribution<int>(1, 4)(random);
        char c;
        for (int n = 0; n < after; ++n) ASSERT_EQ(read(saves[0], &c, 1), 1);
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(saves[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself with " << WEXITSTATUS(status);

        const Bytes now = ReadBytes("plan.rzv");
        const int which = now == files[0] ? 0 : now == files[1] ? 1 : -1;
        ASSERT_GE(which, 0) << "after kill " << kill << " the file is " << now.size() << " bytes of neither design";
        ++seen[which];
        for (const std::string& temp : TempFiles()) {
            EXPECT_TRUE(temp.starts_with(".zar-") && temp.ends_with(".tmp")) << temp;
            std::filesystem::remove(temp);
            ++leftBehind;
        }
    }
    // Both designs came out, and some kills fell inside a save.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(leftBehind, 0);
    std::printf("%d kills: old design %d, other %d, %d inside a save\n", Kills, seen[0], seen[1], leftBehind);
}

}  // namespace
}  // namespace zar

// Which names count as taken: every directory entry a save may replace, whether the
// program could read it or not, a symbolic link even when it leads nowhere. A save
// asks before it replaces one, and then replaces the entry itself.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editor/file_commands.h"
#include "file_fixture.h"
#include "files/file_names.h"
#include "gfx/cp852.h"
#include "render/fixtures.h"
#include "script/headless_session.h"

namespace zar {
namespace {

using namespace test;
namespace fs = std::filesystem;

void MakeFile(const std::string& name, fs::perms mode) {
    WriteBytes(name, HeaderBytes(300, 200, 0, 0, 0));
    fs::permissions(name, mode);
}

TEST(FileExists, EveryEntryASaveMayReplace) {
    TestDirectory dir;
    fs::create_directory("elsewhere");
    WriteBytes("elsewhere/target.rzv", {});
    mkfifo("elsewhere/pipe", 0600);
    const struct {
        const char* name;
        std::function<void()> make;
        bool exists, unreplaceable;
    } cases[] = {
        {"file.rzv", [] { WriteBytes("file.rzv", {}); }, true, false},
        {"writeonly.rzv", [] { MakeFile("writeonly.rzv", fs::perms::owner_write); }, true, false},
        {"nomode.rzv", [] { MakeFile("nomode.rzv", fs::perms::none); }, true, false},
        {"dangling.rzv", [] { fs::create_symlink("nowhere/gone.rzv", "dangling.rzv"); }, true, false},
        {"loop.rzv", [] { fs::create_symlink("loop.rzv", "loop.rzv"); }, true, false},
        {"link.rzv", [] { fs::create_symlink("elsewhere/target.rzv", "link.rzv"); }, true, false},
        {"folder.rzv", [] { fs::create_directory("folder.rzv"); }, false, true},
        {"tofolder.rzv", [] { fs::create_directory_symlink("elsewhere", "tofolder.rzv"); }, false, true},
        {"pipe.rzv", [] { mkfifo("pipe.rzv", 0600); }, false, true},
        {"topipe.rzv", [] { fs::create_symlink("elsewhere/pipe", "topipe.rzv"); }, false, true},
        {"device.rzv", [] { fs::create_symlink("/dev/null", "device.rzv"); }, false, true},
        {"gone.rzv", [] {}, false, false},
        {"", [] {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        EXPECT_EQ(FileExists(c.name), c.exists);
        EXPECT_EQ(Unreplaceable(c.name), c.unreplaceable);
    }
}

// A piece in a 500 x 400 room: two records.
void NewDesign() {
    MakeRoom(500, 400);
    AddPiece(150, 100, 120, 60, 2, "Stůl"_cp);
}

struct Taken {
    const char* name;
    void (*make)();  // puts the entry "taken.rzv" in place
};

const Taken TakenEntries[] = {
    {"WriteOnlyFile", [] { MakeFile("taken.rzv", fs::perms::owner_write); }},
    {"DanglingLink", [] { fs::create_symlink("nowhere/gone.rzv", "taken.rzv"); }},
    {"LinkToAFileElsewhere", [] { fs::create_symlink("elsewhere/target.rzv", "taken.rzv"); }},
};

// Saving under the name asks first; "Ne" leaves the entry, "Ano" puts a file of the new
// design in its place and leaves whatever a link led to as it was.
TEST(SaveDesign, TakenNameIsAskedAboutAndTheEntryItselfReplaced) {
    for (const Taken& t : TakenEntries)
        for (bool yes : {false, true}) {
            SCOPED_TRACE(std::string(t.name) + (yes ? " Ano" : " Ne"));
            TestDirectory dir;
            fs::create_directory("elsewhere");
            const Bytes elsewhere = HeaderBytes(700, 600, 0, 0, 0);
            WriteBytes("elsewhere/target.rzv", elsewhere);
            t.make();
            const fs::file_status before = fs::symlink_status("taken.rzv");
            const Bytes old = fs::is_regular_file(before) ? ReadBytes("taken.rzv") : Bytes{};
            Pixels question;
            bool saved = !yes;
            {
                HeadlessSession session(std::string("wait 300\nsnap question\n") + (yes ? "key enter" : "key esc"),
                                        dir.Options());
                NewDesign();
                EXPECT_FALSE(StillOpen([&] { saved = SaveDesign("taken", true); }));
            }
            EXPECT_EQ(saved, yes);
            EXPECT_TRUE(ShowsBox(ReadShot(dir.Path() / "question.png"), "Potvrzení"_cp,
                                 "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp, true));
            EXPECT_EQ(ReadBytes("elsewhere/target.rzv"), elsewhere);
            EXPECT_FALSE(fs::exists("nowhere"));
            const fs::file_status after = fs::symlink_status("taken.rzv");
            if (yes) {
                ASSERT_TRUE(fs::is_regular_file(after));
                EXPECT_EQ(ReadBytes("taken.rzv").size(), 273u * 2);
                EXPECT_EQ(WordAt(ReadBytes("taken.rzv"), 0), 500);
            } else {
                EXPECT_EQ(after.type(), before.type());
                if (fs::is_regular_file(after)) {
                    EXPECT_EQ(ReadBytes("taken.rzv"), old);
                }
            }
            // A file replaced keeps its permissions, as one rewritten in place did.
            if (fs::is_regular_file(before)) {
                EXPECT_EQ(after.permissions(), before.permissions());
            }
        }
}

// Without the question ("Uložit" of a named design) the link gives way to the file too.
TEST(SaveDesign, ReplacesALinkNeverTheFileItLeadsTo) {
    TestDirectory dir;
    fs::create_directory("elsewhere");
    const Bytes elsewhere = HeaderBytes(700, 600, 0, 0, 0);
    WriteBytes("elsewhere/target.rzv", elsewhere);
    fs::create_symlink("elsewhere/target.rzv", "plan.rzv");
    HeadlessSession session;
    NewDesign();
    bool saved = false;
    EXPECT_FALSE(StillOpen([&] { saved = SaveDesign("plan", false); }));
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadBytes("elsewhere/target.rzv"), elsewhere);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("plan.rzv")));
    EXPECT_EQ(ReadBytes("plan.rzv").size(), 273u * 2);
}

// What no save replaces is refused at once, without the question.
TEST(SaveDesign, LinkToAFolderIsRefusedWithoutAQuestion) {
    TestDirectory dir;
    fs::create_directory("elsewhere");
    fs::create_directory_symlink("elsewhere", "plan.rzv");
    bool saved = true;
    {
        HeadlessSession session("wait 300\nsnap box\nkey enter", dir.Options());
        NewDesign();
        EXPECT_FALSE(StillOpen([&] { saved = SaveDesign("plan", true); }));
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(ShowsBox(ReadShot(dir.Path() / "box.png"), "Chyba"_cp, "Soubor nelze uložit."_cp));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("plan.rzv")));
    EXPECT_TRUE(fs::is_empty("elsewhere"));
}

}  // namespace
}  // namespace zar

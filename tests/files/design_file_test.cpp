// The design file: the byte layout both ways, the round trip of every field, and every
// file that must be refused with its message and the design left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/file_commands.h"
#include "file_fixture.h"
#include "files/design_file.h"
#include "files/file_names.h"
#include "files/pipe_partner.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/placement.h"
#include "render/fixtures.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "ui/mouse.h"

namespace zar {
namespace {

using namespace test;

// Saves and loads designs in a fresh directory for each case and checks the file's bytes, the
// fields of TheDesign and the box shown. BuildFixtureDesign makes, with the editor's own calls,
// the design that the hand-made file holds, so reading and writing are each held against a
// reference. TheDesign is shared global state: a test sets it up before a save or load and
// compares it afterwards. StillOpen runs a call that may show a box and tells whether one was
// still waiting when the script ran out, so in a session without input an unexpected box fails the
// test.
void ExpectItem(const PlanItem& p, uint16_t wCm, uint16_t hCm, uint16_t ox, uint16_t oy, uint16_t wPx, uint16_t hPx,
                uint16_t left, uint16_t top, std::string_view name, uint8_t state) {
    EXPECT_EQ(p.WidthCm, wCm);
    EXPECT_EQ(p.HeightCm, hCm);
    EXPECT_EQ(p.OffsetXCm, ox);
    EXPECT_EQ(p.OffsetYCm, oy);
    EXPECT_EQ(p.WidthPx, wPx);
    EXPECT_EQ(p.HeightPx, hPx);
    EXPECT_EQ(p.Left, left);
    EXPECT_EQ(p.Top, top);
    EXPECT_EQ(p.Name.Str(), name);
    EXPECT_EQ(p.StateCode, state);
}

TEST(LoadDesign, HandMadeFileGivesItsFieldsWithThePixelSizesRecomputed) {
    TestDirectory dir;
    WriteBytes("fixture.rzv", FixtureDesignFile());
    HeadlessSession session;  // any box would wait for input that never comes
    ClearDevice();
    const Pixels before = CopyScreen();
    bool loaded = false;
    ASSERT_FALSE(StillOpen([&] { loaded = LoadDesign("fixture"); }));
    EXPECT_TRUE(loaded);
    const Room& room = TheDesign.room;
    EXPECT_EQ(room.WidthCm, 500);
    EXPECT_EQ(room.HeightCm, 400);
    EXPECT_DOUBLE_EQ(room.ScaleFactor, 0.852);
    // Pixel sizes are centimetres times the scale, rounded to the nearest: 500 × 0.852 is 426,
    // while 400 × 0.852 is 340.8 and becomes 341. The items below follow the same rule, so the 90
    // cm door, at 76.68, is 77 pixels wide.
    EXPECT_EQ(room.WidthPx, 426);
    EXPECT_EQ(room.HeightPx, 341);
    EXPECT_EQ(room.Left, 106);
    EXPECT_EQ(room.Top, 69);
    // The lists count from 1, so the first item is [1] and the last is [count].
    ASSERT_EQ(TheDesign.furniture.count, 2);
    ASSERT_EQ(TheDesign.doors.count, 1);
    ASSERT_EQ(TheDesign.windows.count, 1);
    ExpectItem(TheDesign.furniture[1], 120, 60, 0, 0, 102, 51, 150, 100, "Stůl"_cp, 12);
    ExpectItem(TheDesign.furniture[2], 45, 45, 0, 0, 38, 38, 300, 200, "", 20);
    // Left and Top come from the record as stored, and fit the room: the door starts at 106 + 100
    // × 0.852 = 191.2, so 191, and its 10 pixels of depth end at the room's top, 69 - 10 = 59. The
    // window below stands at the right wall, 106 + 426 = 532, and at 69 + 42.6 = 111.6, so 112.
    ExpectItem(TheDesign.doors[1], 90, 12, 100, 12, 77, 10, 191, 59, "", 11);
    ExpectItem(TheDesign.windows[1], 12, 100, 500, 50, 10, 85, 532, 112, "", 3);
    // The flags and the name are the open command's business; nothing is drawn.
    EXPECT_FALSE(room.RoomExists);
    EXPECT_FALSE(room.DesignNamed);
    EXPECT_EQ(CopyScreen(), before);
}

// The design of the fixture file, built the way the editor builds one.
void BuildFixtureDesign() {
    // The larger size becomes the width whatever the order given, so this is the 500 × 400 room of
    // the hand-made file.
    MakeRoom(400, 500);
    AddPiece(150, 100, 120, 60, 12, "Stůl"_cp);
    AddPiece(300, 200, 45, 45, 20);
    AddDoor(Half::TopLeft, 90, 100, 1);
    AddWindow(Half::RightUpper, 100, 50);
}

// Checks the saved file in three ways: the header against literal bytes, each record against the
// item in memory, and a few values against plain numbers. The last step matters because the record
// loop alone would also pass if an item were wrong in memory and saved just as wrong.
TEST(SaveDesign, WritesTheHeaderAndTheRecordsByteForByte) {
    TestDirectory dir;
    HeadlessSession session;
    BuildFixtureDesign();
    ASSERT_FALSE(StillOpen([] { SaveDesign("plan", false); }));
    const Bytes file = ReadBytes("plan.rzv");
    // Every record, the header included, takes 273 bytes: one header, two pieces, one door and one
    // window make 1365.
    ASSERT_EQ(file.size(), 273u * (1 + 2 + 1 + 1));
    const Bytes header(file.begin(), file.begin() + 273);
    // Words are stored low byte first: F4 01 is 500 and 90 01 is 400. The word 82 00 at offset 10
    // is the version, 130, and the 2 at offset 12 counts the pieces.
    EXPECT_EQ(Bytes(header.begin(), header.begin() + 16),
              (Bytes{0xF4, 0x01, 0x90, 0x01, 0, 0, 0, 0, 0x01, 0x00, 0x82, 0x00, 0x02, 0x00, 0x01, 0x00}));
    // The header fills a whole record, so 273 - 16 = 257 bytes of zeros follow its fields.
    EXPECT_EQ(Bytes(header.begin() + 16, header.end()), Bytes(257, 0));
    // Furniture, then doors, then windows, each its fields at their offsets and zeros
    // behind the name.
    const struct {
        const PlanItem* item;
        std::size_t at;
    } records[] = {{&TheDesign.furniture[1], 273}, {&TheDesign.furniture[2], 546}, {&TheDesign.doors[1], 819},
                   {&TheDesign.windows[1], 1092}};
    for (const auto& r : records) {
        const Bytes rec(file.begin() + static_cast<long>(r.at), file.begin() + static_cast<long>(r.at) + 273);
        const PlanItem& p = *r.item;
        EXPECT_EQ(WordAt(rec, 0), p.WidthCm);
        EXPECT_EQ(WordAt(rec, 2), p.HeightCm);
        EXPECT_EQ(WordAt(rec, 4), p.OffsetXCm);
        EXPECT_EQ(WordAt(rec, 6), p.OffsetYCm);
        EXPECT_EQ(WordAt(rec, 8), p.WidthPx);
        EXPECT_EQ(WordAt(rec, 10), p.HeightPx);
        EXPECT_EQ(WordAt(rec, 12), p.Left);
        EXPECT_EQ(WordAt(rec, 14), p.Top);
        // The name is stored as a length byte at 16 and up to 255 bytes from 17 on, which leaves
        // offset 272 for the state. This must hold before the next lines use rec[16] to find where
        // the name ends.
        ASSERT_EQ(rec[16], p.Name.length);
        EXPECT_EQ(std::string(rec.begin() + 17, rec.begin() + 17 + rec[16]), p.Name.Str());
        // The unused part of the name must be zeros, so that nothing left in memory gets into the
        // file and equal designs give equal bytes.
        EXPECT_EQ(Bytes(rec.begin() + 17 + rec[16], rec.begin() + 272), Bytes(255u - rec[16], 0));
        EXPECT_EQ(rec[272], p.StateCode);
    }
    // Spot values the record layout fixes, independent of the encoder.
    EXPECT_EQ(file[273 + 16], 4);
    EXPECT_EQ(file[273 + 17], 'S');
    EXPECT_EQ(file[273 + 272], 12);
    EXPECT_EQ(WordAt(file, 819 + 12), 191);
    EXPECT_EQ(WordAt(file, 819 + 14), 59);
    EXPECT_EQ(file[819 + 272], 11);
    EXPECT_EQ(WordAt(file, 1092 + 12), 532);
    EXPECT_EQ(file[1092 + 272], 3);
}

TEST(SaveDesign, RoomWithoutItemsIsOneRecordAndLoadsBackEmpty) {
    TestDirectory dir;
    HeadlessSession session;
    MakeRoom(300, 300);
    SaveDesign("empty", false);
    ASSERT_EQ(ReadBytes("empty.rzv").size(), 273u);
    // Fills the lists before loading, so that the zero count at the end shows that the load
    // emptied them and not that they were empty already.
    BuildFixtureDesign();
    ASSERT_TRUE(LoadDesign("empty"));
    EXPECT_EQ(TheDesign.room.WidthCm, 300);
    EXPECT_EQ(TheDesign.room.Top, 26);
    EXPECT_EQ(TheDesign.furniture.count + TheDesign.doors.count + TheDesign.windows.count, 0);
}

TEST(DesignFile, SavingAndLoadingKeepsEveryFieldOfEveryItem) {
    TestDirectory dir;
    HeadlessSession session;
    MakeRoom(640, 350);
    std::string allBytes;
    // All byte values but zero, 255 in all: the longest name the length byte can describe, which
    // leaves no padding in its record. The zero byte is tried on its own as the name of the next
    // piece.
    for (int c = 1; c <= 255; ++c) allBytes.push_back(static_cast<char>(c));
    AddPiece(120, 90, 200, 80, 2, "Skříň"_cp);
    AddPiece(400, 300, 9, 300, 32, allBytes);
    // Extremes of the word and byte fields: the values must come back unchanged even though no
    // such piece fits in the room.
    AddPiece(65535, 0, 65535, 0, 255, std::string(1, '\0'));
    AddDoor(Half::TopLeft, 80, 30, 2);
    AddDoor(Half::LeftLower, 90, 10, 1);
    AddDoor(Half::BottomRight, 70, 100);
    AddWindow(Half::RightUpper, 120, 40);
    AddWindow(Half::TopRight, 150, 200);
    // A copy by value, needed because the reset and the load below overwrite TheDesign.
    const Design saved = TheDesign;
    SaveDesign("trip", false);
    // One header, three pieces, three doors and two windows make nine records.
    EXPECT_EQ(ReadBytes("trip.rzv").size(), 273u * 9);
    // Clears the model and makes a different room, so that whatever matches afterwards must have
    // come from the file.
    ResetModel();
    MakeRoom(100, 100);
    ASSERT_TRUE(LoadDesign("trip"));
    EXPECT_EQ(TheDesign.room.WidthCm, 640);
    EXPECT_EQ(TheDesign.room.HeightCm, 350);
    // Compared exactly, without a tolerance: the header stores no scale, so the loader has to
    // compute from the sizes the very number the editor had.
    EXPECT_EQ(TheDesign.room.ScaleFactor, saved.room.ScaleFactor);
    const std::pair<const ItemList*, const ItemList*> lists[] = {{&saved.furniture, &TheDesign.furniture},
                                                                 {&saved.doors, &TheDesign.doors},
                                                                 {&saved.windows, &TheDesign.windows}};
    for (auto [before, after] : lists) {
        ASSERT_EQ(after->count, before->count);
        for (int k = 1; k <= before->count; ++k) {
            const PlanItem &b = (*before)[k], &a = (*after)[k];
            ExpectItem(a, b.WidthCm, b.HeightCm, b.OffsetXCm, b.OffsetYCm, b.WidthPx, b.HeightPx, b.Left, b.Top,
                       b.Name.Str(), b.StateCode);
        }
    }
}

// Each file the loader must refuse, with the box it shows; the design stays as it was.
struct Refused {
    const char* name;
    // In CP852, the encoding ShowsBox compares, where each of these Czech letters is one byte.
    std::string text;
    Bytes bytes;          // the file's content
    bool directory = false;  // a directory stands under the name instead
    bool missing = false;    // nothing stands under the name
};

std::string Text(std::string_view cp852) { return std::string(cp852); }

std::vector<Refused> RefusedFiles() {
    const std::string unreadable(Text("Nelze číst ze vstupního souboru !"_cp));
    const std::string version(Text("Chybná verze souboru !"_cp));
    const std::string damaged(Text("Soubor s návrhem je poškozen."_cp));
    const Bytes piece = ItemBytes({100, 50, 0, 0, 0, 0, 200, 200, "a", 0});
    // One byte short of a record: a header that is cut must count as unreadable even though all
    // its fields are there.
    Bytes shortHeader = HeaderBytes(500, 400, 0, 0, 0);
    shortHeader.pop_back();
    // The message tells which check refused the file. The files with 31 items hold only a header,
    // yet are called damaged and not unreadable, so the counts are checked before any item is
    // read. The version is compared as a whole word, since 130 + 256 is refused, but a count by
    // its low byte: 0x01FF counts as 255, above the limit of 30. A side ratio of 101 is too much,
    // while 10000 × 5000 fails on size alone.
    return {
        {"Missing", Text("Soubor s návrhem nelze otevřít."_cp), {}, false, true},
        {"Empty", unreadable, {}},
        {"ShortHeader", unreadable, shortHeader},
        {"Version129", version, HeaderBytes(500, 400, 0, 0, 0, 129)},
        {"Version131", version, HeaderBytes(500, 400, 0, 0, 0, 131)},
        {"VersionInTheHighByte", version, HeaderBytes(500, 400, 0, 0, 0, 130 + 256)},
        {"FewerRecordsThanAnnounced", unreadable, Join({HeaderBytes(500, 400, 2, 0, 0), piece})},
        {"LastRecordCut", unreadable,
         Join({HeaderBytes(500, 400, 1, 1, 1), piece, piece, Bytes(piece.begin(), piece.end() - 1)})},
        {"ThirtyOnePieces", damaged, HeaderBytes(500, 400, 31, 0, 0)},
        {"ThirtyOneDoors", damaged, HeaderBytes(500, 400, 0, 31, 0)},
        {"ThirtyOneWindows", damaged, HeaderBytes(500, 400, 0, 0, 31)},
        {"CountLowByte255", damaged, HeaderBytes(500, 400, 0x01FF, 0, 0)},
        {"BothSizesZero", damaged, HeaderBytes(0, 0, 0, 0, 0)},
        {"OneSizeZero", damaged, HeaderBytes(0, 300, 0, 0, 0)},
        {"RatioAboveOneHundred", damaged, HeaderBytes(1, 101, 0, 0, 0)},
        {"SizeAbove9999", damaged, HeaderBytes(10000, 5000, 0, 0, 0)},
        {"LargestWords", damaged, HeaderBytes(65535, 65535, 0, 0, 0)},
        {"ADirectory", unreadable, {}, true},
    };
}

TEST(LoadDesign, RefusedFilesShowTheirMessageAndChangeNothing) {
    for (const Refused& c : RefusedFiles()) {
        SCOPED_TRACE(c.name);
        TestDirectory dir;
        // A missing file and a directory get different messages, so the missing case must leave
        // nothing under the name.
        if (c.directory) std::filesystem::create_directory("bad.rzv");
        else if (!c.missing) WriteBytes("bad.rzv", c.bytes);
        {
            // Enter closes the box after the picture is taken. Without it the load would never
            // return, and its result could not be checked.
            HeadlessSession session("wait 300\nsnap box\nkey enter", dir.Options());
            BuildFixtureDesign();
            TheDesign.room.DesignNamed = true;
            TheDesign.room.DesignFileName = "kept";
            const Bytes before = DesignFingerprint();
            // Starts as the opposite of the expected result, so a load that never returned cannot
            // pass for a refusal.
            bool loaded = true;
            EXPECT_FALSE(StillOpen([&] { loaded = LoadDesign("bad"); }));
            EXPECT_FALSE(loaded);
            EXPECT_EQ(DesignFingerprint(), before);
        }
        const Pixels shot = ReadShot(dir.Path() / "box.png");
        EXPECT_TRUE(ShowsBox(shot, "Chyba"_cp, c.text));
        // The comparison tells texts apart, even of the same length.
        const std::string other = Text(c.text.size() == 22 ? "Chybná verze souboru ?"_cp : "Chybná verze souboru !"_cp);
        EXPECT_FALSE(ShowsBox(shot, "Chyba"_cp, other));
    }
}

// What the loader takes although the editor would never write it.
TEST(LoadDesign, OnlyTheLowBytesOfTheCountsCountAndTheSizesAreOrdered) {
    TestDirectory dir;
    const Bytes piece = ItemBytes({100, 50, 0, 0, 0, 0, 200, 200, "a", 0});
    // The low bytes of these counts are 0, 1 and 30, all within the limit, so this header passes
    // and the load fails only when the records run out.
    WriteBytes("odd.rzv", Join({HeaderBytes(100, 1, 256, 256 + 1, 512 + 30), piece}));
    HeadlessSession session;
    // Thirty windows are announced but only one record is there.
    EXPECT_TRUE(StillOpen([] { LoadDesign("odd"); }));
    // A ratio of exactly 100 is still accepted, and the sizes are swapped so that the width is the
    // larger. The record of 0xFF bytes behind the last announced one is ignored.
    WriteBytes("odd.rzv", Join({HeaderBytes(1, 100, 256, 256 + 1, 512), piece, Bytes(273, 0xFF)}));
    ASSERT_TRUE(LoadDesign("odd"));
    EXPECT_EQ(TheDesign.furniture.count, 0);
    EXPECT_EQ(TheDesign.doors.count, 1);
    EXPECT_EQ(TheDesign.windows.count, 0);
    EXPECT_EQ(TheDesign.room.WidthCm, 100);
    EXPECT_EQ(TheDesign.room.HeightCm, 1);
    EXPECT_EQ(TheDesign.room.HeightPx, 4);
    EXPECT_EQ(TheDesign.doors[1].Left, 200);
}

TEST(SaveDesign, OverwriteQuestionDecidesWhetherAnExistingFileIsReplaced) {
    const struct {
        const char* name;
        bool ask;
        const char* answer;  // empty: no question may come
        bool replaced;
    } cases[] = {
        {"Ano", true, "key enter", true},
        {"AltA", true, "key alt+a", true},
        {"Ne", true, "key esc", false},
        {"ClickNe", true, "click left 458 264", false},
        {"WithoutAsking", false, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDirectory dir;
        // The old file is 283 bytes long and a new one 1365, so the size alone tells which of the
        // two is there.
        const Bytes old = Join({HeaderBytes(300, 300, 0, 0, 0), Bytes(10, 1)});
        WriteBytes("plan.rzv", old);
        bool saved = !c.replaced;
        {
            // Without an expected answer the script is empty, so a question would stay open and
            // fail the StillOpen check below.
            HeadlessSession session(*c.answer ? std::string("wait 300\nsnap box\n") + c.answer : "", dir.Options());
            BuildFixtureDesign();
            EXPECT_FALSE(StillOpen([&] { saved = SaveDesign("plan", c.ask); }));
        }
        EXPECT_EQ(saved, c.replaced);
        EXPECT_EQ(ReadBytes("plan.rzv").size(), c.replaced ? 273u * 5 : old.size());
        if (*c.answer) {
            EXPECT_TRUE(ShowsBox(ReadShot(dir.Path() / "box.png"), "Potvrzení"_cp,
                                 "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp, true));
        }
    }
}

TEST(SaveDesign, NewFileIsWrittenWithoutAQuestion) {
    TestDirectory dir;
    HeadlessSession session;
    BuildFixtureDesign();
    bool saved = false;
    EXPECT_FALSE(StillOpen([&] { saved = SaveDesign("fresh", true); }));
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadBytes("fresh.rzv").size(), 273u * 5);
}

TEST(SaveDesign, FileThatCannotBeCreatedIsReportedAndTheDesignKept) {
    TestDirectory dir;
    // A directory under the file's name makes the save fail whatever the user's permissions are.
    std::filesystem::create_directory("busy.rzv");
    bool saved = true;
    Bytes before;
    {
        HeadlessSession session("wait 300\nsnap box\nkey enter", dir.Options());
        BuildFixtureDesign();
        before = DesignFingerprint();
        EXPECT_FALSE(StillOpen([&] { saved = SaveDesign("busy", false); }));
        EXPECT_EQ(DesignFingerprint(), before);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(ShowsBox(ReadShot(dir.Path() / "box.png"), "Chyba"_cp, "Soubor nelze uložit."_cp));
}

// A pipe under the design file's name is refused at once, with the box of a file that
// cannot be read or saved, instead of waiting for the program at its other end.
TEST(DesignFile, PipesAreNeitherReadNorWritten) {
    TestDirectory dir;
    Bytes before;
    bool loaded = true, saved = true;
    {
        // One script serves both boxes in turn, so the load has to come before the save. Each box
        // gets a single Enter, which also means that no overwrite question may come before the
        // save's error, although the save is told to ask.
        HeadlessSession session("wait 300\nsnap load\nkey enter\nwait 300\nsnap save\nkey enter", dir.Options());
        BuildFixtureDesign();
        before = DesignFingerprint();
        {
            // The pipe offers a valid header, so the refusal is due to the pipe and not to what it
            // holds.
            PipePartner feeder("in.rzv", HeaderBytes(300, 200, 0, 0, 0));
            ASSERT_TRUE(feeder.Made());
            EXPECT_FALSE(StillOpen([&] { loaded = LoadDesign("in"); }));
        }
        {
            PipePartner drain("out.rzv", {});
            ASSERT_TRUE(drain.Made());
            EXPECT_FALSE(StillOpen([&] { saved = SaveDesign("out", true); }));
        }
        EXPECT_EQ(DesignFingerprint(), before);
    }
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(ShowsBox(ReadShot(dir.Path() / "load.png"), "Chyba"_cp, "Nelze číst ze vstupního souboru !"_cp));
    EXPECT_TRUE(ShowsBox(ReadShot(dir.Path() / "save.png"), "Chyba"_cp, "Soubor nelze uložit."_cp));
}

TEST(DesignFile, NamesThatWouldLeaveTheCurrentDirectoryAreNotUsed) {
    TestDirectory dir;
    std::filesystem::create_directory("sub");
    // The file is valid and its directory exists, so only the slash in the name can make the load
    // and the save below fail.
    WriteBytes("sub/inner.rzv", HeaderBytes(500, 400, 0, 0, 0));
    EXPECT_FALSE(PlainBaseName(""));
    EXPECT_FALSE(PlainBaseName("sub/inner"));
    // The explicit length keeps the zero byte inside the string; built from the literal alone, it
    // would end after "a" and be a plain name.
    EXPECT_FALSE(PlainBaseName(std::string("a\0b", 3)));
    EXPECT_TRUE(PlainBaseName("plan_2"));
    // One Enter for each of the two refusals, which both show a box.
    HeadlessSession session("wait 300\nkey enter\nwait 300\nkey enter");
    EXPECT_FALSE(LoadDesign("sub/inner"));
    EXPECT_FALSE(SaveDesign("sub/other", false));
    EXPECT_FALSE(std::filesystem::exists("sub/other.rzv"));
}

}  // namespace
}  // namespace zar

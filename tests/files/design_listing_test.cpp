// Names in the current directory: which design files the open dialog lists and in what
// order, and the names designs and pictures are read and written under when the disk
// holds them with their extension in capitals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "files/design_file.h"
#include "files/file_fixture.h"
#include "files/file_names.h"
#include "files/picture_file.h"

namespace zar {
namespace {

using test::TestDirectory;
using test::WriteBytes;

using Names = std::vector<std::string>;

// Fills fresh directories with file names and checks what the listing and naming functions make of
// them. The tests build on one another: what counts as a design's extension, which names are
// listed and in what order, and which spelling on disk a base name stands for. Names are relative
// to the current directory, which TestDirectory sets and EnterDesignDirectory changes. Several
// cases need a file system that keeps names differing only in case apart.
TEST(ListDesignFiles, EveryDesignWhateverTheCaseOfItsExtensionByNameIgnoringCase) {
    TestDirectory dir;
    for (const char* name : {"pokus2.rzv", "nvrh_3.rzv", "Nvrh_1.rzv", "PLAN.RZV", "Zed.Rzv", "alpha.rzv", "A.rzv",
                             ".hidden.rzv", "dup.rzv", "dup.RZV", "notes.txt", "plan.rzv.bak", ".rzv", ".RZV", "rzv"})
        WriteBytes(name, {});
    std::filesystem::create_directory("folder.rzv");
    // The two dup files give one entry, a directory with the extension is listed like a file, and
    // .hidden counts because something stands before its extension, unlike .rzv alone.
    EXPECT_EQ(ListDesignFiles(),
              (Names{".hidden", "A", "alpha", "dup", "folder", "Nvrh_1", "nvrh_3", "PLAN", "pokus2", "Zed"}));
}

TEST(ListDesignFiles, NamesThatDifferOnlyInCaseStandInByteOrder) {
    TestDirectory dir;
    for (const char* name : {"plan.rzv", "Plan.rzv", "PLAN.rzv", "pLan.RZV"}) WriteBytes(name, {});
    // Capitals have the smaller byte values, so PLAN comes before Plan, and pLan before plan.
    EXPECT_EQ(ListDesignFiles(), (Names{"PLAN", "Plan", "pLan", "plan"}));
}

// Twenty-six files made in an order of their own, half of them in capitals: the
// twenty listed are the first twenty by name, whatever order the directory gives.
TEST(ListDesignFiles, TheTwentyListedAreTheFirstTwentyByName) {
    TestDirectory dir;
    Names all;
    for (int i = 0; i < 26; ++i) {
        // 7 and 26 have no common factor, so k takes each value from 0 to 25 once. For i = 3, k is
        // 21, which gives the file VV.RZV.
        const int k = (i * 7) % 26;  // a to z, scrambled
        std::string base(static_cast<std::size_t>(k % 4 + 1), static_cast<char>((k % 2 ? 'A' : 'a') + k));
        WriteBytes(base + (k % 3 ? ".rzv" : ".RZV"), {});
        all.push_back(base);
    }
    // Comparing the first letters is enough, since no two names share one, even with case ignored.
    std::sort(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
        return std::tolower(static_cast<unsigned char>(a[0])) < std::tolower(static_cast<unsigned char>(b[0]));
    });
    // Keeps a to T. In plain byte order the thirteen capital names would come first and give a
    // different twenty.
    all.resize(MaxListedDesigns);
    EXPECT_EQ(ListDesignFiles(), all);
}

TEST(HasExtension, AnyCaseAfterAtLeastOneCharacter) {
    struct Case { const char* name; bool has; };
    for (const Case& c : {Case{"a.rzv", true}, {"PLAN.RZV", true}, {"x.rZv", true}, {".rzv", false},
                          {"rzv", false}, {"a.rzvx", false}, {"a_rzv", false}, {"", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HasExtension(c.name, DesignExtension), c.has);
    }
}

TEST(DesignFileName, TakesTheExtensionsCaseFromTheDiskWhereTheNameAsWrittenIsMissing) {
    struct Case {
        Names present;
        const char* base;
        const char* name;
    };
    const Case cases[] = {
        {{}, "plan", "plan.rzv"},
        {{"plan.rzv"}, "plan", "plan.rzv"},
        {{"PLAN.RZV"}, "PLAN", "PLAN.RZV"},
        {{"PLAN.RZV"}, "plan", "plan.rzv"},  // only the extension's case is matched
        {{"plan.RZV", "plan.rzv"}, "plan", "plan.rzv"},
        {{"plan.Rzv", "plan.RZV"}, "plan", "plan.RZV"},
        {{"plan.RZV.bak", "plan.RZ"}, "plan", "plan.rzv"},
    };
    // An exact match wins, then another case of the extension; with none on disk the name gets the
    // lower-case extension, as for a new file. Between plan.Rzv and plan.RZV the one in capitals
    // is taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.present) + " " + c.base);
        TestDirectory dir;
        for (const std::string& name : c.present) WriteBytes(name, {});
        EXPECT_EQ(DesignFileName(c.base), c.name);
    }
}

TEST(PictureFileName, AnOldPictureInCapitalsIsTheOneWrittenOver) {
    TestDirectory dir;
    EXPECT_EQ(PictureFileName("PLAN"), "PLAN.pcx");
    WriteBytes("PLAN.PCX", {});
    EXPECT_EQ(PictureFileName("PLAN"), "PLAN.PCX");
}

TEST(EnterDesignDirectory, MakesTheDesignsDirectoryCurrentAndGivesItsBaseName) {
    struct Case { const char* path; const char* dir; const char* base; };
    const Case cases[] = {
        {"plan.rzv", "", "plan"},          {"PLAN.RZV", "", "PLAN"},      {"plan", "", "plan"},
        {"sub/plan.rzv", "sub", "plan"},   {"sub/deep/x.Rzv", "sub/deep", "x"}, {"notes.txt", "", "notes.txt"},
        {"sub/", "sub", ""},
    };
    // No design file is created here, only the directories, so success does not depend on the file
    // being there. Only the design extension is cut off, which is why notes.txt stays whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new directory for each case, because the call before has moved the current one.
        TestDirectory dir;
        std::filesystem::create_directories("sub/deep");
        std::string base = "unchanged";
        EXPECT_TRUE(EnterDesignDirectory(c.path, base));
        EXPECT_EQ(base, c.base);
        // Asks whether both paths lead to the same directory, since an empty c.dir leaves a
        // trailing slash that a comparison of the text would trip over.
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), dir.Path() / c.dir));
    }
    TestDirectory dir;
    std::string base = "unchanged";
    // When the directory cannot be entered, neither the base name nor the current directory may
    // change.
    EXPECT_FALSE(EnterDesignDirectory("missing/plan.rzv", base));
    EXPECT_EQ(base, "unchanged");
    EXPECT_EQ(std::filesystem::current_path(), dir.Path());
}

}  // namespace
}  // namespace zar

// The files themselves: the same bytes for the same design, no time in them but the one
// a build asks for, nothing left behind when one cannot be written, and an SVG whose
// units are millimetres of the paper and whose texts are text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "files/design_file.h"
#include "files/file_error.h"
#include "files/write_faults.h"
#include "gfx/cp852.h"
#include "model/design.h"
#include "paper/paper_file.h"
#include "paper/paper_fixture.h"
#include "support/pdf_pages.h"
#include "support/disk.h"

namespace zar {
namespace {

using test::Bytes;

// The bytes are copied unchanged with no decoding, so UTF-8 literals in the tests can be searched
// for directly in a file's contents.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Writes the current design and hands back what reached the disk. The name is relative, so a
// TestDirectory must already be in place. The checks are EXPECTs because a function that returns a
// value cannot use ASSERT; after a failed write the caller still gets whatever ReadBytes finds.
Bytes Written(const std::string& name, PaperFormat format, const PaperOptions& options = {}) {
    const PaperOutcome outcome = WritePaperFile(name, format, options);
    EXPECT_TRUE(outcome.fits);
    EXPECT_EQ(outcome.error, FileError::None);
    return test::ReadBytes(name);
}

// SOURCE_DATE_EPOCH set or cleared for a test's lifetime.
class SourceDate {
public:
    explicit SourceDate(const char* value) {
        // The old value is copied before setenv runs, since changing the environment may
        // invalidate the pointer getenv returned. The comma makes both assignments hang on the one
        // condition.
        if (const char* old = std::getenv("SOURCE_DATE_EPOCH")) saved_ = old, had_ = true;
        if (value) setenv("SOURCE_DATE_EPOCH", value, 1);
        else unsetenv("SOURCE_DATE_EPOCH");
    }
    // Puts back the value found at construction, so a date set for one case does not leak into the
    // next one or into another test.
    ~SourceDate() {
        if (had_) setenv("SOURCE_DATE_EPOCH", saved_.c_str(), 1);
        else unsetenv("SOURCE_DATE_EPOCH");
    }

private:
    std::string saved_;
    // Kept apart from saved_ because a variable set to the empty string and one not set at all
    // both leave saved_ empty, yet are restored differently.
    bool had_ = false;
};

TEST(PaperFile, TheSameDesignGivesTheSameBytesWithinARunAndAcrossRuns) {
    test::TestDirectory dir;
    // Cleared for this process and, as children inherit the environment, for zar-render below too.
    // A date set outside the test would otherwise get into the PDFs.
    const SourceDate none(nullptr);
    test::MeasuredDesign();
    for (PaperFormat format : {PaperFormat::Pdf, PaperFormat::Svg}) {
        const char* name = format == PaperFormat::Pdf ? "plan.pdf" : "plan.svg";
        SCOPED_TRACE(name);
        const Bytes first = Written(name, format);
        // Other drawing in between moves on the counters cairo keeps for the process.
        Written("other.pdf", PaperFormat::Pdf, {Paper::A3, Orientation::Portrait, 25});
        // A scale of 0 leaves the choice to the writer, where the PDF above asks for 1:25.
        Written("other.svg", PaperFormat::Svg, {Paper::Letter, Orientation::Best, 0});
        // The second write replaces the first under the same name, so plan.pdf and plan.svg stay
        // on disk for the comparison with zar-render at the end.
        EXPECT_EQ(Written(name, format), first);
        ASSERT_FALSE(first.empty());
    }
    // zar-render, a process of its own, on the same design saved and read back.
    ASSERT_EQ(WriteDesignFile("obývák"), FileError::None);
    // Starts at a value that is not success, so an exit code that was never filled in fails the
    // check too.
    int code = -1;
    test::ToolOutput(std::string(ZAR_BINARY_DIR) + "/zar-render obývák.rzv again.pdf 2>&1", &code);
    ASSERT_EQ(code, 0);
    test::ToolOutput(std::string(ZAR_BINARY_DIR) + "/zar-render obývák.rzv again.svg 2>&1", &code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(test::ReadBytes("again.pdf"), test::ReadBytes("plan.pdf"));
    EXPECT_EQ(test::ReadBytes("again.svg"), test::ReadBytes("plan.svg"));
}

TEST(PaperFile, APdfHoldsNoTimeUnlessSourceDateEpochGivesOne) {
    test::TestDirectory dir;
    test::MeasuredDesign();
    {
        const SourceDate none(nullptr);
        const std::string pdf = Text(Written("plan.pdf", PaperFormat::Pdf));
        // Matches the keys CreationDate and ModDate alike. The pdfinfo check below covers a PDF
        // whose information is not readable as plain bytes.
        EXPECT_EQ(pdf.find("Date"), std::string::npos);
        const std::string info = test::ToolOutput("pdfinfo plan.pdf");
        // The title is the name MeasuredDesign gives the room by default. Finding it also proves
        // that pdfinfo ran and printed something, without which the missing date would mean
        // nothing.
        EXPECT_NE(info.find("Title:           obývák\n"), std::string::npos) << info;
        EXPECT_EQ(info.find("Date"), std::string::npos) << info;
    }
    struct Case { const char* epoch; const char* date; };
    // 1700000000 seconds are 19675 whole days and 80000 seconds, which is 22:13:20 on 14 November
    // 2023. Zero is a real time, the epoch itself, and must not be taken for no date. A word, a
    // negative number and an empty string give no date, and the file is still written.
    const Case cases[] = {
        {"1700000000", "CreationDate:    Tue Nov 14 22:13:20 2023 UTC"},
        {"0", "CreationDate:    Thu Jan  1 00:00:00 1970 UTC"},
        {"soon", nullptr},
        {"-5", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.epoch);
        // Lives for one pass of the loop, so the variable is restored before the next case sets
        // its own.
        const SourceDate epoch(c.epoch);
        Written("plan.pdf", PaperFormat::Pdf);
        // pdfinfo prints times in the local zone; TZ=UTC keeps the expected strings true on any
        // machine.
        const std::string info = test::ToolOutput("TZ=UTC pdfinfo plan.pdf");
        if (c.date) EXPECT_NE(info.find(c.date), std::string::npos) << info;
        else EXPECT_EQ(info.find("Date"), std::string::npos) << info;
    }
}

TEST(PaperFile, AFileThatCannotBeWrittenLeavesNothingAndAnOlderOneAsItWas) {
    test::TestDirectory dir;
    test::MeasuredDesign();
    test::WriteBytes("old.pdf", {'o', 'l', 'd'});
    // A directory holding the wanted name stops a file from taking it. The other case fails
    // earlier, as its folder does not exist.
    std::filesystem::create_directory("taken.svg");
    struct Case { const char* name; PaperFormat format; };
    for (const Case& c : {Case{"taken.svg", PaperFormat::Svg}, Case{"nowhere/plan.pdf", PaperFormat::Pdf}}) {
        SCOPED_TRACE(c.name);
        const PaperOutcome outcome = WritePaperFile(c.name, c.format, {});
        // Whether the plan fits and whether the file was written are separate answers: here the
        // plan fits and only the writing fails.
        EXPECT_TRUE(outcome.fits);
        EXPECT_NE(outcome.error, FileError::None);
    }
    // A plan that fits no scale is not drawn at all: the old file stays.
    const PaperOutcome tooSmall = WritePaperFile("old.pdf", PaperFormat::Pdf, {Paper::A4, Orientation::Best, 20});
    EXPECT_FALSE(tooSmall.fits);
    EXPECT_EQ(test::ReadBytes("old.pdf"), (Bytes{'o', 'l', 'd'}));
    // The directory still holds its name, no temporary file is left, and the missing folder was
    // not created.
    EXPECT_EQ(test::EntryNames(), (std::vector<std::string>{"old.pdf", "taken.svg"}));
}

// A write that fails says, as every other file's does, whether the old file was kept
// (a full disk) or lost (rewritten in place, for want of a temporary file); zar-render
// and Alt+P give their reasons from it.
TEST(PaperFile, AFailedWriteSaysWhetherTheOlderFileWasKept) {
    struct Case {
        const char* name;
        // When set, creating the temporary file is refused, and the writer falls back to rewriting
        // the old file in place.
        bool folderClosed;
        FileError error;
    };
    // The same full disk gives two answers. With a temporary file the old one is untouched and the
    // error is NoSpace; in place, the old contents are already being overwritten, hence
    // PartlyWritten.
    const Case cases[] = {{"DiskFull", false, FileError::NoSpace}, {"DiskFullInPlace", true, FileError::PartlyWritten}};
    const Bytes old{'o', 'l', 'd'};
    struct Output {
        const char* name;
        PaperFormat format;
    };
    for (const auto& [name, format] : {Output{"plan.pdf", PaperFormat::Pdf}, Output{"plan.svg", PaperFormat::Svg}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + name);
            // A new directory for each case, so a file left by one cannot be counted in the next.
            test::TestDirectory dir;
            test::MeasuredDesign();
            test::WriteBytes(name, old);
            // The failing calls go in only after the old file has been written, as they are shared
            // by the whole process and could hit that write too.
            FileWriteCalls.write = test::DiskFull;
            if (c.folderClosed) FileWriteCalls.create = test::CreateRefused;
            const PaperOutcome outcome = WritePaperFile(name, format, {});
            // Comes before the checks, so that a failing one cannot leave the replaced calls in
            // place.
            ResetFiles();
            EXPECT_TRUE(outcome.fits);
            EXPECT_EQ(outcome.error, c.error);
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
            EXPECT_EQ(names, std::vector<std::string>{name}) << "no temporary file left";
            // After a partial write in place nothing is promised about the contents, so they are
            // compared only when a temporary file was used.
            if (!c.folderClosed) {
                EXPECT_EQ(test::ReadBytes(name), old);
            }
        }
    }
}

TEST(PaperFile, TheSvgMeasuresInMillimetresOfThePaper) {
    test::TestDirectory dir;
    test::MeasuredDesign();
    struct Case { PaperOptions options; const char* size; };
    // The viewBox repeats the size in millimetres, which makes one SVG unit one millimetre. Letter
    // is 8.5 x 11 inches, so 215.9 x 279.4 mm, here turned on its side.
    const Case cases[] = {
        {{Paper::A4, Orientation::Portrait, 0}, R"(width="210mm" height="297mm" viewBox="0 0 210 297")"},
        {{Paper::A4, Orientation::Landscape, 0}, R"(width="297mm" height="210mm" viewBox="0 0 297 210")"},
        {{Paper::A3, Orientation::Portrait, 0}, R"(width="297mm" height="420mm" viewBox="0 0 297 420")"},
        {{Paper::Letter, Orientation::Landscape, 0}, R"(width="279.4mm" height="215.9mm" viewBox="0 0 279.4 215.9")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string svg = Text(Written("plan.svg", PaperFormat::Svg, c.options));
        EXPECT_NE(svg.find(std::string("<svg ") + "xmlns=\"http://www.w3.org/2000/svg\" "
                           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + c.size),
                  std::string::npos)
            << svg.substr(0, 300);
        int code = -1;
        test::ToolOutput("xmllint --noout plan.svg 2>&1", &code);
        EXPECT_EQ(code, 0) << "not well-formed XML";
    }
    // At 1:50 a metre is 20 mm of paper and so 20 of the SVG's units: the scale bar's
    // first metre, the one filled rectangle 1.5 mm high.
    const std::string svg = Text(Written("plan.svg", PaperFormat::Svg, {Paper::A4, Orientation::Portrait, 50}));
    // Groups 1 and 2 are the left and top, 3 and 4 the right and bottom. The back references make
    // each corner share a coordinate with the one before, so only upright closed rectangles in
    // opaque black match.
    const std::regex filled(R"re(fill:rgb\(0%,0%,0%\);fill-opacity:1;" d="M ([0-9.]+) ([0-9.]+) L ([0-9.]+) \2 L \3 ([0-9.]+) L \1 \4 Z)re");
    int bars = 0;
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), filled); m != std::sregex_iterator(); ++m) {
        // Bottom less top is the height; other black rectangles are passed over.
        if (std::abs(std::stod((*m)[4]) - std::stod((*m)[2]) - 1.5) > 1e-3) continue;
        ++bars;
        EXPECT_NEAR(std::stod((*m)[3]) - std::stod((*m)[1]), 20, 1e-3);
    }
    // Without this count the test would pass when no rectangle matched and the width above was
    // never checked.
    EXPECT_EQ(bars, 1);
}

TEST(PaperFile, TheSvgsTextsAreTextElementsInDejaVuSans) {
    test::TestDirectory dir;
    test::PaperRoom(300, 200, "a&b");
    // Pieces hold their names in CP852, so the literal is converted here, and the UTF-8 text
    // expected below shows that the writer converts it back. The name brings in the characters XML
    // must escape.
    test::PieceAt(20, 20, 150, 60, std::string("Skříň <\"velká\"> & spol."_cp));
    const std::string svg = Text(Written("plan.svg", PaperFormat::Svg));
    EXPECT_NE(svg.find("<g font-family=\"DejaVu Sans\""), std::string::npos);
    // No scale was asked for, so 1:20 is the writer's choice: the 300 x 200 cm room becomes 150 x
    // 100 mm on A4.
    for (const char* text : {">Skříň &lt;&quot;velká&quot;&gt; &amp; spol.</text>", ">a&amp;b</text>", ">300 cm</text>",
                             ">200 cm</text>", ">Měřítko 1:20, papír A4</text>", ">1</text>"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    // The length's value reads upward beside its line.
    EXPECT_TRUE(std::regex_search(svg, std::regex(R"re(transform="rotate\(-90 [0-9.]+ [0-9.]+\)">200 cm</text>)re")));
    int code = -1;
    test::ToolOutput("xmllint --noout plan.svg 2>&1", &code);
    EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace zar

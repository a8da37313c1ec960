// Designs a damaged or hostile file can hold, which the loader takes as stored: the
// page is still a whole, well-formed PDF and SVG, and nothing of them reaches into the
// margins or beyond the walls' band.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"
#include "model/design.h"
#include "paper/paper_file.h"
#include "paper/paper_fixture.h"
#include "support/cases.h"
#include "support/disk.h"
#include "support/pdf_pages.h"

namespace zar {
namespace {

struct Hostile {
    const char* name;
    void (*make)();
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

PlanItem& LastDoor() { return TheDesign.doors[TheDesign.doors.count]; }

// Doors 65,535 cm wide on every wall, open both ways, and their offsets as large.
void GiantDoors() {
    test::PaperRoom(300, 200);
    for (int k = 0; k < 30; ++k) {
        test::DoorOn(static_cast<uint8_t>(1 + k % 4), 0, 10, static_cast<uint8_t>(1 + (k / 4) % 2));
        PlanItem& door = LastDoor();
        door.WidthCm = door.HeightCm = 65535;
        if (k % 3 == 0) door.OffsetXCm = door.OffsetYCm = 65535;
    }
}

// Codes no door or window has: walls 0 and 5 to 9, swings beyond 2.
void StrangeCodes() {
    test::PaperRoom(300, 200);
    for (uint8_t code : {0, 5, 9, 31, 95, 255}) {
        test::DoorOn(WallTop, 50, 80, 1);
        LastDoor().StateCode = code;
        test::WindowOn(WallLeft, 50, 80);
        TheDesign.windows[TheDesign.windows.count].StateCode = code;
    }
}

// Names of every byte a file may hold, control bytes and XML's own characters among
// them, and the longest: 255 bytes.
void StrangeNames() {
    test::PaperRoom(400, 300, std::string("\x01\x7f<x>&\"", 7));
    std::string every;
    for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
    test::PieceAt(20, 20, 300, 100, every.substr(0, 128));
    test::PieceAt(20, 150, 300, 100, every.substr(128));
    for (int k = 0; k < 28; ++k) test::PieceAt(340, 20, 20, 20, std::string(255, 'W'));
}

// Pieces as large as a size can be, and one far off the room: not inside, so only in
// the legend.
void GiantPieces() {
    test::PaperRoom(300, 200);
    test::PieceAt(10, 10, 65535, 65535, "obr");
    const int off = test::PieceAt(10, 10, 50, 50, "pryč");
    TheDesign.furniture[off].Left = 65535;
    TheDesign.furniture[off].Top = 65535;
}

// The smallest rooms, one centimetre a side and one by a metre, with a door each way.
void TinyRoom() {
    test::PaperRoom(100, 1);
    test::DoorOn(WallTop, 0, 100, 1);
    test::DoorOn(WallLeft, 0, 1, 2);
    test::PieceAt(10, 0, 1, 1, "a");
}

void OneCentimetre() {
    test::PaperRoom(1, 1);
    test::DoorOn(WallRight, 0, 1, 2);
    test::WindowOn(WallBottom, 0, 1);
}

class HostileDesign : public testing::TestWithParam<Hostile> {};

TEST_P(HostileDesign, GivesAWholePageThatKeepsToItsPlace) {
    test::TestDirectory dir;
    GetParam().make();
    for (PaperFormat format : {PaperFormat::Pdf, PaperFormat::Svg}) {
        const char* name = format == PaperFormat::Pdf ? "plan.pdf" : "plan.svg";
        SCOPED_TRACE(name);
        const PaperOutcome outcome = WritePaperFile(name, format, {});
        ASSERT_TRUE(outcome.fits);
        ASSERT_EQ(outcome.error, FileError::None);
        int code = -1;
        test::ToolOutput(format == PaperFormat::Pdf ? "pdfinfo plan.pdf 2>&1" : "xmllint --noout plan.svg 2>&1", &code);
        EXPECT_EQ(code, 0);
    }
    const test::Raster page = test::Rasterise("plan.pdf", 127);
    ASSERT_GT(page.width, 0);
    // Nothing in the 10 mm margins; a pixel's worth of smoothing at their inner edge.
    EXPECT_EQ(test::InkWithinEdges(page, 10 * 5 - 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, HostileDesign,
                         testing::Values(Hostile{"GiantDoors", GiantDoors}, Hostile{"StrangeCodes", StrangeCodes},
                                         Hostile{"StrangeNames", StrangeNames}, Hostile{"GiantPieces", GiantPieces},
                                         Hostile{"TinyRoom", TinyRoom}, Hostile{"OneCentimetre", OneCentimetre}),
                         test::CaseName());

// What a viewer finds of names no keyboard types: code page 852 as UTF-8, control bytes
// as "?", and a name too long for the legend cut with an ellipsis.
TEST(HostileNames, ComeOutAsTextAViewerCanRead) {
    test::TestDirectory dir;
    StrangeNames();
    ASSERT_EQ(WritePaperFile("plan.pdf", PaperFormat::Pdf, {}).error, FileError::None);
    const std::string text = test::PdfText("plan.pdf");
    EXPECT_NE(text.find("?" "?<x>&\""), std::string::npos) << "the title";
    EXPECT_NE(text.find("ÇüéâäůćçłëŐőîŹÄĆ"), std::string::npos) << "the bytes 128 to 143";
    EXPECT_NE(text.find("WWWW…"), std::string::npos);
    EXPECT_EQ(text.find(std::string(255, 'W')), std::string::npos);
}

}  // namespace
}  // namespace zar

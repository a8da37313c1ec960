// Which scale and which way the sheet lies: the largest scale at which the plan, its
// dimensions, the legend and the foot all fit, portrait or landscape, whichever allows
// more; checked on the written page, whose margins must stay white.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"
#include "paper/paper_file.h"
#include "paper/paper_fixture.h"
#include "support/pdf_pages.h"
#include "support/cases.h"
#include "support/disk.h"

namespace zar {
namespace {

struct Room {
    const char* name;
    uint16_t widthCm, heightCm;
    int pieces;  // each 60 x 40 cm, in a row along the top wall
    PaperOptions options;
    int scale;  // the one expected; 0 for none
    bool landscape;
};

void PrintTo(const Room& r, std::ostream* os) { *os << r.name; }

void Furnished(const Room& r) {
    test::PaperRoom(r.widthCm, r.heightCm);
    for (int k = 0; k < r.pieces; ++k)
        test::PieceAt(static_cast<uint16_t>(10 + (k % 10) * 70), static_cast<uint16_t>(10 + (k / 10) * 50), 60, 40,
                      std::string("Šuplík"_cp));
}

constexpr PaperOptions A4{}, A3{Paper::A3, Orientation::Best, 0}, Letter{Paper::Letter, Orientation::Best, 0};

class DefaultScale : public testing::TestWithParam<Room> {};

TEST_P(DefaultScale, IsTheLargestThatFitsAndEverythingStaysInsideTheMargins) {
    const Room& r = GetParam();
    test::TestDirectory dir;
    Furnished(r);
    const PaperOutcome outcome = WritePaperFile("plan.pdf", PaperFormat::Pdf, r.options);
    ASSERT_TRUE(outcome.fits);
    ASSERT_EQ(outcome.error, FileError::None);
    EXPECT_EQ(outcome.scale, r.scale);
    EXPECT_NE(test::PdfText("plan.pdf").find("Měřítko 1:" + std::to_string(r.scale)), std::string::npos);

    const PaperSize size = SizeOf(r.options.paper);
    const test::Raster page = test::Rasterise("plan.pdf", 127);  // 50 pixels a centimetre
    ASSERT_GT(page.width, 0);
    const double across = r.landscape ? size.heightMm : size.widthMm, down = r.landscape ? size.widthMm : size.heightMm;
    EXPECT_NEAR(page.width, across * 5, 1);
    EXPECT_NEAR(page.height, down * 5, 1);
    // Nothing in the 10 mm margins; a pixel's worth of smoothing at their inner edge.
    EXPECT_EQ(test::InkWithinEdges(page, 10 * 5 - 1), 0);

    // Unless a scale was asked for, one step larger does not fit.
    for (std::size_t i = 1; i < PaperScales.size() && r.options.scale == 0; ++i) {
        if (PaperScales[i] != r.scale) continue;
        PaperOptions larger = r.options;
        larger.scale = PaperScales[i - 1];
        EXPECT_FALSE(WritePaperFile("larger.pdf", PaperFormat::Pdf, larger).fits) << "1:" << larger.scale;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, DefaultScale,
    testing::Values(
        // Fits both ways at 1:20; lies as the room does, its longer side across.
        Room{"Small", 300, 250, 3, A4, 20, true},
        Room{"TheMeasuredOne", 450, 380, 5, A4, 50, true},
        // 1:50 only across the sheet; standing up it would be 1:100.
        Room{"LongAndNarrow", 1200, 150, 4, A4, 50, true},
        // Square: 1:50 fits only standing up.
        Room{"Square", 850, 850, 0, A4, 50, false},
        Room{"SquareAskedToLie", 850, 850, 0, {Paper::A4, Orientation::Landscape, 0}, 100, true},
        Room{"TheLargestOnA4", 5000, 1000, 2, A4, 200, true},
        // Thirty pieces need the legend beside the plan, in one column.
        Room{"ThirtyPieces", 900, 600, 30, A4, 50, true},
        Room{"OnA3", 450, 380, 5, A3, 20, true},
        Room{"OnLetter", 300, 250, 3, Letter, 20, true},
        Room{"OnLetterStandingUp", 300, 250, 3, {Paper::Letter, Orientation::Portrait, 0}, 20, false},
        Room{"AScaleAsked", 300, 250, 3, {Paper::A4, Orientation::Best, 100}, 100, true}),
    test::CaseName());

struct Refused {
    const char* name;
    uint16_t widthCm, heightCm;
    PaperOptions options;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class NoScale : public testing::TestWithParam<Refused> {};

// A room too large for the sheet at 1:200 is refused, not split over pages: nothing is
// written.
TEST_P(NoScale, LeavesNoFile) {
    const Refused& r = GetParam();
    test::TestDirectory dir;
    test::PaperRoom(r.widthCm, r.heightCm);
    for (PaperFormat format : {PaperFormat::Pdf, PaperFormat::Svg}) {
        const PaperOutcome outcome = WritePaperFile("plan.out", format, r.options);
        EXPECT_FALSE(outcome.fits);
        EXPECT_FALSE(std::filesystem::exists("plan.out"));
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, NoScale,
                         testing::Values(Refused{"TheLargestOfAll", 9999, 9999, A4},
                                         Refused{"TheLargestOfAllOnA3", 9999, 9999, A3},
                                         Refused{"ALongHallOnA3", 9999, 100, A3},
                                         Refused{"TooLargeForItsScale", 450, 380, {Paper::A4, Orientation::Best, 20}},
                                         Refused{"TooLargeStandingUp", 5000, 1000,
                                                 {Paper::A4, Orientation::Portrait, 0}}),
                         test::CaseName());

}  // namespace
}  // namespace zar

// One reviewed page for each paper: the measured design as the paper shows it, kept as
// a reference picture at 60 dots an inch. A page that no longer looks like it fails.
#include <gtest/gtest.h>

#include <string>

#include "paper/paper_file.h"
#include "paper/paper_fixture.h"
#include "support/disk.h"
#include "support/pdf_pages.h"
#include "support/reference_image.h"

namespace zar {
namespace {

class PaperPicture : public testing::TestWithParam<Paper> {};

TEST_P(PaperPicture, TheMeasuredDesignLooksAsReviewed) {
    const std::string name(SizeOf(GetParam()).name);
    test::TestDirectory dir;
    test::MeasuredDesign();
    const PaperOutcome outcome = WritePaperFile("plan.pdf", PaperFormat::Pdf, {GetParam(), Orientation::Best, 0});
    ASSERT_EQ(outcome.error, FileError::None);
    int code = -1;
    test::ToolOutput("pdftoppm -r 60 -gray -png -singlefile plan.pdf " + name, &code);
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(test::MatchesPageReference("paper/" + name, name + ".png", 48));
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperPicture, testing::Values(Paper::A4, Paper::A3, Paper::Letter),
                         [](const testing::TestParamInfo<Paper>& info) { return std::string(SizeOf(info.param).name); });

}  // namespace
}  // namespace zar

// One reviewed page for each paper: the measured design as the paper shows it, kept as
// a picture at 60 dots an inch beside this test. A page that no longer looks like its
// picture fails; when the change is meant, look at the new page and copy it over.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "paper/paper_file.h"
#include "paper/paper_fixture.h"
#include "support/disk.h"
#include "support/pdf_pages.h"

namespace zar {
namespace {

struct Grey {
    unsigned width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

bool ReadGrey(const std::filesystem::path& file, Grey& grey) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_GRAY;
    grey.width = image.width;
    grey.height = image.height;
    grey.pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, grey.pixels.data(), 0, nullptr) != 0;
}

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
    const std::filesystem::path reviewed = std::filesystem::path(ZAR_SOURCE_DIR) / "tests/paper/pictures" / (name + ".png");
    const std::string update = "; if the change is meant, look at " + (dir.Path() / (name + ".png")).string() +
                               " and copy it to " + reviewed.string();
    Grey now, kept;
    ASSERT_TRUE(ReadGrey(name + ".png", now));
    ASSERT_TRUE(ReadGrey(reviewed, kept)) << "no reviewed picture" << update;
    ASSERT_EQ(now.width, kept.width) << update;
    ASSERT_EQ(now.height, kept.height) << update;
    // Smoothing may differ by a shade between builds of the same libraries; a line
    // moved or missing differs by far more.
    long differing = 0;
    for (std::size_t i = 0; i < now.pixels.size(); ++i) differing += std::abs(now.pixels[i] - kept.pixels[i]) > 48;
    EXPECT_EQ(differing, 0) << update;
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperPicture, testing::Values(Paper::A4, Paper::A3, Paper::Letter),
                         [](const testing::TestParamInfo<Paper>& info) { return std::string(SizeOf(info.param).name); });

}  // namespace
}  // namespace zar

#include <gtest/gtest.h>

#include <array>

#include "editor/file_commands.h"
#include "files/picture_file.h"
#include "files/picture_fixture.h"
#include "files/pipe_partner.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "render/print_view.h"
#include "script/headless_session.h"

namespace zar {
namespace {

using namespace test;

constexpr std::size_t LineBytes = 160;  // 80 packed bytes, each as a run of one
constexpr std::size_t WholeFile = 128 + 480 * LineBytes;

// Writes the current screen as the design's picture, x.pcx unless named otherwise, in
// the test's own directory, and reads it back: it is the one file there.
Bytes ExportScreen(const std::string& baseName = "x") {
    auto dir = FreshTestDir();
    InDirectory in(dir);
    TheDesign.room.DesignFileName = baseName;
    std::string written;
    EXPECT_TRUE(WritePicture(written));
    EXPECT_EQ(written, baseName + ".pcx");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1);
    return ReadBytes(dir / written);
}

// Paints one packed byte of a line: a set bit is Black, a clear one any other colour.
void PaintByte(long y, long index, uint8_t value) {
    for (long b = 0; b < 8; ++b) {
        long x = index * 8 + b;
        PutPixel(x, y, (value & (0x80 >> b)) ? Black : static_cast<int>(1 + (x + y) % 15));
    }
}

struct HeaderField {
    std::size_t offset;
    int width;  // 1 byte or 2 (a little-endian word)
    unsigned value;
};

TEST(PictureHeader, EveryFieldHoldsItsValue) {
    HeadlessSession session;
    Bytes file = ExportScreen();
    ASSERT_EQ(file.size(), WholeFile);
    const HeaderField fields[] = {
        {0, 1, 10}, {1, 1, 5},  {2, 1, 1},   {3, 1, 1},  {4, 2, 0},  {6, 2, 0},   {8, 2, 639},  {10, 2, 479},
        {12, 2, 72}, {14, 2, 72}, {64, 1, 0}, {65, 1, 1}, {66, 2, 80}, {68, 2, 1}, {70, 2, 639}, {72, 2, 479},
    };
    for (const HeaderField& f : fields)
        EXPECT_EQ(f.width == 1 ? file[f.offset] : WordAt(file, f.offset), f.value) << "offset " << f.offset;
    // Bytes 8 and 70 as bytes: 639 = 0x27F, least significant first.
    EXPECT_EQ(file[8], 0x7F);
    EXPECT_EQ(file[9], 0x02);
    for (std::size_t i = 16; i < 64; ++i) EXPECT_EQ(file[i], 0) << "palette byte " << i;
    for (std::size_t i = 74; i < 128; ++i) EXPECT_EQ(file[i], 0) << "filler byte " << i;
}

// A known picture: lines of 80, 63 and 64 equal bytes, bytes that look like run counts,
// and a colourful line in which only black counts.
TEST(PictureData, EveryPackedByteIsARunOfOneWhateverItsNeighbours) {
    HeadlessSession session;
    std::vector<std::array<uint8_t, 80>> packed(480);
    auto line = [&](long y, long index, uint8_t value) {
        packed[static_cast<std::size_t>(y)][static_cast<std::size_t>(index)] = value;
        PaintByte(y, index, value);
    };
    for (long y = 0; y < 480; ++y)
        for (long i = 0; i < 80; ++i) line(y, i, 0);
    for (long i = 0; i < 80; ++i) line(0, i, 0xFF);       // a run of 80
    for (long i = 0; i < 63; ++i) line(1, i, 0xFF);       // 63
    for (long i = 0; i < 64; ++i) line(2, i, 0xC1);       // 64 bytes that read as counts
    const uint8_t counts[] = {0xC0, 0xC1, 0xFE, 0x3F, 0x80, 0x01, 0xBF, 0xFF, 0x00, 0xC0};
    for (long i = 0; i < 10; ++i) line(3, i, counts[i]);  // runs of 1
    for (long i = 0; i < 80; ++i) line(479, i, static_cast<uint8_t>(i * 37));

    Bytes file = ExportScreen();
    ASSERT_EQ(file.size(), WholeFile);
    Bytes expected;
    for (const auto& row : packed)
        for (uint8_t b : row) {
            expected.push_back(0xC1);
            expected.push_back(b);
        }
    ASSERT_EQ(Bytes(file.begin() + 128, file.end()), expected);

    // Spot checks of the line layout: line y starts at 128 + 160 y.
    EXPECT_EQ(file[128 + LineBytes + 2 * 62 + 1], 0xFF);  // the 63rd byte of line 1
    EXPECT_EQ(file[128 + LineBytes + 2 * 63 + 1], 0x00);
    EXPECT_EQ(file[128 + 2 * LineBytes + 2 * 63], 0xC1);
    EXPECT_EQ(file[128 + 2 * LineBytes + 2 * 63 + 1], 0xC1);
    EXPECT_EQ(file[128 + 3 * LineBytes + 1], 0xC0);
}

TEST(PictureData, BlackScreenAlternates193And255AndAWhiteCornerMakesTheFirstByte127) {
    HeadlessSession session;
    Paint(Black);
    Bytes black = ExportScreen();
    ASSERT_EQ(black.size(), WholeFile);
    for (std::size_t i = 128; i < black.size(); i += 2) {
        ASSERT_EQ(black[i], 193) << i;
        ASSERT_EQ(black[i + 1], 255) << i;
    }
    PutPixel(0, 0, White);
    Bytes corner = ExportScreen();
    EXPECT_EQ(corner[129], 127);
    EXPECT_EQ(corner[131], 255);
    EXPECT_EQ(Bytes(corner.begin() + 132, corner.end()), Bytes(black.begin() + 132, black.end()));
}

// Any non-black colour is a clear bit; the masks run from 128 at the left to 1.
TEST(PictureData, EachBitIsOnePixelLeftmostFirst) {
    HeadlessSession session;
    Paint(White);
    for (long b = 0; b < 8; ++b) PutPixel(8 + b, 10 + b, Black);  // byte 1 of lines 10 to 17
    for (int c = 1; c < 16; ++c) PutPixel(16 + c % 8, 20, c);
    Bytes file = ExportScreen();
    for (long b = 0; b < 8; ++b) {
        std::size_t line = 128 + LineBytes * static_cast<std::size_t>(10 + b);
        EXPECT_EQ(file[line + 3], 0x80 >> b) << "line " << 10 + b;
        EXPECT_EQ(file[line + 1], 0);
    }
    EXPECT_EQ(file[128 + LineBytes * 20 + 5], 0);
}

// With a screen width that is not a multiple of 8 the incomplete last byte is dropped,
// while the bytes-per-line field stays 80.
TEST(PictureData, IncompleteLastByteOfALineIsNotWritten) {
    HeadlessSession session;
    SetScreenExtents(637, 479);
    Paint(Black);
    Bytes file = ExportScreen();
    EXPECT_EQ(file.size(), 128u + 480u * 79u * 2u);
    EXPECT_EQ(WordAt(file, 8), 637u);
    EXPECT_EQ(WordAt(file, 70), 637u);
    EXPECT_EQ(WordAt(file, 66), 80u);
}

TEST(PictureData, DecodesBackToThePrintViewPixelByPixel) {
    HeadlessSession session;
    FurnishedRoom();
    DrawPrintView();
    Pixels view = CopyScreen();
    Bytes file = ExportScreen();
    DecodedPcx pcx;
    ASSERT_TRUE(DecodePcx(file, pcx));
    EXPECT_EQ(pcx.width, 640u);
    EXPECT_EQ(pcx.height, 480u);
    EXPECT_EQ(PictureMismatches(pcx, view), 0);
    // The plan is really in it: walls, pieces and caption are clear bits.
    int clear = 0;
    for (const auto& row : pcx.set)
        for (bool bit : row) clear += !bit;
    EXPECT_GT(clear, 5000);
    EXPECT_FALSE(pcx.set[69][106]);  // the inner wall's corner
}

TEST(PictureFile, NamedAfterTheDesignInTheCurrentDirectory) {
    HeadlessSession session;
    EXPECT_EQ(ExportScreen("plan").size(), WholeFile);
}

// A pipe under the picture's name is not written into: the box, and no picture.
TEST(PictureFile, PipeUnderItsNameIsNotWritten) {
    HeadlessSession session("wait 300\nkey enter");
    auto dir = FreshTestDir();
    InDirectory in(dir);
    TheDesign.room.DesignFileName = "x";
    bool written = true;
    std::string name;
    {
        PipePartner drain("x.pcx", {});
        ASSERT_TRUE(drain.Made());
        written = WritePicture(name);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(name, "");
}

}  // namespace
}  // namespace zar

// The icon as SVG, for the page's manifest: read back square by square, it is the icon's
// art pixel for pixel, colours and transparency alike.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "render/desktop_icon.h"

namespace zar {
namespace {

// The RGBA pixels the SVG's rectangles paint on 16 x 16 transparent ones.
std::vector<uint8_t> Painted(const std::string& svg) {
    std::vector<uint8_t> rgba(16 * 16 * 4);
    const std::regex rect(R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"/>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator(); ++it) {
        const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]), w = std::stoi((*it)[3]);
        const unsigned long colour = std::stoul((*it)[4], nullptr, 16);
        EXPECT_LE(x + w, 16);
        EXPECT_LT(y, 16);
        for (int i = x; i < x + w && i < 16 && y < 16; ++i) {
            uint8_t* px = &rgba[static_cast<std::size_t>((y * 16 + i) * 4)];
            px[0] = static_cast<uint8_t>(colour >> 16);
            px[1] = static_cast<uint8_t>(colour >> 8);
            px[2] = static_cast<uint8_t>(colour);
            px[3] = 255;
        }
    }
    return rgba;
}

TEST(IconSvg, PaintsTheIconsArtPixelForPixel) {
    for (int icon : {int{DesktopIcon}, int{IconMenu}, int{IconHelp}}) {
        const std::string svg = IconSvg(IconTable[icon]);
        EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"", 0), 0u);
        EXPECT_NE(svg.find("</svg>"), std::string::npos);
        EXPECT_EQ(Painted(svg), IconRgba(IconTable[icon], 16)) << icon;
    }
}

}  // namespace
}  // namespace zar

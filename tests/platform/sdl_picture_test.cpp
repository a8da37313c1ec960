// The presented picture scaled into the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/framebuffer.h"
#include "platform/sdl/sdl_picture.h"

namespace zar {
namespace {

// Scales areas of a picture whose every pixel holds its own index, so each window pixel tells
// which picture pixel it came from. The guard is far above the largest index, 640 * 480 - 1 =
// 307199, and cannot pass for a copied pixel.
constexpr uint32_t Guard = 0x12345678u;  // what lies outside the area written

TEST(SdlScaleArea, WritesExactlyTheAreasWindowPixelsByNearestNeighbour) {
    std::vector<uint32_t> picture(ScreenWidth * ScreenHeight);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint32_t>(i);
    struct Case { int w, h; ScreenArea area; };
    // Scales of 2.5, 3, a shrunken picture and 1 to 1. Areas end before their right and bottom, so
    // 640, 480 closes the whole screen.
    const Case cases[] = {
        {1600, 1200, {10, 20, 15, 30}}, {1600, 1200, {0, 0, 640, 480}}, {1920, 1440, {600, 400, 640, 480}},
        {320, 480, {0, 0, 640, 480}},   {640, 480, {3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ScreenPlacement p = PlaceScreen(c.w, c.h);
        // Three spare columns a row show up a write past the row's end or a pitch mistaken for the
        // width.
        const int targetPitch = c.w + 3;
        std::vector<uint32_t> target(static_cast<std::size_t>(targetPitch) * c.h, Guard);
        WindowRect r = ScaleArea(picture.data(), ScreenWidth, c.area, p, target.data(), targetPitch);
        WindowRect want = DestinationOf(p, c.area);
        EXPECT_EQ(r.x, want.x);
        EXPECT_EQ(r.y, want.y);
        EXPECT_EQ(r.w, want.w);
        EXPECT_EQ(r.h, want.h);
        for (int wy = 0; wy < c.h; ++wy)
            for (int wx = 0; wx < targetPitch; ++wx) {
                uint32_t got = target[static_cast<std::size_t>(wy) * targetPitch + wx];
                bool inRect = wx >= r.x && wx < r.x + r.w && wy >= r.y && wy < r.y + r.h;
                if (!inRect) {
                    ASSERT_EQ(got, Guard) << wx << "," << wy;
                    continue;
                }
                // Maps the window pixel back: screen point 12, 25 must show 25 * 640 + 12 = 16012.
                ScreenPoint s = WindowToScreen(p, wx, wy);
                ASSERT_EQ(got, static_cast<uint32_t>(s.y * ScreenWidth + s.x)) << wx << "," << wy;
            }
    }
}

}  // namespace
}  // namespace zar

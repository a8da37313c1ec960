/*
 * Shrinks the screen by a vote in each block of pixels. The background colour is found once for
 * the whole screen and then left out of each block's vote.
 */
#include "batch/scaled_screen.h"

#include <algorithm>
#include <array>

namespace zar {
namespace {

using Counts = std::array<int, 16>;

uint8_t Background(const Framebuffer& screen) {
    Counts counts = {};
    for (const auto& row : screen.pixels)
        for (uint8_t colour : row) ++counts[colour & 15];
    return static_cast<uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// The screen columns (or rows) under result pixel i of n, of the screen's `length`.
std::pair<int, int> Span(int i, int n, int length) { return {i * length / n, (i + 1) * length / n}; }

}  // namespace

ScaledScreen ScaleScreen(const Framebuffer& screen, int longer) {
    ScaledScreen scaled;
    scaled.width = std::clamp(longer, 1, ScreenWidth);
    // Adding half the screen's width rounds to the nearest row, and at least one row is kept.
    scaled.height = std::max((scaled.width * ScreenHeight + ScreenWidth / 2) / ScreenWidth, 1);
    scaled.pixels.resize(static_cast<std::size_t>(scaled.width) * static_cast<std::size_t>(scaled.height));
    const uint8_t background = Background(screen);
    for (int y = 0; y < scaled.height; ++y) {
        // Neighbouring spans share their bounds, so no pixel is skipped or counted twice. At 300
        // of 640 columns, result column 0 covers 0 and 1, and column 7 covers 14 to 16.
        const auto [top, bottom] = Span(y, scaled.height, ScreenHeight);
        for (int x = 0; x < scaled.width; ++x) {
            const auto [left, right] = Span(x, scaled.width, ScreenWidth);
            Counts counts = {};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx) ++counts[screen.pixels[sy][sx] & 15];
            // Three background pixels and one white give white. On a tie the lowest colour number
            // wins.
            counts[background] = 0;
            const auto most = std::max_element(counts.begin(), counts.end());
            scaled.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(scaled.width) +
                          static_cast<std::size_t>(x)] =
                *most > 0 ? static_cast<uint8_t>(most - counts.begin()) : background;
        }
    }
    return scaled;
}

}  // namespace zar

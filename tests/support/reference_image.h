#pragma once
// Pictures of the screen that a person has looked at and kept in the tree, and the tests
// that draw them again: each must come out pixel for pixel as kept. A mismatch writes the
// screen as NAME-ACTUAL.png beside the reference, to put the two side by side.
//
// A change of look made on purpose renews them: ZAR_RENEW_REFERENCES=1 ctest --test-dir
// build writes every reference that differs; look at each before committing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gfx/framebuffer.h"

namespace zar::test {

// `name` is "LAYER/PICTURE": the reference is tests/LAYER/references/PICTURE.png.
testing::AssertionResult MatchesReference(const std::string& name, const Framebuffer& screen = Screen());

// The same for a grey picture of a page, as a PNG file: of the kept one's size, and no
// pixel more than `shadeTolerance` shades off it, since smoothing may differ by a shade
// between builds of the same libraries where a line moved or missing differs by far more.
testing::AssertionResult MatchesPageReference(const std::string& name, const std::filesystem::path& png,
                                              int shadeTolerance);

}  // namespace zar::test

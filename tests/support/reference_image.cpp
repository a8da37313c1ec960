#include "support/reference_image.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/headless/snapshot.h"
#include "script/snapshot_file.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;

fs::path ReferencePath(const std::string& name) {
    const fs::path relative(name);
    return fs::path(ZAR_SOURCE_DIR) / "tests" / relative.parent_path() / "references" /
           (relative.filename().string() + ".png");
}

bool Renewing() {
    const char* renew = std::getenv("ZAR_RENEW_REFERENCES");
    return renew && std::strcmp(renew, "1") == 0;
}

}  // namespace

testing::AssertionResult MatchesReference(const std::string& name, const Framebuffer& screen) {
    const fs::path reference = ReferencePath(name);
    const fs::path actual = reference.parent_path() / (reference.stem().string() + "-ACTUAL.png");
    auto kept = std::make_unique<Framebuffer>();
    const bool found = ReadSnapshot(reference.string(), *kept);
    long differing = 0, firstX = -1, firstY = -1;
    for (long y = 0; found && y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x)
            if (screen.pixels[y][x] != kept->pixels[y][x] && differing++ == 0) firstX = x, firstY = y;
    std::error_code ignored;
    if (found && differing == 0) {
        fs::remove(actual, ignored);
        return testing::AssertionSuccess();
    }
    fs::create_directories(reference.parent_path(), ignored);
    if (Renewing()) {
        if (!WriteSnapshot(reference.string(), screen))
            return testing::AssertionFailure() << "could not write " << reference;
        fs::remove(actual, ignored);
        return testing::AssertionSuccess() << "renewed " << reference;
    }
    if (!WriteSnapshot(actual.string(), screen)) return testing::AssertionFailure() << "could not write " << actual;
    if (!found)
        return testing::AssertionFailure() << "no reference " << reference << "; the screen is in " << actual
                                           << " (ZAR_RENEW_REFERENCES=1 keeps it)";
    return testing::AssertionFailure() << differing << " pixels differ from " << reference << ", the first at ("
                                       << firstX << ", " << firstY << "): colour "
                                       << int{screen.pixels[firstY][firstX]} << ", kept "
                                       << int{kept->pixels[firstY][firstX]} << "; the screen is in " << actual;
}

}  // namespace zar::test

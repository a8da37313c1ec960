/*
 * Compares a screen or a grey page with the PNG kept for it and settles what happens to the files
 * afterwards. Both entry points find the reference by name, count the differing pixels and hand
 * the outcome to Settle with a function that writes the new picture. Settle alone decides between
 * passing, renewing the reference and leaving an -ACTUAL picture beside it. A missing reference
 * goes the same way as a mismatch, so a first run leaves a picture to look at.
 */
#include "support/reference_image.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/headless/snapshot.h"
#include "script/snapshot_file.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;

// "ui/message-box" becomes tests/ui/references/message-box.png under the source directory. The
// ending is appended, not replaced, so a dot within the name stays.
fs::path ReferencePath(const std::string& name) {
    const fs::path relative(name);
    return fs::path(ZAR_SOURCE_DIR) / "tests" / relative.parent_path() / "references" /
           (relative.filename().string() + ".png");
}

bool Renewing() {
    const char* renew = std::getenv("ZAR_RENEW_REFERENCES");
    return renew && std::strcmp(renew, "1") == 0;
}

// What follows the comparison with a reference: a match removes an -ACTUAL picture left
// from before; on a mismatch `write(path)` puts the new picture in the reference's place
// when renewing, else beside it as -ACTUAL, and the failure says `why` (of a reference
// found) and where the new `picture` is.
template <class Write>
testing::AssertionResult Settle(const fs::path& reference, bool found, bool matches, Write write, const char* picture,
                                const std::string& why) {
    const fs::path actual = reference.parent_path() / (reference.stem().string() + "-ACTUAL.png");
    // Clearing away an old picture may fail without changing the result, and a file that is not
    // there is no error for remove.
    std::error_code ignored;
    if (matches) {
        fs::remove(actual, ignored);
        return testing::AssertionSuccess();
    }
    // The first picture of a layer may have no references directory yet. If it cannot be made, the
    // write below fails and is reported.
    fs::create_directories(reference.parent_path(), ignored);
    if (Renewing()) {
        if (!write(reference)) return testing::AssertionFailure() << "could not write " << reference;
        fs::remove(actual, ignored);
        return testing::AssertionSuccess() << "renewed " << reference;
    }
    if (!write(actual)) return testing::AssertionFailure() << "could not write " << actual;
    // `why` is passed over here: it was put together without a kept picture and would describe a
    // comparison that never took place.
    if (!found)
        return testing::AssertionFailure() << "no reference " << reference << "; the " << picture << " is in " << actual
                                           << " (ZAR_RENEW_REFERENCES=1 keeps it)";
    return testing::AssertionFailure() << why << "; the " << picture << " is in " << actual;
}

struct Grey {
    unsigned width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// The order is libpng's: the version before the header is read, the format after it, and only then
// the size, which depends on the format. At one byte a pixel, pixels holds width * height values.
// On false, grey may be partly filled and must not be used.
bool ReadGrey(const fs::path& file, Grey& grey) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_GRAY;
    grey.width = image.width;
    grey.height = image.height;
    grey.pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, grey.pixels.data(), 0, nullptr) != 0;
}

}  // namespace

testing::AssertionResult MatchesReference(const std::string& name, const Framebuffer& screen) {
    const fs::path reference = ReferencePath(name);
    auto kept = std::make_unique<Framebuffer>();
    const bool found = ReadSnapshot(reference.string(), *kept);
    long differing = 0, firstX = -1, firstY = -1;
    for (long y = 0; found && y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x)
            if (screen.pixels[y][x] != kept->pixels[y][x] && differing++ == 0) firstX = x, firstY = y;
    std::ostringstream why;
    // Without a mismatch firstX and firstY are still -1 and must not be used as indexes.
    if (differing > 0)
        why << differing << " pixels differ from " << reference << ", the first at (" << firstX << ", " << firstY
            << "): colour " << int{screen.pixels[firstY][firstX]} << ", kept " << int{kept->pixels[firstY][firstX]};
    return Settle(
        reference, found, found && differing == 0,
        [&](const fs::path& file) { return WriteSnapshot(file.string(), screen); }, "screen", why.str());
}

testing::AssertionResult MatchesPageReference(const std::string& name, const fs::path& png, int shadeTolerance) {
    const fs::path reference = ReferencePath(name);
    Grey now, kept;
    // Without a new page there is nothing to keep, so this fails before Settle and touches no
    // file.
    if (!ReadGrey(png, now)) return testing::AssertionFailure() << "no page in " << png;
    const bool found = ReadGrey(reference, kept);
    const bool sameSize = found && now.width == kept.width && now.height == kept.height;
    long differing = 0;
    for (std::size_t i = 0; sameSize && i < now.pixels.size(); ++i)
        differing += std::abs(now.pixels[i] - kept.pixels[i]) > shadeTolerance;
    std::ostringstream why;
    if (!sameSize)
        why << "the page is " << now.width << " x " << now.height << ", kept " << kept.width << " x " << kept.height
            << " in " << reference;
    else
        why << differing << " pixels differ by more than " << shadeTolerance << " shades from " << reference;
    return Settle(
        reference, found, sameSize && differing == 0,
        [&](const fs::path& file) {
            std::error_code error;
            // Renewing writes over a reference that exists, which copy_file refuses without this
            // option. An error gives false instead of an exception.
            return fs::copy_file(png, file, fs::copy_options::overwrite_existing, error);
        },
        "page", why.str());
}

}  // namespace zar::test

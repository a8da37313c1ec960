// A file replaced only once its new content is written whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "batch/replace_file.h"
#include "files/file_fixture.h"

namespace zar {
namespace {

using test::Bytes;

// Calls ReplaceFile with a writer that reports failure after writing something and then with one
// that succeeds, and checks the target and the number of directory entries after each. The count
// is what would give away a temporary file left beside the target.
std::size_t EntryCount(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(ReplaceFile, TheTargetChangesOnlyWhenTheWriteSucceeds) {
    test::TestDirectory dir;
    const auto target = dir.Path() / "picture.png";
    test::WriteBytes(target, {'o', 'l', 'd'});
    EXPECT_FALSE(ReplaceFile(target, [](const std::string& file) {
        test::WriteBytes(file, {'h', 'a'});
        return false;
    }));
    EXPECT_EQ(test::ReadBytes(target), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(EntryCount(dir.Path()), 1u) << "the unfinished file is gone";

    // A fixed mask makes the permissions below predictable: 0666 without 022 is 0644. The mask
    // belongs to the whole process, so the earlier one is put back right after the write.
    const mode_t mask = umask(022);
    EXPECT_TRUE(ReplaceFile(target, [](const std::string& file) {
        test::WriteBytes(file, {'n', 'e', 'w'});
        return true;
    }));
    umask(mask);
    EXPECT_EQ(test::ReadBytes(target), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}

}  // namespace
}  // namespace zar

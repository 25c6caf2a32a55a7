/*
 * Empties a folder holding nested files and a symbolic link, and checks what is left inside and
 * outside it; a missing folder has to raise a filesystem error.
 */
#include "util/codec/IOUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

using QuorelCore::IOUtil;
namespace fs = std::filesystem;

namespace {

TEST(IOUtilTest, DeletesEveryFileAndSubFolderAndKeepsTheFolder) {
    BrixelTest::TempFolder temp;
    fs::path target = temp / "target";
    temp.Write("target/a.txt", "a");
    temp.Write("target/sub/deep/b.txt", "b");
    temp.Write("outside/keep.txt", "keep");
    // The link lies in the target but leads out of it, so a delete that followed it would take
    // keep.txt along.
    fs::create_directory_symlink(temp / "outside", target / "link");
    IOUtil::DeleteTargetFolderTheAllFileAndFolder(target);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(fs::is_empty(target));
    EXPECT_TRUE(fs::exists(temp / "outside" / "keep.txt")) << "a link is removed, not followed";
}

TEST(IOUtilTest, MissingFolderRaisesNotFound) {
    BrixelTest::TempFolder temp;
    EXPECT_THROW(IOUtil::DeleteTargetFolderTheAllFileAndFolder(temp / "missing"),
                 fs::filesystem_error);
}

}  // namespace

/*
 * Packs and unpacks real zip files in a temporary folder and judges GZipHelper by its return
 * value, the files on disk and the captured error log. BuildArchive and ReadArchive use libzip
 * directly, so packing is checked without UnZip, and unpacking can be fed names, passwords and
 * damage of the test's choosing. The cap on unpacked bytes is static state, so tests that lower it
 * rely on TearDown to put the default back.
 */
#include "util/codec/GZipHelper.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

using BrixelTest::TempFolder;
using QuorelCore::GZipHelper;
namespace fs = std::filesystem;

namespace {

// Written as escaped UTF-8 bytes, so the name does not depend on how the compiler reads this
// source.
const std::string kChinese = "\xE4\xB8\xAD\xE6\x96\x87";

struct ArchiveEntry {
    std::string name;
    std::string content;  // ignored for names ending in "/"
    // Null leaves the entry unencrypted.
    const char* password = nullptr;
};

// Builds an archive with libzip itself, entry names exactly as given.
void BuildArchive(const fs::path& file, const std::vector<ArchiveEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The ASSERT macros return from the function they stand in, so this helper has to return void.
    ASSERT_NE(nullptr, archive);
    for (const ArchiveEntry& entry : entries) {
        if (entry.name.ends_with('/')) {
            ASSERT_GE(zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        // The last argument 0 tells libzip not to free the buffer. It borrows the bytes and reads
        // them during zip_close, so the entries must stay alive until then, as the caller's vector
        // does.
        zip_source_t* source =
            zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(archive);
        if (entry.password != nullptr) {
            ASSERT_EQ(0, zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index),
                                                 ZIP_EM_AES_256, entry.password));
        }
    }
    // The archive is written only here, so errors in compressing, encrypting or saving come out at
    // this call.
    ASSERT_EQ(0, zip_close(archive)) << zip_strerror(archive);
}

// Returns name and content in archive order, so a caller can also check which entry comes first.
std::vector<std::pair<std::string, std::string>> ReadArchive(const fs::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    // An ASSERT cannot be used in a function that returns a value, hence the separate null check
    // that returns an empty list.
    EXPECT_NE(nullptr, archive);
    std::vector<std::pair<std::string, std::string>> entries;
    if (archive == nullptr) {
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        std::string content(stat.size, '\0');
        // Folder entries and empty files have nothing to read. The check for deflate therefore
        // covers only entries with content.
        if (stat.size > 0) {
            zip_file_t* entry = zip_fopen_index(archive, index, 0);
            zip_fread(entry, content.data(), stat.size);
            zip_fclose(entry);
            EXPECT_EQ(ZIP_CM_DEFLATE, stat.comp_method) << stat.name;
        }
        // The raw flag returns the name bytes as stored, without converting them, so the
        // comparison sees what was really written.
        entries.emplace_back(zip_get_name(archive, index, ZIP_FL_ENC_RAW), content);
    }
    // The archive was only read, so it is closed without writing anything.
    zip_discard(archive);
    return entries;
}

// A set drops order and duplicates, for tests where only the presence of the names matters.
std::set<std::string> Names(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::set<std::string> names;
    for (const auto& [name, content] : entries) {
        names.insert(name);
    }
    return names;
}

class GZipHelperTest : public ::testing::Test {
  protected:
    void TearDown() override { GZipHelper::SetMaxUnZipBytes(GZipHelper::DefaultMaxUnZipBytes); }

    // Searches error messages only and accepts a part of the text, so tests need not repeat the
    // whole wording.
    bool LogHas(const std::string& part) const {
        for (const std::string& text : log.Texts(Engine::LogType::Error)) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempFolder temp;
    BrixelTest::LogCapture log;
};

TEST_F(GZipHelperTest, ZipAllWritesFolderEntriesAndSkipsMetaFiles) {
    fs::path res = temp / "data" / "res";
    temp.Write("data/res/a.txt", "alpha");
    temp.Write("data/res/a.txt.meta", "meta");
    temp.Write("data/res/sub/b.png", std::string(30000, 'b'));
    temp.Write("data/res/b.META", "upper case is kept");
    // Entry names start with the packed folder's own name: packing data/res gives "res/a.txt",
    // without "data/".
    ASSERT_TRUE(GZipHelper::ZipAll(res, temp / "out.zip"));
    auto entries = ReadArchive(temp / "out.zip");
    EXPECT_EQ(
        (std::set<std::string>{"res/", "res/a.txt", "res/b.META", "res/sub/", "res/sub/b.png"}),
        Names(entries));
    // UnZip makes folders from their entries alone, so a folder listed after its files would come
    // too late.
    EXPECT_EQ("res/", entries.front().first) << "the folder comes before its files";
    for (const auto& [name, content] : entries) {
        if (name == "res/sub/b.png") {
            EXPECT_EQ(std::string(30000, 'b'), content);
        }
    }
}

TEST_F(GZipHelperTest, ZipAllOfAMissingFolderMakesNoFile) {
    EXPECT_FALSE(GZipHelper::ZipAll(temp / "missing", temp / "out.zip"));
    EXPECT_FALSE(fs::exists(temp / "out.zip"));
}

TEST_F(GZipHelperTest, UnZipRestoresWhatZipAllPackedWithUtf8Names) {
    fs::path res = temp / "res";
    temp.Write("res/" + kChinese + ".txt", kChinese);
    temp.Write("res/sub/empty.bin", "");
    // An empty folder has no file to imply it, so it survives the round trip only through its own
    // entry.
    fs::create_directories(res / "hollow");
    ASSERT_TRUE(GZipHelper::ZipAll(res, temp / "out.zip"));
    ASSERT_TRUE(GZipHelper::UnZip(temp / "out.zip", temp / "unpacked"));
    EXPECT_EQ(kChinese, temp.Read("unpacked/res/" + kChinese + ".txt"));
    EXPECT_TRUE(fs::exists(temp / "unpacked" / "res" / "sub" / "empty.bin"));
    EXPECT_TRUE(fs::is_directory(temp / "unpacked" / "res" / "hollow"));
}

TEST_F(GZipHelperTest, BackslashesBecomeSlashesAndFoldersComeFromTheirEntries) {
    // The stored name holds a single backslash and is unpacked as x/y.txt. The "x/" entry before
    // it creates the folder that the file needs.
    BuildArchive(temp / "a.zip", {{"x/", ""}, {"x\\y.txt", "why"}});
    ASSERT_TRUE(GZipHelper::UnZip(temp / "a.zip", temp / "t"));
    EXPECT_EQ("why", temp.Read("t/x/y.txt"));

    // Without the "x/" entry the parent folder does not exist, the file cannot be created and the
    // whole call fails.
    BuildArchive(temp / "b.zip", {{"x\\y.txt", "why"}});
    EXPECT_FALSE(GZipHelper::UnZip(temp / "b.zip", temp / "u"));
    EXPECT_FALSE(fs::exists(temp / "u" / "x" / "y.txt"));
    EXPECT_FALSE(log.Texts(Engine::LogType::Error).empty()) << "the failure is logged";
}

TEST_F(GZipHelperTest, EntriesLeavingTheTargetFolderAreNotExtracted) {
    // This absolute path lies in the temporary folder next to the target, so the loop below can
    // look for it there like the others.
    fs::path outsideAbsolute = temp / "absolute.txt";
    // "a/../../y" goes down one level and up two, ending beside the target. The harmless entry is
    // last, so finding it shows that extraction went on after the four skipped ones.
    BuildArchive(temp / "evil.zip", {{"../x", "escaped"},
                                     {"a/../../y", "escaped"},
                                     {"..\\z", "escaped"},
                                     {outsideAbsolute.string(), "escaped"},
                                     {"ok.txt", "fine"}});
    // Skipped entries do not make the call fail; the log, with one error for each of the four, is
    // the only sign of them.
    EXPECT_TRUE(GZipHelper::UnZip(temp / "evil.zip", temp / "target"));
    EXPECT_EQ("fine", temp.Read("target/ok.txt"));
    for (const char* name : {"x", "y", "z", "absolute.txt"}) {
        EXPECT_FALSE(fs::exists(temp / name)) << name;
    }
    EXPECT_EQ(4u, log.Texts(Engine::LogType::Error).size());
}

// The check that lets a caller refuse a whole archive names the first entry UnZip would skip.
TEST_F(GZipHelperTest, FindEntryOutsideNamesTheFirstEscapingEntry) {
    struct Case {
        std::vector<ArchiveEntry> entries;
        std::optional<std::string> outside;
    };
    // "d/../back.txt" contains ".." but ends inside the target, so it is accepted. In the second
    // case two entries escape and the earlier one in the archive is reported, with its name as
    // stored.
    const std::vector<Case> cases = {
        {{{"ok.txt", "fine"}, {"d/", ""}, {"d/in.txt", "fine"}, {"d/../back.txt", "fine"}},
         std::nullopt},
        {{{"ok.txt", "fine"}, {"a/../../y", "escaped"}, {"../x", "escaped"}},
         std::string("a/../../y")},
        {{{(temp / "absolute.txt").string(), "escaped"}}, (temp / "absolute.txt").string()},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path zip = temp / ("case" + std::to_string(i) + ".zip");
        BuildArchive(zip, cases[i].entries);
        EXPECT_EQ(cases[i].outside, GZipHelper::FindEntryOutside(zip, temp / "target")) << i;
    }
    EXPECT_FALSE(fs::exists(temp / "target")) << "nothing is extracted";
    temp.Write("foreign.zip", "this is no archive at all");
    // An archive that is foreign or missing also gives no name, so this result alone does not tell
    // that the file could be opened.
    EXPECT_EQ(std::nullopt, GZipHelper::FindEntryOutside(temp / "foreign.zip", temp / "target"));
    EXPECT_EQ(std::nullopt, GZipHelper::FindEntryOutside(temp / "missing.zip", temp / "target"));
}

TEST_F(GZipHelperTest, ALinkInTheTargetFolderCannotCarryAnEntryOutside) {
    fs::create_directories(temp / "outside");
    fs::create_directories(temp / "target");
    fs::create_directory_symlink(temp / "outside", temp / "target" / "link");
    // The name "link/x.txt" has no ".." and looks harmless as text; it leads outside only because
    // "link" on disk points there. The test checks the outside folder and leaves the return value
    // open.
    BuildArchive(temp / "link.zip", {{"link/x.txt", "escaped"}});
    GZipHelper::UnZip(temp / "link.zip", temp / "target");
    EXPECT_FALSE(fs::exists(temp / "outside" / "x.txt"));
}

TEST_F(GZipHelperTest, MissingTruncatedAndForeignArchivesGiveFalse) {
    EXPECT_FALSE(GZipHelper::UnZip(temp / "missing.zip", temp / "t"));
    // A missing archive gives false without an error in the log, while the damaged ones below must
    // log one.
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());

    BuildArchive(temp / "good.zip", {{"a.txt", std::string(5000, 'a')}});
    std::string bytes = temp.Read("good.zip");
    // A zip file keeps its central directory at the end, so the first half alone lacks the list of
    // entries.
    temp.Write("truncated.zip", bytes.substr(0, bytes.size() / 2));
    temp.Write("foreign.zip", "this is no archive at all");
    std::string corrupted = bytes;
    // Xor with a nonzero value changes the byte whatever it was, so the copy is sure to differ
    // from the good archive.
    corrupted[40] = static_cast<char>(corrupted[40] ^ 0x55);
    corrupted[60] = static_cast<char>(corrupted[60] ^ 0x55);
    temp.Write("corrupted.zip", corrupted);
    for (const char* name : {"truncated.zip", "foreign.zip", "corrupted.zip"}) {
        // Clearing the log makes each archive produce its own error instead of passing on the
        // previous one's.
        log.Clear();
        EXPECT_FALSE(GZipHelper::UnZip(temp / name, temp / "t")) << name;
        EXPECT_FALSE(log.Texts(Engine::LogType::Error).empty()) << name;
    }
}

TEST_F(GZipHelperTest, PassingTheCapFailsAndRemovesTheEntryBeingWritten) {
    BuildArchive(
        temp / "three.zip",
        {{"a.txt", std::string(3000, 'a')}, {"b.txt", std::string(6000, 'b')}, {"c.txt", "c"}});
    // a.txt brings the total to 3000, and b.txt would bring it to 9000, past 8000. So b.txt is
    // removed partway, and the tiny c.txt is not tried although it would have fitted.
    GZipHelper::SetMaxUnZipBytes(8000);
    EXPECT_FALSE(GZipHelper::UnZip(temp / "three.zip", temp / "t"));
    EXPECT_EQ(std::string(3000, 'a'), temp.Read("t/a.txt")) << "earlier entries stay";
    EXPECT_FALSE(fs::exists(temp / "t" / "b.txt"));
    EXPECT_FALSE(fs::exists(temp / "t" / "c.txt")) << "the extraction stops";
    EXPECT_TRUE(LogHas((temp / "three.zip").string())) << "the log names the archive";
    EXPECT_TRUE(LogHas("8000 bytes")) << "and the cap";
}

// The cap is on each extraction's total, an entry's last byte included.
TEST_F(GZipHelperTest, AnExtractionUpToTheCapSucceeds) {
    BuildArchive(
        temp / "two.zip",
        {{"d/", ""}, {"d/a.txt", std::string(3000, 'a')}, {"b.txt", std::string(5000, 'b')}});
    // 3000 + 5000 is exactly 8000, which is still allowed, and the folder entry adds nothing.
    GZipHelper::SetMaxUnZipBytes(8000);
    ASSERT_TRUE(GZipHelper::UnZip(temp / "two.zip", temp / "first"));
    // The second run passes only if counting starts again from zero; a running total would reach
    // 16000.
    ASSERT_TRUE(GZipHelper::UnZip(temp / "two.zip", temp / "second"));
    EXPECT_EQ(std::string(5000, 'b'), temp.Read("second/b.txt"));
    // One byte less than the total is enough to fail, and it fails in b.txt, the last entry.
    GZipHelper::SetMaxUnZipBytes(7999);
    EXPECT_FALSE(GZipHelper::UnZip(temp / "two.zip", temp / "third"));
    EXPECT_FALSE(fs::exists(temp / "third" / "b.txt"));
}

TEST_F(GZipHelperTest, ASmallArchiveCannotInflatePastTheCap) {
    const std::string zeros(8u * 1024u * 1024u, '\0');
    BuildArchive(temp / "bomb.zip", {{"zeros.bin", zeros}});
    // Confirms the setup: 8 MiB of zeros pack into less than 64 KiB, so the archive's own size is
    // far below the 1 MiB cap and only the unpacked bytes can pass it.
    ASSERT_LT(fs::file_size(temp / "bomb.zip"), 64u * 1024u);
    GZipHelper::SetMaxUnZipBytes(1024u * 1024u);
    EXPECT_FALSE(GZipHelper::UnZip(temp / "bomb.zip", temp / "t"));
    EXPECT_FALSE(fs::exists(temp / "t" / "zeros.bin"));
    GZipHelper::SetMaxUnZipBytes(GZipHelper::DefaultMaxUnZipBytes);
    // The same archive unpacks under the default cap, so the failure above came from the cap and
    // not from the archive.
    ASSERT_TRUE(GZipHelper::UnZip(temp / "bomb.zip", temp / "t"));
    EXPECT_EQ(zeros.size(), fs::file_size(temp / "t" / "zeros.bin"));
}

TEST_F(GZipHelperTest, EncryptedEntriesNeedTheirPassword) {
    // The second argument 1 asks whether libzip can encrypt with this method, not just decrypt.
    // Without that the archive cannot be built, so the test is skipped rather than failed.
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) {
        GTEST_SKIP() << "this libzip cannot write AES entries";
    }
    BuildArchive(temp / "locked.zip", {{"secret.txt", "open sesame", "pw"}});
    // No password, an empty one and a wrong one all fail. Each try has its own folder, so nothing
    // left by a failed one could satisfy the final read.
    EXPECT_FALSE(GZipHelper::UnZip(temp / "locked.zip", temp / "none"));
    EXPECT_FALSE(GZipHelper::UnZip(temp / "locked.zip", temp / "empty", ""));
    EXPECT_FALSE(GZipHelper::UnZip(temp / "locked.zip", temp / "wrong", "nope"));
    ASSERT_TRUE(GZipHelper::UnZip(temp / "locked.zip", temp / "right", "pw"));
    EXPECT_EQ("open sesame", temp.Read("right/secret.txt"));
}

}  // namespace

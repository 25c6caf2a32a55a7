/*
 * Compares MD5 digests of texts and files with known values. The two calls differ in ways a caller
 * must allow for: text gives an optional upper-case digest, a file gives a lower-case one and
 * reports failure by an exception.
 */
#include "util/codec/MD5EncryptUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/Bytes.h"
#include "support/TempFolder.h"

using QuorelCore::MD5EncryptUtil;

namespace {

// The digests were made with `openssl md5` and `md5sum`.
TEST(MD5EncryptUtilTest, StringDigestIsUpperCaseHex) {
    // The last text is not ASCII, so its digest depends on the bytes of the literal; saving this
    // source in another encoding would break that case.
    const std::pair<std::string, std::string> cases[] = {
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"hello", "5D41402ABC4B2A76B9719D911017C592"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"你好，世界", "DBEFD3ADA018615B35588A01E216AE6E"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(digest, MD5EncryptUtil::GetStringMD5(text)) << text;
    }
}

TEST(MD5EncryptUtilTest, EmptyTextHasNoDigest) {
    EXPECT_FALSE(MD5EncryptUtil::GetStringMD5("").has_value());
}

class MD5FileTest : public ::testing::Test {
  protected:
    // Passes the bytes on with their length, so zero bytes in the content do not end it early, and
    // returns the path to read.
    std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        return folder_.Write(
            name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    BrixelTest::TempFolder folder_;
};

TEST_F(MD5FileTest, FileDigestIsLowerCaseHexOfTheWholeContent) {
    EXPECT_EQ("1c4fff5eb0b3c7f2f5b52bc85046f715",
              MD5EncryptUtil::GetFileMD5(
                  Write("small.txt", BrixelTest::BytesOf("file content\nline 2\n"))));
    // More than one read buffer; python3: hashlib.md5(bytes(i % 251 for i in range(200000))).
    EXPECT_EQ("415d6e662118c229c6ad3f950c24702a",
              MD5EncryptUtil::GetFileMD5(Write("long.bin", BrixelTest::Pattern(200000))));
    // An empty file does have a digest, that of zero bytes, whereas an empty text has none.
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", MD5EncryptUtil::GetFileMD5(Write("empty", {})));
}

TEST_F(MD5FileTest, FailureRaisesWithTheFixedPrefix) {
    // A path that does not exist and one that is a folder must fail in the same way.
    for (const std::filesystem::path& path : {folder_.Path() / "missing.txt", folder_.Path()}) {
        try {
            MD5EncryptUtil::GetFileMD5(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match at the start and nowhere else, so this
            // is a prefix test. The next check asks for some detail after the prefix.
            EXPECT_EQ(0u, message.rfind("GetFileMD5 fail error: ", 0)) << message;
            EXPECT_GT(message.size(), std::string("GetFileMD5 fail error: ").size());
        }
    }
}

}  // namespace

/*
 * Checks Base64 encoding and decoding of raw bytes and of UTF-8 text, in both directions. Short
 * fixed vectors cover the padding forms, a 256-byte run covers the alphabet, and a long input is
 * checked through its MD5. The remaining tests fix what happens to malformed text, to bytes that
 * are not UTF-8, and to the UTF-8 variants with and without a byte order mark.
 */
#include "util/codec/Base64EncodeUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Bytes.h"
#include "util/codec/EncodeConst.h"
#include "util/codec/MD5EncryptUtil.h"
#include "util/text/TextFormat.h"

using BrixelTest::BytesOf;
using QuorelCore::Base64EncodeUtil;
using QuorelCore::EncodeConst;
using QuorelCore::FormatException;

namespace {

struct Vector {
    std::string text;
    std::string base64;
};

// RFC 4648 section 10, and `base64` of a UTF-8 text.
const Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"你好，世界", "5L2g5aW977yM5LiW55WM"},
};

TEST(Base64EncodeUtilTest, EncodesAndDecodesTheStandardVectors) {
    for (const Vector& v : kVectors) {
        EXPECT_EQ(v.base64, Base64EncodeUtil::Base64EncodeString(BytesOf(v.text))) << v.text;
        EXPECT_EQ(BytesOf(v.text), Base64EncodeUtil::Base64DecodeBytes(v.base64)) << v.text;
        // The text functions must agree with the byte functions on the same vectors. The last
        // vector has five characters of three bytes, so 15 bytes give 20 characters and no
        // padding.
        EXPECT_EQ(v.base64, Base64EncodeUtil::Base64Encode(v.text));
        EXPECT_EQ(v.text, Base64EncodeUtil::Base64Decode(v.base64));
    }
}

TEST(Base64EncodeUtilTest, EveryByteValueUsesTheStandardAlphabet) {
    // python3: base64.b64encode(bytes(range(256)))
    const std::string expected =
        "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0BBQk"
        "NERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn+AgYKDhIWG"
        "h4iJiouMjY6PkJGSk5SVlpeYmZqbnJ2en6ChoqOkpaanqKmqq6ytrq+wsbKztLW2t7i5uru8vb6/wMHCw8TFxsfIyc"
        "rLzM3Oz9DR0tPU1dbX2Nna29zd3t/g4eLj5OXm5+jp6uvs7e7v8PHy8/T19vf4+fr7/P3+/w==";
    // 256 is 85 groups of three plus one byte, which is why the expected text ends in two padding
    // signs.
    std::vector<uint8_t> all(256);
    for (size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<uint8_t>(i);
    }
    EXPECT_EQ(expected, Base64EncodeUtil::Base64EncodeString(all));
    EXPECT_EQ(all, Base64EncodeUtil::Base64DecodeBytes(expected));
}

TEST(Base64EncodeUtilTest, LongInputCrossesSliceBoundaries) {
    // 200000 bytes leave a remainder of two after division by three, so the text has 266668
    // characters with a single padding sign. Comparing its digest keeps that text out of the
    // source.
    const std::vector<uint8_t> bytes = BrixelTest::Pattern(200000);
    const std::string text = Base64EncodeUtil::Base64EncodeString(bytes);
    // python3: hashlib.md5(base64.b64encode(bytes(i % 251 for i in range(200000))))
    EXPECT_EQ("8010609100E29A98283E467F3A79B0C6", QuorelCore::MD5EncryptUtil::GetStringMD5(text));
    EXPECT_EQ(bytes, Base64EncodeUtil::Base64DecodeBytes(text));
}

TEST(Base64EncodeUtilTest, InvalidTextRaisesFormatError) {
    // Covers wrong lengths, misplaced or surplus padding, whitespace and the URL alphabet. The
    // entry with a NUL needs its explicit length, since the literal would otherwise end after "Zm"
    // and test something else.
    const std::string invalid[] = {
        "Zg=",       "Zg",   "Z",        "Z===",   "====",
        "=Zg=",      "Zg=a", "Zg==Zg==", "Zm9v\n", " Zm9v",
        "Zm9v ",     "Zm9-", "Zm9_",     "Zm9!",   std::string("Zm\0v", 4),
        "Zm9vYg=\n",
    };
    for (const std::string& text : invalid) {
        EXPECT_THROW(Base64EncodeUtil::Base64DecodeBytes(text), FormatException) << text;
        EXPECT_THROW(Base64EncodeUtil::Base64Decode(text), FormatException) << text;
    }
}

// Neither FF nor FE can occur in UTF-8, so two bytes give two U+FFFD, EF BF BD in UTF-8, and
// decoding does not throw.
TEST(Base64EncodeUtilTest, DecodedInvalidUtf8BecomesReplacementCharacters) {
    // "//4=" is FF FE.
    EXPECT_EQ("\xEF\xBF\xBD\xEF\xBF\xBD", Base64EncodeUtil::Base64Decode("//4="));
}

TEST(Base64EncodeUtilTest, BothUtf8FormsGiveTheSameText) {
    for (const Vector& v : kVectors) {
        EXPECT_EQ(Base64EncodeUtil::Base64Encode(v.text),
                  Base64EncodeUtil::Base64EncodeUTF8NoBOM(v.text));
        // A byte order mark in either result would put "77u/" in front and break the equality.
        EXPECT_EQ(Base64EncodeUtil::Base64Encode(EncodeConst::UTF8, v.text),
                  Base64EncodeUtil::Base64Encode(EncodeConst::UTF8_NoBOM, v.text));
        EXPECT_EQ(v.text, Base64EncodeUtil::Base64DecodeUTF8NoBOM(v.base64));
    }
}

}  // namespace

#include "util/codec/XorEncryptUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Bytes.h"

using BrixelTest::BytesOf;
using QuorelCore::XorEncryptUtil;

namespace {

TEST(XorEncryptUtilTest, ChangesTheBufferInPlaceWithTheKeyRepeating) {
    std::vector<uint8_t> buffer(25, 0);
    std::vector<uint8_t>& result = XorEncryptUtil::Encrypt(buffer);
    EXPECT_EQ(&buffer, &result);
    for (size_t i = 0; i < buffer.size(); ++i) {
        EXPECT_EQ(XorEncryptUtil::key[i % 12], buffer[i]) << i;
    }
}

TEST(XorEncryptUtilTest, ApplyingTwiceRestoresTheBytes) {
    const std::vector<uint8_t> original = BrixelTest::Pattern(1000);
    std::vector<uint8_t> buffer = original;
    XorEncryptUtil::Encrypt(buffer);
    EXPECT_NE(original, buffer);
    XorEncryptUtil::Decrypt(buffer);
    EXPECT_EQ(original, buffer);
}

TEST(XorEncryptUtilTest, EmptyBufferIsReturnedUnchanged) {
    std::vector<uint8_t> buffer;
    EXPECT_TRUE(XorEncryptUtil::Encrypt(buffer).empty());
    EXPECT_EQ("", XorEncryptUtil::EncryptString(buffer));
}

TEST(XorEncryptUtilTest, StringFormsReadTheChangedBytesAsUtf8) {
    std::vector<uint8_t> buffer = BytesOf("你好, xor");
    XorEncryptUtil::Encrypt(buffer);
    std::vector<uint8_t> copy = buffer;
    EXPECT_EQ("你好, xor", XorEncryptUtil::DecryptString(buffer));
    EXPECT_EQ(BytesOf("你好, xor"), buffer);
    EXPECT_EQ("你好, xor", XorEncryptUtil::EncryptString(copy));
}

}  // namespace

/*
 * Pins the AES-CBC helper to ciphertexts made independently with the openssl command line, so a
 * change that merely stays consistent with itself still fails. The tests share one key and vector
 * and cover zero padding, the key sizes, the cut at NUL on decryption, the repair of invalid UTF-8
 * and the exceptions for bad sizes. The last two tests go through the forms without key arguments,
 * which read shared values from EncryptConst, so each sets those values first.
 */
#include "util/codec/AESEncryptUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Bytes.h"
#include "util/codec/CryptographicException.h"
#include "util/codec/EncryptConst.h"
#include "util/codec/MD5EncryptUtil.h"

using BrixelTest::FromHex;
using BrixelTest::ToHex;
using QuorelCore::AESEncryptUtil;
using QuorelCore::CryptographicException;
using QuorelCore::EncryptConst;

namespace {

// Sixteen characters each: the key length selects AES-128, and the vector fills one AES block.
constexpr std::string_view kKey = "TestKey123456789";
constexpr std::string_view kIv = "TestIV9876543210";

// Each ciphertext was made with
//   openssl enc -aes-128-cbc -nopad -K <hex of kKey> -iv <hex of kIv>
// over the text's UTF-8 bytes with zero bytes appended up to whole blocks.
struct Vector {
    std::string text;
    std::string cipherHex;
};

// The lengths sit around the block boundary: "hello" is 5 bytes plus 11 zeros, sixteen letters
// fill one block with no padding added, and a seventeenth starts a second block. In that pair the
// first 16 cipher bytes agree, as CBC output depends only on the blocks so far. The Chinese text
// is 15 bytes in UTF-8, so it takes one zero.
const Vector kVectors[] = {
    {"", ""},
    {"hello", "bc6de43e5f8ac4a2210613c61425a6d2"},
    {"ABCDEFGHIJKLMNOP", "888060c3949f898897e4ea4d2eddcf7b"},
    {"ABCDEFGHIJKLMNOPQ", "888060c3949f898897e4ea4d2eddcf7bcbc93555b8c5ab7eb492bf013c96659c"},
    // 14 ASCII characters and one two-byte character: exactly one block.
    {"abcdefghijklmn\xC3\xA9", "1f21d00d55c1c12ad0e556165080c91d"},
    {"你好，世界", "7a8a0f74672e69452c200cc243edcdfc"},
};

TEST(AESEncryptUtilTest, EncryptMatchesTheOpensslCommandLine) {
    for (const Vector& v : kVectors) {
        EXPECT_EQ(v.cipherHex, ToHex(AESEncryptUtil::Encrypt(v.text, kKey, kIv))) << v.text;
    }
}

// Zero padding cannot be told apart from zeros in the text, so the round trip is promised only for
// texts without NUL.
TEST(AESEncryptUtilTest, DecryptGivesBackEveryTextWithoutNul) {
    for (const Vector& v : kVectors) {
        EXPECT_EQ(v.text, AESEncryptUtil::Decrypt(FromHex(v.cipherHex), kKey, kIv)) << v.text;
    }
}

TEST(AESEncryptUtilTest, CiphertextLengthIsThePaddedByteCount) {
    EXPECT_EQ(0u, AESEncryptUtil::Encrypt("", kKey, kIv).size());
    // A full block gains no extra padding block, unlike with PKCS#7, where 16 bytes would become
    // 32.
    EXPECT_EQ(16u, AESEncryptUtil::Encrypt(std::string(16, 'x'), kKey, kIv).size());
    EXPECT_EQ(32u, AESEncryptUtil::Encrypt(std::string(17, 'x'), kKey, kIv).size());
    // Fifteen characters but 16 bytes: the length is counted in UTF-8 bytes.
    EXPECT_EQ(16u, AESEncryptUtil::Encrypt("abcdefghijklmn\xC3\xA9", kKey, kIv).size());
}

TEST(AESEncryptUtilTest, SameTextSameKeyGivesSameBytes) {
    EXPECT_EQ(AESEncryptUtil::Encrypt("repeat me", kKey, kIv),
              AESEncryptUtil::Encrypt("repeat me", kKey, kIv));
}

// The two keys are 24 and 32 characters long. The vector stays at 16, since the AES block size
// does not change with the key.
TEST(AESEncryptUtilTest, KeyLengthSelectsAes192And256) {
    // openssl enc -aes-192-cbc / -aes-256-cbc over "hello" and eleven zero bytes.
    EXPECT_EQ("6ad2cd6e95024a91f6cfc302549b9caa",
              ToHex(AESEncryptUtil::Encrypt("hello", "TestKey123456789abcdefgh", kIv)));
    EXPECT_EQ("1b462bbd9d64c07ef82588e20c2af946",
              ToHex(AESEncryptUtil::Encrypt("hello", "TestKey123456789abcdefghijklmnop", kIv)));
}

TEST(AESEncryptUtilTest, DecryptCutsAtTheFirstNulUnlessItComesFirst) {
    // Plain blocks enciphered by the command line as they stand.
    EXPECT_EQ("ab",
              AESEncryptUtil::Decrypt(FromHex("565d946d2be3ce798555eaad411d0cfd"), kKey, kIv));
    // With NUL as the first byte nothing is cut, and all 16 bytes come back: the three leading
    // ones and thirteen zeros.
    const std::string leadingNul =
        AESEncryptUtil::Decrypt(FromHex("ad23434bcc583cd90a803e46f239b0f1"), kKey, kIv);
    EXPECT_EQ(std::string("\0ab", 3) + std::string(13, '\0'), leadingNul);
    // The explicit length 5 keeps the embedded NUL in the string; what follows it is enciphered
    // but lost on decryption.
    EXPECT_EQ("ab", AESEncryptUtil::Decrypt(
                        AESEncryptUtil::Encrypt(std::string("ab\0cd", 5), kKey, kIv), kKey, kIv));
}

// FF and FE can never occur in UTF-8, so each becomes U+FFFD (EF BF BD), then 41 gives "A" and the
// zeros are cut. The expected literal is split because "\xBDA" would be read as one hex escape.
TEST(AESEncryptUtilTest, DecryptReplacesInvalidUtf8) {
    // The block FF FE 41 followed by thirteen zero bytes.
    EXPECT_EQ(
        "\xEF\xBF\xBD\xEF\xBF\xBD"
        "A",
        AESEncryptUtil::Decrypt(FromHex("0591961920576ef2f366bf83f64dc227"), kKey, kIv));
}

TEST(AESEncryptUtilTest, LongInputMatchesTheCommandLine) {
    // 1 MiB + 48 bytes of the pattern: longer than one slice handed to OpenSSL.
    const std::vector<uint8_t> plain = BrixelTest::Pattern((1u << 20) + 48);
    const std::vector<uint8_t> cipher = AESEncryptUtil::Encrypt(
        std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()), kKey, kIv);
    // 1,048,624 bytes are exactly 65,539 blocks, so no padding is added. The assertion stops the
    // test here on a mismatch, before the digest is compared.
    ASSERT_EQ(plain.size(), cipher.size());
    const std::string cipherText(cipher.begin(), cipher.end());
    // A digest stands in for the megabyte of expected output; a chaining error between slices
    // would change it.
    EXPECT_EQ("FFE3E906010588405631BCBC5E09C923",
              QuorelCore::MD5EncryptUtil::GetStringMD5(cipherText));
}

TEST(AESEncryptUtilTest, KeyAndVectorOfWrongSizeRaise) {
    // Includes lengths of 15, 17 and 33, just beside the accepted 16 and 32.
    for (const std::string& key : std::vector<std::string>{
             "", "short", "TestKey12345678", "TestKey1234567890", std::string(33, 'k')}) {
        EXPECT_THROW(AESEncryptUtil::Encrypt("x", key, kIv), CryptographicException) << key;
        // Sixteen bytes are a whole block, so only the key can be the cause of the exception.
        EXPECT_THROW(AESEncryptUtil::Decrypt(std::vector<uint8_t>(16), key, kIv),
                     CryptographicException)
            << key;
    }
    for (const std::string& iv :
         std::vector<std::string>{"", "TestIV987654321", "TestIV98765432100"}) {
        EXPECT_THROW(AESEncryptUtil::Encrypt("x", kKey, iv), CryptographicException) << iv;
        // The vector is checked even when there is no text to encipher.
        EXPECT_THROW(AESEncryptUtil::Encrypt("", kKey, iv), CryptographicException) << iv;
    }
}

TEST(AESEncryptUtilTest, DecryptOfPartialBlocksRaises) {
    // Sizes on both sides of one block and just under two; none is a multiple of 16.
    for (size_t size : {1u, 15u, 17u, 31u}) {
        EXPECT_THROW(AESEncryptUtil::Decrypt(std::vector<uint8_t>(size, 0x41), kKey, kIv),
                     CryptographicException)
            << size;
    }
    EXPECT_EQ("", AESEncryptUtil::Decrypt(std::vector<uint8_t>{}, kKey, kIv));
}

TEST(AESEncryptUtilTest, ShortFormsUseEncryptConst) {
    // These values outlive the test, so a test of the short forms cannot rely on what an earlier
    // one left.
    EncryptConst::SetAES_Key(std::string(kKey));
    EncryptConst::SetAES_IVector(std::string(kIv));
    EXPECT_EQ("bc6de43e5f8ac4a2210613c61425a6d2", ToHex(AESEncryptUtil::Encrypt("hello")));
    EXPECT_EQ("hello", AESEncryptUtil::Decrypt(FromHex("bc6de43e5f8ac4a2210613c61425a6d2")));
}

TEST(AESEncryptUtilTest, ShortFormsRaiseWhileNoKeyIsSet) {
    // Replaces whatever pair an earlier test stored, so the outcome does not depend on test order.
    EncryptConst::SetAES_Key("");
    EncryptConst::SetAES_IVector("");
    EXPECT_THROW(AESEncryptUtil::Encrypt("hello"), CryptographicException);
}

}  // namespace

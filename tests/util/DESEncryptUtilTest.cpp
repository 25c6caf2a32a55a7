/*
 * Checks DES in CBC mode with PKCS #7 padding against results of the openssl command line, in both
 * directions. Bad sizes and bad padding must surface as CryptographicException. The last test
 * makes sure that using DES here does not make it available to the rest of the process through
 * OpenSSL's default context.
 */
#include "util/codec/DESEncryptUtil.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "support/Bytes.h"
#include "util/codec/CryptographicException.h"

using BrixelTest::BytesOf;
using BrixelTest::FromHex;
using BrixelTest::ToHex;
using QuorelCore::CryptographicException;
using QuorelCore::DESEncryptUtil;

namespace {

// DES needs a key and a vector of exactly 8 bytes each.
const std::vector<uint8_t> kKey = BytesOf("12345678");
const std::vector<uint8_t> kIv = BytesOf("87654321");

// openssl enc -des-cbc -provider legacy -provider default -K <hex "12345678">
//   -iv <hex "87654321">   (PKCS #7 padding, the command line's default)
struct Vector {
    std::string plain;
    std::string cipherHex;
};

// Padding is always added: the empty text gives one full block, and 8 bytes give two. The last
// text is 15 bytes in UTF-8, so one padding byte completes its second block.
const Vector kVectors[] = {
    {"", "cdacc683dab0afbc"},
    {"hello", "f46c50bc44536cc5"},
    {"12345678", "85b3ad903f0b21782ff2b16579017b14"},
    {"你好，世界", "b96c1d702a47a9f03ed79c9a91586e0a"},
};

TEST(DESEncryptUtilTest, MatchesTheOpensslCommandLineBothWays) {
    for (const Vector& v : kVectors) {
        EXPECT_EQ(v.cipherHex, ToHex(DESEncryptUtil::Encrypt(BytesOf(v.plain), kKey, kIv)))
            << v.plain;
        EXPECT_EQ(BytesOf(v.plain), DESEncryptUtil::Decrypt(FromHex(v.cipherHex), kKey, kIv))
            << v.plain;
    }
}

TEST(DESEncryptUtilTest, KeyOrVectorOfWrongSizeRaises) {
    const std::vector<uint8_t> data = BytesOf("hello");
    // Sizes just below and above 8 show that a wrong key or vector is neither padded nor cut to
    // fit.
    for (size_t size : {0u, 7u, 9u, 16u}) {
        const std::vector<uint8_t> wrong(size, 0x11);
        EXPECT_THROW(DESEncryptUtil::Encrypt(data, wrong, kIv), CryptographicException) << size;
        EXPECT_THROW(DESEncryptUtil::Encrypt(data, kKey, wrong), CryptographicException) << size;
        EXPECT_THROW(DESEncryptUtil::Decrypt(FromHex("f46c50bc44536cc5"), wrong, kIv),
                     CryptographicException)
            << size;
    }
}

TEST(DESEncryptUtilTest, CiphertextThatDoesNotUnpadRaises) {
    // The last vector byte flipped turns the padding 03 03 03 into 03 03 02.
    std::vector<uint8_t> otherIv = kIv;
    // CBC combines the vector with the first decrypted block by XOR, so flipping this bit changes
    // only the last plaintext byte.
    otherIv.back() ^= 0x01;
    EXPECT_THROW(DESEncryptUtil::Decrypt(FromHex("f46c50bc44536cc5"), kKey, otherIv),
                 CryptographicException);
    // Seven bytes are not a whole block, and the empty input below has no block that could hold
    // padding.
    EXPECT_THROW(DESEncryptUtil::Decrypt(FromHex("f46c50bc44536c"), kKey, kIv),
                 CryptographicException);
    EXPECT_THROW(DESEncryptUtil::Decrypt({}, kKey, kIv), CryptographicException);
}

TEST(DESEncryptUtilTest, LegacyProviderStaysOutOfTheDefaultContext) {
    // Encrypt first, so that whatever DES needs is already loaded when the default context is
    // searched.
    DESEncryptUtil::Encrypt(BytesOf("hello"), kKey, kIv);
    EVP_CIPHER* des = EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
    EXPECT_EQ(nullptr, des);
    // Freeing null does nothing, so this is right whether or not the fetch found a cipher.
    EVP_CIPHER_free(des);
}

}  // namespace

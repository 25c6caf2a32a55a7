/*
 * Checks RSA encryption with PKCS #1 v1.5 padding and keys held as XML text. A fixed 1024-bit key
 * pair and a cipher text made by the openssl command line tie the code to an outside
 * implementation, while other tests encrypt and decrypt with RSAEncryptUtil alone. RSAKeyXml turns
 * the key text into byte arrays and back, and the tests use it to look inside generated keys.
 * Malformed keys and data of the wrong size must all surface as CryptographicException.
 */
#include "util/codec/RSAEncryptUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Bytes.h"
#include "util/codec/Base64EncodeUtil.h"
#include "util/codec/CryptographicException.h"
#include "util/codec/RSAKeyXml.h"

using BrixelTest::BytesOf;
using QuorelCore::Base64EncodeUtil;
using QuorelCore::CryptographicException;
using QuorelCore::RSAEncryptUtil;
using QuorelCore::RSAKeyXml;

namespace {

// A 1024-bit key from `openssl genpkey -algorithm RSA`, written as XML key
// texts by a script from the numbers `openssl pkey -text` printed.
const std::string kPublicXml =
    "<RSAKeyValue><Modulus>slUrLqaWvuMGb6rDx+55zm42tZj2TZvlmUL6NrdWDzuJkroO1vMQIOcx0JGjCk/D0xKW"
    "Ye0ggid3w1fhRuxDe15VlRhGBEkQOxqmqZwZRCxxa3ulOm3+xSegXDPAn1hq9nkoHEtl5xfNerDrqRZXlIJsRpdhRF"
    "UNp2uzBiCd6rs=</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>";
// The order of the elements matters, with D last and no white space between them, because the
// round-trip test compares the written text with this one character by character.
const std::string kPrivateXml =
    "<RSAKeyValue><Modulus>slUrLqaWvuMGb6rDx+55zm42tZj2TZvlmUL6NrdWDzuJkroO1vMQIOcx0JGjCk/D0xKW"
    "Ye0ggid3w1fhRuxDe15VlRhGBEkQOxqmqZwZRCxxa3ulOm3+xSegXDPAn1hq9nkoHEtl5xfNerDrqRZXlIJsRpdhRF"
    "UNp2uzBiCd6rs=</Modulus><Exponent>AQAB</Exponent><P>7RO8RQBHMLWU1xf6icdg0kYb1TuXZ8xx3d7zwe"
    "B/MSygIDlDsQ4loG2dfMQMWySD6tn9EDMZRJz+ctItV9QnoQ==</P><Q>wJEXir7Z+Ly8kY9rF8qCNzyVNC+anlgtp"
    "FxhC4hC+myJxpvEzkxumRIbGDELRfdBL/TPVf4qaghSx9Z4+BGE2w==</Q><DP>Pf71Ms4Zz8EMRRs+Jx1+Uj6HNMG"
    "6nCg4dp7A+6grWr6iuQqAiyJ58HP5xRC3cnYgESAkL0JNj0XGvFv+A4O1QQ==</DP><DQ>Fa9BC2q6ePwn7+xKjv9K"
    "8pVr59iEfNhJK30LoJTTlgeq7CaWXvTUb4BOdMbxEgvp11CmGHTqqc4OJFrOfIDciQ==</DQ><InverseQ>6q1SdL7"
    "fjhvJkklxsNwQUviOzbKpcbsHeBuuNdrkaeUJbc4E9ytD5ghC0dvSfhhBevDYHkIzcU1m5voGdg4jZg==</Inverse"
    "Q><D>Fa/p2niD6J7vT3Ey8gN8aLBakucRPQrydxsAFttg6eVRq7hYyacxlO7IzhaH/18H74lZJHuT8oAePnFXgiqFY"
    "i0ssbTCQqi7qYnuAzRadmOrKJ1vlUob62wbxzSZBtrGgNxiogu0bNWAG1UPPU1GgsiVDCEjN1EFa0X3fwOBBIE=</D"
    "></RSAKeyValue>";

// openssl pkeyutl -encrypt -pkeyopt rsa_padding_mode:pkcs1 of kPlain, in Base64.
const std::string kPlain = "Brixel RSA test 你好";
// Random padding means a new encryption of kPlain would not give this text again, so it can only
// be checked by deciphering it.
const std::string kCipherBase64 =
    "RfTg82bSp/SHZxHV2kC9TACegJKMJfVWBBw2TeHM4E6x8lefDI7NW7OUOr+9QLYlIdodA/sRv3BwSTN8f3jQRStg4k"
    "wxwgnZ5cMBPOGhllvWiffvhbzSG4DqFYIJuS+jaAb1IrLO2dlejoCmXfF6+BezoyyORxOodz2jfvkTfGE=";

// A mistake made alike in Encrypt and Decrypt would cancel out in a round trip; it shows here,
// where the cipher text comes from elsewhere.
TEST(RSAEncryptUtilTest, DecryptsWhatTheOpensslCommandLineEnciphered) {
    EXPECT_EQ(
        BytesOf(kPlain),
        RSAEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(kCipherBase64), kPrivateXml));
}

TEST(RSAEncryptUtilTest, PublicKeyTextEnciphersForThePrivateKeyText) {
    const std::vector<uint8_t> cipher = RSAEncryptUtil::Encrypt(BytesOf(kPlain), kPublicXml);
    // A cipher text is as long as the modulus: 1024 bits are 128 bytes, whatever the length of the
    // plain text.
    EXPECT_EQ(128u, cipher.size());
    EXPECT_EQ(BytesOf(kPlain), RSAEncryptUtil::Decrypt(cipher, kPrivateXml));
    // PKCS #1 v1.5 pads with random bytes: two encryptions differ.
    EXPECT_NE(cipher, RSAEncryptUtil::Encrypt(BytesOf(kPlain), kPublicXml));
}

TEST(RSAEncryptUtilTest, KeyTextsRoundTripThroughTheXmlForm) {
    EXPECT_EQ(kPrivateXml, RSAKeyXml::Write(RSAKeyXml::Read(kPrivateXml), true));
    // Passing false drops the private numbers, so the private key text yields exactly the public
    // one.
    EXPECT_EQ(kPublicXml, RSAKeyXml::Write(RSAKeyXml::Read(kPrivateXml), false));
    EXPECT_EQ(kPublicXml, RSAKeyXml::Write(RSAKeyXml::Read(kPublicXml), false));
}

TEST(RSAEncryptUtilTest, GeneratedPairHasTheXmlFormAndWorks) {
    std::string privateKey;
    std::string publicKey;
    // Both outputs are strings, so swapped arguments would still compile; the private key comes
    // first.
    RSAEncryptUtil::GenerateKey(privateKey, publicKey);
    const QuorelCore::RSAParameters priv = RSAKeyXml::Read(privateKey);
    const QuorelCore::RSAParameters pub = RSAKeyXml::Read(publicKey);
    // 256 bytes make a 2048-bit modulus, and the exponent bytes 1, 0, 1 are 65537, the AQAB of the
    // XML texts.
    EXPECT_EQ(256u, priv.Modulus.size());
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 1}), priv.Exponent);
    EXPECT_EQ(256u, priv.D.size());
    // These numbers have half the modulus length. The sizes are exact, so a value that happens to
    // start with a zero byte must keep it when written; otherwise this would fail for some
    // generated keys.
    for (const auto* half : {&priv.P, &priv.Q, &priv.DP, &priv.DQ, &priv.InverseQ}) {
        EXPECT_EQ(128u, half->size());
    }
    EXPECT_EQ(priv.Modulus, pub.Modulus);
    EXPECT_FALSE(pub.HasPrivate());
    EXPECT_EQ(std::string::npos, publicKey.find("<D>"));
    const std::vector<uint8_t> cipher = RSAEncryptUtil::Encrypt(BytesOf("pair"), publicKey);
    EXPECT_EQ(BytesOf("pair"), RSAEncryptUtil::Decrypt(cipher, privateKey));
}

TEST(RSAEncryptUtilTest, KeyTextsOfTheWrongFormRaise) {
    std::string noD = kPrivateXml;
    // The count runs from "<D>" through the four characters of "</D>". The search does not stop at
    // "<DP>" or "<DQ>", as their third character is not ">".
    noD.erase(noD.find("<D>"), noD.find("</D>") + 4 - noD.find("<D>"));
    // In order: empty text, no elements, no exponent, a modulus that is not Base64, a text cut off
    // in the middle, and a wrong root element. A Base64 failure inside a key must therefore also
    // come out as CryptographicException.
    const std::string bad[] = {
        "",
        "<RSAKeyValue></RSAKeyValue>",
        "<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>",
        "<RSAKeyValue><Modulus>not base64!</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Modulus>AQAB",
        "<Key><Modulus>AQAB</Modulus><Exponent>AQAB</Exponent></Key>",
    };
    for (const std::string& key : bad) {
        EXPECT_THROW(RSAEncryptUtil::Encrypt(BytesOf("x"), key), CryptographicException) << key;
        EXPECT_THROW(RSAEncryptUtil::Decrypt(std::vector<uint8_t>(128), key),
                     CryptographicException)
            << key;
    }
    EXPECT_THROW(RSAEncryptUtil::Decrypt(std::vector<uint8_t>(128), noD), CryptographicException);
    // The text that serves Encrypt is not enough here, since deciphering needs the private
    // numbers.
    EXPECT_THROW(RSAEncryptUtil::Decrypt(std::vector<uint8_t>(128), kPublicXml),
                 CryptographicException);
}

TEST(RSAEncryptUtilTest, DataThatDoesNotFitOrDecipherRaises) {
    // PKCS #1 v1.5 leaves 128 - 11 bytes for a 1024-bit key.
    EXPECT_EQ(128u, RSAEncryptUtil::Encrypt(std::vector<uint8_t>(117, 7), kPublicXml).size());
    EXPECT_THROW(RSAEncryptUtil::Encrypt(std::vector<uint8_t>(118, 7), kPublicXml),
                 CryptographicException);
    std::vector<uint8_t> tampered = Base64EncodeUtil::Base64DecodeBytes(kCipherBase64);
    tampered[5] ^= 0x40;
    EXPECT_THROW(RSAEncryptUtil::Decrypt(tampered, kPrivateXml), CryptographicException);
    // One byte short of the 128-byte modulus.
    EXPECT_THROW(RSAEncryptUtil::Decrypt(std::vector<uint8_t>(127, 1), kPrivateXml),
                 CryptographicException);
}

}  // namespace

/*
 * Makes and checks purchase tokens of the form nonce, dot, MAC, both parts in lower-case hex. Sign
 * draws a fresh nonce and Verify reads it back from the token; both then go through Mac, so they
 * agree on the signed bytes. Any change to Domain, the field order or the length prefixes makes
 * earlier tokens fail to verify.
 */
#include "host/StoreSignature.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Host {
namespace {

constexpr std::size_t NonceBytes = 16;
constexpr std::size_t MacBytes = 32;
constexpr std::string_view Domain = "brixel-store-purchase-v1";

// The high four bits come first, so the byte 0x3f becomes "3f" and the text is twice as long as
// the input.
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0f];
    }
    return text;
}

// Each value is preceded by its length, so that no two different purchases sign the same text.
void Append(std::string& message, std::string_view value) {
    // Without lengths, "ab" then "c" and "a" then "bc" would both read "abc"; here they give
    // "2:ab1:c" and "1:a2:bc".
    message += std::to_string(value.size());
    message += ':';
    message += value;
}

std::string Mac(std::string_view key, std::string_view packageName, std::string_view productId,
                std::string_view orderId, std::string_view nonce) {
    std::string message(Domain);
    for (std::string_view value : {packageName, productId, orderId, nonce}) {
        Append(message, value);
    }
    std::array<unsigned char, MacBytes> mac{};
    unsigned int length = 0;
    const unsigned char* made = HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                                     reinterpret_cast<const unsigned char*>(message.data()),
                                     message.size(), mac.data(), &length);
    if (made == nullptr || length != MacBytes) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return Hex(mac.data(), mac.size());
}

}  // namespace

std::string StoreSignature::Sign(std::string_view key, std::string_view packageName,
                                 std::string_view productId, std::string_view orderId) {
    std::array<unsigned char, NonceBytes> nonce{};
    // A failure throws, so no token is ever issued with the all-zero starting nonce.
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
        throw std::runtime_error("no random bytes for a purchase token");
    }
    const std::string nonceText = Hex(nonce.data(), nonce.size());
    // OpenSSL refuses a null key pointer; an empty key signs with a zero-length key that Verify
    // never accepts.
    const std::string_view signingKey = key.empty() ? std::string_view("", 0) : key;
    // The MAC covers the nonce's hex text and not its raw bytes, which lets Verify pass on the
    // token's first part as it stands.
    return nonceText + "." + Mac(signingKey, packageName, productId, orderId, nonceText);
}

bool StoreSignature::Verify(std::string_view key, std::string_view token,
                            std::string_view packageName, std::string_view productId,
                            std::string_view orderId) {
    if (key.empty()) {
        return false;
    }
    const std::size_t dot = token.find('.');
    // The nonce takes 32 characters and the MAC 64, so a token has its dot at index 32 and is 97
    // characters long. A missing dot gives npos and is refused here too.
    if (dot != NonceBytes * 2 || token.size() != dot + 1 + MacBytes * 2) {
        return false;
    }
    const std::string expected = Mac(key, packageName, productId, orderId, token.substr(0, dot));
    const std::string_view given = token.substr(dot + 1);
    // Compares in a time that does not depend on where the texts differ. The length check above
    // guarantees that `given` has the 64 characters read here.
    return CRYPTO_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

}  // namespace Host

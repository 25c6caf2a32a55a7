#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// RSA with PKCS #1 v1.5 padding, keys carried as XML key-value texts
// (RSAKeyXml). Stateless; callable from any thread. Failures raise
// CryptographicException.
class RSAEncryptUtil {
  public:
    // A new 2048-bit key pair: `privateKey` with the private parameters,
    // `publicKey` with the modulus and exponent only.
    static void GenerateKey(std::string& privateKey, std::string& publicKey);
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::string_view publicKey);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::string_view privateKey);
};

}  // namespace QuorelCore

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace QuorelCore {

// Single DES in CBC mode with PKCS #7 padding, an 8-byte key and an 8-byte
// vector. Single DES lives in OpenSSL's legacy provider, which this helper
// loads into a library context of its own so that the rest of the process
// keeps the default set of algorithms. Stateless; callable from any thread.
// Failures raise CryptographicException.
class DESEncryptUtil {
  public:
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data,
                                        std::span<const uint8_t> desrgbKey,
                                        std::span<const uint8_t> desrgbIV);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data,
                                        std::span<const uint8_t> desrgbKey,
                                        std::span<const uint8_t> desrgbIV);
};

}  // namespace QuorelCore

#pragma once

#include <openssl/types.h>

#include <cstdint>
#include <span>
#include <vector>

namespace QuorelCore {

// One pass of a CBC block cipher over a whole input, shared by the AES and DES
// helpers. The caller checks key and vector sizes first.
class BlockCipher {
  public:
    enum class Direction { Encrypt, Decrypt };
    enum class Padding { None, Pkcs7 };

    // Raises CryptographicException when OpenSSL refuses (for example a
    // deciphered padding that is not valid).
    static std::vector<uint8_t> Run(const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                                    std::span<const uint8_t> iv, Direction direction,
                                    Padding padding, std::span<const uint8_t> input);
};

}  // namespace QuorelCore

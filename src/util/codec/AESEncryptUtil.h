#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// The system's cipher: AES-CBC over the UTF-8 bytes of a text, zero bytes
// appended up to whole blocks, bare ciphertext (no vector, length or padding
// marker). The configuration documents, server frames and caches share it.
// Stateless; callable from any thread. Failures raise CryptographicException.
class AESEncryptUtil {
  public:
    static constexpr size_t byteMatrixSize = 16;
    static constexpr std::string_view zeroString{"\0", 1};

    // The key's byte count (16, 24 or 32) picks AES-128, -192 or -256; the
    // vector must be 16 bytes.
    static std::vector<uint8_t> Encrypt(std::string_view text, std::string_view key,
                                        std::string_view iVector);
    // With EncryptConst's key and vector.
    static std::vector<uint8_t> Encrypt(std::string_view text);

    // Deciphers whole blocks, reads them as UTF-8 (invalid sequences become
    // U+FFFD) and cuts the text at its first NUL unless that NUL comes first.
    static std::string Decrypt(std::span<const uint8_t> bytes, std::string_view key,
                               std::string_view iVector);
    static std::string Decrypt(std::span<const uint8_t> bytes);
};

}  // namespace QuorelCore

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace QuorelCore {

// XOR with a fixed 12-byte key, in place: byte i with key byte i mod 12.
// Applying it twice restores the bytes. Stateless; the caller must not share
// the buffer with another thread during the call.
class XorEncryptUtil {
  public:
    static const std::array<uint8_t, 12> key;

    // Changes `buffer` in place and returns that same buffer.
    static std::vector<uint8_t>& Encrypt(std::vector<uint8_t>& buffer);
    static std::vector<uint8_t>& Decrypt(std::vector<uint8_t>& buffer);
    // As above, then the changed bytes read as UTF-8 text.
    static std::string EncryptString(std::vector<uint8_t>& buffer);
    static std::string DecryptString(std::vector<uint8_t>& buffer);
};

}  // namespace QuorelCore

/*
 * XORs a buffer in place with a short repeating key copied from a constant table, and can return
 * the result as text. All four methods end in the loop of Encrypt, so the two string forms change
 * the caller's buffer as well.
 */
#include "util/codec/XorEncryptUtil.h"

#include "util/codec/EncodeConst.h"

namespace QuorelCore {
namespace {

// The program's constant table the key is taken from: the first twelve of
// these bytes.
constexpr uint8_t kKeyTable[] = {0x5A, 0xC3, 0x17, 0x8E, 0x2B, 0xF0, 0x64, 0x9D,
                                 0x31, 0xE6, 0x4F, 0xB8, 0x72, 0x0D, 0xA9, 0x56};

constexpr std::array<uint8_t, 12> KeyFromTable() {
    std::array<uint8_t, 12> key{};
    for (size_t i = 0; i < key.size(); ++i) {
        key[i] = kKeyTable[i];
    }
    return key;
}

}  // namespace

// KeyFromTable is constexpr, so the key is set before any dynamic initialisation runs and other
// static objects can already use it.
const std::array<uint8_t, 12> XorEncryptUtil::key = KeyFromTable();

std::vector<uint8_t>& XorEncryptUtil::Encrypt(std::vector<uint8_t>& buffer) {
    for (size_t i = 0; i < buffer.size(); ++i) {
        buffer[i] ^= key[i % key.size()];
    }
    return buffer;
}

std::vector<uint8_t>& XorEncryptUtil::Decrypt(std::vector<uint8_t>& buffer) {
    return Encrypt(buffer);
}

std::string XorEncryptUtil::EncryptString(std::vector<uint8_t>& buffer) {
    return EncodeConst::UTF8.GetString(Encrypt(buffer));
}

std::string XorEncryptUtil::DecryptString(std::vector<uint8_t>& buffer) {
    return EncodeConst::UTF8.GetString(Decrypt(buffer));
}

}  // namespace QuorelCore

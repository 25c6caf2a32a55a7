/*
 * Makes a one-line key file and reads it back. Making starts with a read: a file that already
 * holds a well-formed key is kept, so repeated runs leave the key unchanged, while a missing or
 * malformed one is written anew. Failures come back as text in the caller's fault.
 */
#include "devserver/StoreKeyFile.h"

#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <system_error>

namespace DevServer {
namespace {

constexpr std::size_t KeyBytes = 32;

// Uppercase hex digits are refused; Make writes lowercase ones only.
bool IsKey(const std::string& text) {
    return text.size() == KeyBytes * 2 &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

bool StoreKeyFile::Make(const std::filesystem::path& dir, std::string& fault) {
    const std::filesystem::path file = dir / FileName;
    // Finding no key is the normal case on a first run, so that message stays out of the caller's
    // fault.
    std::string ignored;
    if (!Read(file, ignored).empty()) {
        return true;
    }
    std::array<unsigned char, KeyBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        fault = "no random bytes for the store's key";
        return false;
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string key;
    // The high half goes first: byte 0x3a becomes "3a", so 32 bytes give 64 digits.
    for (unsigned char byte : bytes) {
        key += Digits[byte >> 4];
        key += Digits[byte & 0x0f];
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    {
        std::ofstream out(file, std::ios::trunc);
        out << key << '\n';
        if (!out) {
            fault = "cannot write " + file.string();
            return false;
        }
    }
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    if (error) {
        fault = "cannot restrict " + file.string() + ": " + error.message();
        return false;
    }
    return true;
}

std::string StoreKeyFile::Read(const std::filesystem::path& file, std::string& fault) {
    std::ifstream in(file);
    std::string key;
    if (!in || !std::getline(in, key)) {
        fault = "no store key in " + file.string();
        return "";
    }
    if (!IsKey(key)) {
        fault = file.string() + " holds no store key of 64 hex digits";
        return "";
    }
    return key;
}

}  // namespace DevServer

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Host {

// The phone's own string cipher: AES-256-GCM under a random device key kept in the data folder
// (made on first use, readable by the user only). The name and the associated data are both
// bound into the tag, so a text decrypts only on the same device with the same name and
// associated data; anything else (another device, another name, altered text) gives nothing.
// Safe from any thread.
class DeviceCipher {
  public:
    // Base64 of nonce, cipher text and tag; nullopt when the key cannot be made or kept.
    static std::optional<std::string> Encrypt(std::string_view name, std::string_view raw,
                                              std::string_view associatedData);
    static std::optional<std::string> Decrypt(std::string_view name, std::string_view encrypted,
                                              std::string_view associatedData);
    // The key's file name inside the data folder.
    static constexpr std::string_view KeyFileName = "host_device.key";
    // Forgets the cached key (the file stays).
    static void Reset();
};

}  // namespace Host

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

// JSON texts enciphered by the device's string cipher. The frame codec of the
// server channel joins this class with the channel. Stateless.
class JsonEncryptUtil {
  public:
    // The framework's string cipher: Base64 of AESEncryptUtil::Encrypt of the
    // raw text with the channel key. Name and associated data are not used by
    // this cipher; they are part of the call so that a device cipher can use them.
    static std::string EncryptString(std::string_view name, std::string_view raw,
                                     std::string_view associatedData);
    // The reverse; invalid Base64 throws FormatException, a ciphertext that is
    // not whole blocks CryptographicException.
    static std::string DecryptString(std::string_view name, std::string_view encrypted,
                                     std::string_view associatedData);

    // The JSON of a local file's enciphered text, read as T. An empty
    // deciphered text logs an error naming the path and yields null; a text
    // that does not decipher or is not JSON for T throws to the caller.
    template <class T>
    static std::optional<T> ReadFormText(std::string_view path, std::string_view text,
                                         std::string_view key) {
        const std::string json = DecryptedString(path, text, key);
        if (json.empty()) {
            LogUtil::LogError(std::string("[JsonEncryptUtil]ReadFormText decryptedString Fail: ") +
                              std::string(path));
            return std::nullopt;
        }
        return SerializeUtil::ToObject<T>(json);
    }

    // The JSON of a local cache file's enciphered text (no key), read as T. An
    // empty deciphered text logs an error naming the path and yields null; a
    // text that does not decipher or is not JSON for T throws to the caller.
    template <class T>
    static std::optional<T> ReadFormLocalFile(std::string_view path, std::string_view text) {
        const std::string json = DecryptedString(path, text, {});
        if (json.empty()) {
            LogUtil::LogError(
                std::string("[JsonEncryptUtil]ReadFormLocalFile decryptedString Fail: ") +
                std::string(path));
            return std::nullopt;
        }
        return SerializeUtil::ToObject<T>(json);
    }

  private:
    // The device's decryption of a local file's text. Without a native cipher
    // (the desktop form of the bridge) it is the framework's DecryptString.
    static std::string DecryptedString(std::string_view path, std::string_view text,
                                       std::string_view key);
};

}  // namespace QuorelCore

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

// A received binary frame whose layout cannot be read (too short for its
// filler count, ciphertext not in whole blocks).
class FrameFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The frame codec of the server channel, and JSON texts enciphered by the
// device's string cipher. Stateless apart from LZ4Helper's shared buffer,
// which makes the LZ4 routines main-thread only.
class JsonEncryptUtil {
  public:
    static constexpr int MsgFirstLength = 1;
    // The filler alphabet: every digit and lower-case letter once.
    static constexpr std::string_view RandomKeys = "k3v9m1x7q5z0b8n2w4r6tjyhgfdsaplouiec";
    static constexpr std::size_t LZ4_SKIP_SIZE = 128;
    static constexpr int LZ4_CompressionFlagOffset = 1;
    static constexpr int LZ4_LengthFlagOffset = 4;
    static constexpr std::uint8_t LZ4_UnCompressionFlag = 0;
    static constexpr std::uint8_t LZ4_BeenCompressedFlag = 1;

    // The application id whose length joins the filler count of an enciphered
    // frame; the application core above this layer fills it at start-up.
    // Unset, the id counts as empty.
    static inline const std::string& (*PackageName)() = nullptr;

    // One enciphered frame: the filler count n = (nameLength + the package
    // name's length) mod 256, n filler characters, then the AES ciphertext of
    // the text (channel key, zero-padded).
    static std::vector<std::uint8_t> Encrypt(std::string_view text, std::size_t nameLength);
    // `count` filler characters drawn from RandomKeys (none for 0 or less).
    static std::string GetRandomChars(int count);
    // The filler character a uniform value r in [0, 1] draws: ceil(r * 36),
    // clamped to the alphabet.
    static char RandomKeyAt(float r);
    // The JSON text of an enciphered frame; FrameFormatError when the frame is
    // empty, shorter than 1 + its filler count, or its ciphertext is empty or
    // not whole 16-byte blocks.
    static std::string Decrypt(std::span<const std::uint8_t> bytes);
    // The text after the flag byte of a plain frame (FrameFormatError when empty).
    static std::string NoDecompressNoEncryptLZ4JsonProto(std::span<const std::uint8_t> bytes);
    // The text of a compressed frame, or null (logged) when its length is not
    // within 1 ... 1,048,576, the block is malformed or yields another length.
    static std::optional<std::string> DecompressNoEncryptLZ4JsonProto(
        std::span<const std::uint8_t> bytes);
    // A plain frame for a text of at most LZ4_SKIP_SIZE bytes, else a
    // compressed one (plain again when compression fails).
    static std::vector<std::uint8_t> NoEncryptLZ4JsonProto(std::string_view json);

    // The device's string cipher, as the native bridge offers it (name, raw or enciphered
    // text, associated data); the bridge above this layer fills both at its start and clears
    // them when it goes. Unset, local texts use the framework's cipher below. An empty result
    // means the text could not be enciphered or deciphered.
    using StringCipher = std::string (*)(std::string_view name, std::string_view text,
                                         std::string_view associatedData);
    static inline StringCipher DeviceEncrypt = nullptr;
    static inline StringCipher DeviceDecrypt = nullptr;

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

    // Writes the text enciphered with the device's cipher when the bridge offers one, else the
    // framework's (the path names it, the key is its associated data): first to path + ".tmp",
    // then renamed over the path, so that a failed write never leaves half a file where a good
    // one was. The folder must exist. Throws std::runtime_error when the text cannot be
    // enciphered or the file cannot be written.
    static void WriteInLocalFile(std::string_view path, std::string_view text,
                                 std::string_view key);

  private:
    static std::string EncryptedString(std::string_view path, std::string_view text,
                                       std::string_view key);
    // The device's decryption of a local file's text when the bridge offers a cipher; a text
    // it does not decipher (one written by the framework's cipher before the device's took
    // over, or a built-in document) is read with the framework's DecryptString, so that such
    // files still read and are enciphered by the device at their next write.
    static std::string DecryptedString(std::string_view path, std::string_view text,
                                       std::string_view key);
};

}  // namespace QuorelCore

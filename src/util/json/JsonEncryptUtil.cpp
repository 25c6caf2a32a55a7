/*
 * Turns JSON text into byte frames for a server channel and into enciphered text for local files,
 * and back again. Enciphered frames hide the AES ciphertext behind a counted run of random filler,
 * while the LZ4 frames start with a flag byte and, when compressed, a four-byte length. Both LZ4
 * directions work through the output buffer owned by LZ4Helper and copy their result out before
 * returning. Local text goes through the device hooks when they are set and otherwise through AES
 * plus Base64, and file writes go to a temporary that is then renamed.
 */
#include "util/json/JsonEncryptUtil.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "util/codec/AESEncryptUtil.h"
#include "util/codec/Base64EncodeUtil.h"
#include "util/codec/LZ4Helper.h"
#include "util/log/LogUtil.h"
#include "util/scene/MathUtil.h"

namespace QuorelCore {
namespace {

std::size_t PackageNameLength() {
    return JsonEncryptUtil::PackageName != nullptr ? JsonEncryptUtil::PackageName().size() : 0;
}

// The length comes from the span, so zero bytes inside the text are kept and no terminator is
// needed.
std::string TextOf(std::span<const std::uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

std::vector<std::uint8_t> JsonEncryptUtil::Encrypt(std::string_view text, std::size_t nameLength) {
    const std::vector<std::uint8_t> cipher = AESEncryptUtil::Encrypt(text);
    // The modulo keeps the count within the one byte that Decrypt reads back: a name length of 250
    // and a package name of 20 give 270, so 14 filler characters.
    const auto count = static_cast<std::uint8_t>((nameLength + PackageNameLength()) % 256);
    const std::string filler = GetRandomChars(count);
    std::vector<std::uint8_t> frame;
    frame.reserve(1 + filler.size() + cipher.size());
    frame.push_back(count);
    frame.insert(frame.end(), filler.begin(), filler.end());
    frame.insert(frame.end(), cipher.begin(), cipher.end());
    return frame;
}

char JsonEncryptUtil::RandomKeyAt(float r) {
    const auto last = static_cast<int>(RandomKeys.size()) - 1;
    // With 36 characters, r = 0.5 gives index 18, and r = 1 gives 36, which the clamp brings down
    // to 35. Index 0 comes from r = 0 alone, because ceil lifts any larger value to at least 1.
    const int index =
        std::clamp(static_cast<int>(std::ceil(r * static_cast<float>(RandomKeys.size()))), 0, last);
    return RandomKeys[static_cast<std::size_t>(index)];
}

std::string JsonEncryptUtil::GetRandomChars(int count) {
    std::string chars;
    if (count <= 0) {
        return chars;
    }
    chars.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        chars.push_back(RandomKeyAt(MathUtil::RandomZeroOne()));
    }
    return chars;
}

std::string JsonEncryptUtil::Decrypt(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        throw FrameFormatError("empty enciphered frame");
    }
    // The first byte is the filler count, so a count of 14 puts the ciphertext at offset 15. The
    // filler itself is skipped unchecked.
    const std::size_t start = MsgFirstLength + bytes[0];
    // Equality is rejected too: a frame that ends with its filler has no ciphertext.
    if (bytes.size() <= start) {
        throw FrameFormatError("enciphered frame shorter than its filler");
    }
    const auto cipher = bytes.subspan(start);
    if (cipher.size() % AESEncryptUtil::byteMatrixSize != 0) {
        throw FrameFormatError("enciphered frame not in whole blocks");
    }
    return AESEncryptUtil::Decrypt(cipher);
}

std::string JsonEncryptUtil::NoDecompressNoEncryptLZ4JsonProto(
    std::span<const std::uint8_t> bytes) {
    // Taking a subspan past the end is undefined, so the empty frame must be stopped here. A frame
    // holding just the flag byte yields an empty text.
    if (bytes.empty()) {
        throw FrameFormatError("empty plain frame");
    }
    return TextOf(bytes.subspan(LZ4_CompressionFlagOffset));
}

std::optional<std::string> JsonEncryptUtil::DecompressNoEncryptLZ4JsonProto(
    std::span<const std::uint8_t> bytes) {
    constexpr std::size_t header = LZ4_CompressionFlagOffset + LZ4_LengthFlagOffset;
    // Stays at -1 when the header or length is rejected, so those cases share the failure branch
    // below with a failed decompression.
    int produced = -1;
    if (bytes.size() > header) {
        // The length is little-endian: bytes 44, 1, 0, 0 give 44 + 256 = 300. Widening before the
        // shift keeps the top byte out of a signed int's sign bit; a length with that bit set
        // turns negative in the cast and fails the range check.
        const std::uint32_t raw = std::uint32_t{bytes[1]} | std::uint32_t{bytes[2]} << 8 |
                                  std::uint32_t{bytes[3]} << 16 | std::uint32_t{bytes[4]} << 24;
        const auto length = static_cast<std::int32_t>(raw);
        std::span<const std::uint8_t> out;
        if (length >= 1 && static_cast<std::size_t>(length) <= LZ4Helper::FixedOutBufferSize) {
            produced = LZ4Helper::DecompressBufferPartialFixed(bytes, LZ4_CompressionFlagOffset,
                                                               LZ4_LengthFlagOffset, length, out);
        }
    }
    if (produced <= 0) {
        LogUtil::LogError("[JsonEncryptUtil]DecompressLZ4JsonProto Fail!");
        return std::nullopt;
    }
    // The copy is needed because the view points into the shared buffer, which later LZ4 calls
    // reuse.
    return TextOf(LZ4Helper::FixedOutBuffer().first(static_cast<std::size_t>(produced)));
}

std::vector<std::uint8_t> JsonEncryptUtil::NoEncryptLZ4JsonProto(std::string_view json) {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(json.data());
    std::vector<std::uint8_t> frame;
    if (json.size() > LZ4_SKIP_SIZE) {
        std::span<const std::uint8_t> out;
        const int size = LZ4Helper::CompressBufferPartialFixed({begin, json.size()}, 0, out);
        if (size >= 1) {
            // The header stores the size before compression, which is what the decompressing side
            // needs; 300 is written as 44, 1, 0, 0.
            const auto length = static_cast<std::uint32_t>(json.size());
            frame = {LZ4_BeenCompressedFlag, static_cast<std::uint8_t>(length),
                     static_cast<std::uint8_t>(length >> 8),
                     static_cast<std::uint8_t>(length >> 16),
                     static_cast<std::uint8_t>(length >> 24)};
            frame.insert(frame.end(), out.begin(), out.begin() + size);
            return frame;
        }
        LogUtil::LogError("[JsonEncryptUtil]NoEncryptLZ4JsonProto Fail!");
    }
    // Reached by short texts and by those whose compression failed, so the caller gets a readable
    // frame either way.
    frame.push_back(LZ4_UnCompressionFlag);
    frame.insert(frame.end(), begin, begin + json.size());
    return frame;
}

std::string JsonEncryptUtil::EncryptString(std::string_view /*name*/, std::string_view raw,
                                           std::string_view /*associatedData*/) {
    return Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(raw));
}

std::string JsonEncryptUtil::DecryptString(std::string_view /*name*/, std::string_view encrypted,
                                           std::string_view /*associatedData*/) {
    return AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(encrypted));
}

std::string JsonEncryptUtil::EncryptedString(std::string_view path, std::string_view text,
                                             std::string_view key) {
    if (DeviceEncrypt == nullptr) {
        return EncryptString(path, text, key);
    }
    std::string enciphered = DeviceEncrypt(path, text, key);
    // A refusal throws instead of falling back to the framework cipher, unlike decryption, which
    // does fall back.
    if (enciphered.empty()) {
        throw std::runtime_error("the device cipher refused " + std::string(path));
    }
    return enciphered;
}

std::string JsonEncryptUtil::DecryptedString(std::string_view path, std::string_view text,
                                             std::string_view key) {
    if (DeviceDecrypt != nullptr) {
        std::string json = DeviceDecrypt(path, text, key);
        if (!json.empty()) {
            return json;
        }
    }
    return DecryptString(path, text, key);
}

void JsonEncryptUtil::WriteInLocalFile(std::string_view path, std::string_view text,
                                       std::string_view key) {
    // Enciphering comes before any file is opened, so a refusal leaves the disk untouched.
    const std::string enciphered = EncryptedString(path, text, key);
    const std::filesystem::path target{std::string(path)};
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(enciphered.data(), static_cast<std::streamsize>(enciphered.size()));
        // Closing flushes the buffered bytes, so the stream is tested afterwards; that one test
        // also catches a failed open or write.
        file.close();
        if (!file) {
            std::error_code ignored;
            // The error-code overload keeps a failed removal from throwing in place of the write
            // error.
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot replace " + target.string());
    }
}

}  // namespace QuorelCore

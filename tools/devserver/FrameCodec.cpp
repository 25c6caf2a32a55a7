/*
 * Packs JSON texts into binary frames and unpacks them, for both directions of the connection. A
 * server frame tells its form by its first byte: 0 is plain, 1 is LZ4, and 2 or more is the number
 * of filler bytes before AES cipher text. Client frames use the enciphered form alone, so there 0
 * and 1 are ordinary filler counts. DecodeServer hands the enciphered form to DecodeClient, so
 * both share one layout, key and vector. Encoding changes the codec's state: the random generator
 * and the turn of the mixed mode.
 */
#include "devserver/FrameCodec.h"

#include <lz4.h>

#include <cstring>
#include <limits>

#include "util/codec/AESEncryptUtil.h"

namespace DevServer {
namespace {

constexpr uint8_t PlainMarker = 0;
constexpr uint8_t Lz4Marker = 1;

void Append(std::vector<uint8_t>& out, std::string_view bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

FrameCodec::FrameCodec(std::string key, std::string iVector)
    : key_(std::move(key)), iVector_(std::move(iVector)), random_(std::random_device{}()) {}

std::optional<FrameMode> FrameCodec::ModeOf(std::string_view name) {
    if (name == "plain") {
        return FrameMode::Plain;
    }
    if (name == "lz4") {
        return FrameMode::Lz4;
    }
    if (name == "enciphered") {
        return FrameMode::Enciphered;
    }
    if (name == "mixed") {
        return FrameMode::Mixed;
    }
    return std::nullopt;
}

std::optional<std::string> FrameCodec::DecodeClient(std::span<const uint8_t> frame,
                                                    std::string& fault) const {
    if (frame.empty()) {
        fault = "empty binary frame";
        return std::nullopt;
    }
    // The count byte and the filler come before the cipher text: a first byte of 5 puts it at
    // offset 6.
    const std::size_t start = 1 + std::size_t{frame[0]};
    // The size test must come first: the subtraction is unsigned and would wrap for a frame
    // shorter than its filler. It also refuses a frame with no cipher text at all.
    if (frame.size() <= start ||
        (frame.size() - start) % QuorelCore::AESEncryptUtil::byteMatrixSize != 0) {
        fault = "binary frame is not a filler and whole cipher blocks";
        return std::nullopt;
    }
    // A failed decipher becomes a refusal with a text, so a bad frame does not throw out of the
    // codec.
    try {
        return QuorelCore::AESEncryptUtil::Decrypt(frame.subspan(start), key_, iVector_);
    } catch (const std::exception& e) {
        fault = std::string("binary frame cannot be deciphered: ") + e.what();
        return std::nullopt;
    }
}

std::vector<uint8_t> FrameCodec::EncodeClient(std::string_view json, uint8_t filler) {
    // Braces make a vector holding one byte, the count; parentheses would make `filler` zero
    // bytes.
    std::vector<uint8_t> out{filler};
    AppendFiller(out, filler);
    const std::vector<uint8_t> cipher = QuorelCore::AESEncryptUtil::Encrypt(json, key_, iVector_);
    out.insert(out.end(), cipher.begin(), cipher.end());
    return out;
}

std::vector<uint8_t> FrameCodec::EncodeServer(std::string_view json, FrameMode mode) {
    if (mode == FrameMode::Mixed) {
        static constexpr FrameMode Turns[] = {FrameMode::Plain, FrameMode::Lz4,
                                              FrameMode::Enciphered};
        // Each mixed call takes the next form and moves the turn on, wrapping after the third. The
        // turn belongs to the codec, so all callers sharing one codec advance it together.
        mode = Turns[mixedTurn_];
        mixedTurn_ = (mixedTurn_ + 1) % 3;
    }
    std::vector<uint8_t> out;
    if (mode == FrameMode::Plain) {
        out.push_back(PlainMarker);
        Append(out, json);
    } else if (mode == FrameMode::Lz4) {
        const int length = static_cast<int>(json.size());
        // The header takes 5 bytes, the marker and a four-byte length. The rest is sized for LZ4's
        // worst case, so that text that does not shrink still fits.
        out.resize(5 + static_cast<std::size_t>(LZ4_compressBound(length)));
        out[0] = Lz4Marker;
        const auto raw = static_cast<uint32_t>(length);
        // Stores the uncompressed length with the low byte first: 300 becomes 44, 1, 0, 0.
        // DecodeServer reads it back the same way.
        for (int i = 0; i < 4; ++i) {
            out[1 + i] = static_cast<uint8_t>(raw >> (8 * i));
        }
        const int written =
            LZ4_compress_default(json.data(), reinterpret_cast<char*>(out.data() + 5), length,
                                 static_cast<int>(out.size() - 5));
        // Cuts off the unused part of the worst-case buffer; the receiver takes the compressed
        // size from the length of the frame.
        out.resize(5 + static_cast<std::size_t>(written > 0 ? written : 0));
    } else {
        // Starts at 2 because a count of 0 or 1 would be read as the plain or LZ4 marker; 255 is
        // the most one byte holds.
        const int filler = std::uniform_int_distribution<int>(2, 255)(random_);
        out.push_back(static_cast<uint8_t>(filler));
        AppendFiller(out, filler);
        const std::vector<uint8_t> cipher =
            QuorelCore::AESEncryptUtil::Encrypt(json, key_, iVector_);
        out.insert(out.end(), cipher.begin(), cipher.end());
    }
    return out;
}

std::optional<std::string> FrameCodec::DecodeServer(std::span<const uint8_t> frame) const {
    if (frame.empty()) {
        return std::nullopt;
    }
    // A frame of the marker alone gives an empty text, which differs from the nullopt of a refused
    // frame.
    if (frame[0] == PlainMarker) {
        return std::string(frame.begin() + 1, frame.end());
    }
    if (frame[0] == Lz4Marker) {
        if (frame.size() < 5) {
            return std::nullopt;
        }
        uint32_t raw = 0;
        for (int i = 0; i < 4; ++i) {
            raw |= uint32_t{frame[1 + i]} << (8 * i);
        }
        // The length comes from the frame, so it is capped at 64 MiB (67108864 bytes) before a
        // buffer of that size is allocated.
        if (raw > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) || raw > (64u << 20)) {
            return std::nullopt;
        }
        std::string text(raw, '\0');
        const int read =
            LZ4_decompress_safe(reinterpret_cast<const char*>(frame.data() + 5), text.data(),
                                static_cast<int>(frame.size() - 5), static_cast<int>(raw));
        // A negative result means malformed data; a shorter one means that the header's length
        // does not match the content.
        if (read < 0 || static_cast<uint32_t>(read) != raw) {
            return std::nullopt;
        }
        return text;
    }
    // The reason is dropped, since this method reports failure by nullopt alone.
    std::string fault;
    return DecodeClient(frame, fault);
}

void FrameCodec::AppendFiller(std::vector<uint8_t>& out, int count) {
    static constexpr char Characters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Both ends are included: 0 to 35 covers the 36 characters and leaves out the terminating zero
    // at index 36.
    std::uniform_int_distribution<int> pick(0, 35);
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<uint8_t>(Characters[pick(random_)]));
    }
}

}  // namespace DevServer

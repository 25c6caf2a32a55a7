#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace DevServer {

// How replies go out on a cleartext connection (on a TLS one they are text).
enum class FrameMode { Plain, Lz4, Enciphered, Mixed };

// The binary frames of the channel. A client's binary frame is its filler
// count n (byte 0, any value), n filler bytes, then the AES-CBC ciphertext of
// the zero-padded JSON text. The server writes byte 0 as 0 (plain text), 1
// (signed 32-bit little-endian length, then one LZ4 block) or a filler count
// of at least 2, so its frames never read as the other two layouts.
class FrameCodec {
  public:
    FrameCodec(std::string key, std::string iVector);

    static std::optional<FrameMode> ModeOf(std::string_view name);

    // The JSON text of a client's binary frame; null, with `fault`, when the
    // frame is empty, shorter than its filler or not whole cipher blocks.
    std::optional<std::string> DecodeClient(std::span<const uint8_t> frame,
                                            std::string& fault) const;
    // A client's frame with `filler` filler bytes (0 to 255), as a client writes it.
    std::vector<uint8_t> EncodeClient(std::string_view json, uint8_t filler);

    // A server frame in this mode (Mixed takes the three layouts in turn).
    std::vector<uint8_t> EncodeServer(std::string_view json, FrameMode mode);
    // Reads any server layout; null when it is none.
    std::optional<std::string> DecodeServer(std::span<const uint8_t> frame) const;

  private:
    void AppendFiller(std::vector<uint8_t>& out, int count);

    std::string key_;
    std::string iVector_;
    std::minstd_rand random_;
    int mixedTurn_ = 0;
};

}  // namespace DevServer

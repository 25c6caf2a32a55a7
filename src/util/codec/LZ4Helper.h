#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace QuorelCore {

// LZ4 blocks (the LZ4 block format) of the server frames, decoded into and
// encoded from one shared 1 MiB buffer so a message costs no allocation.
// Main thread only: a caller copies what it needs before the next call.
// Failures are results only (0, a negative length or false); nothing is logged.
class LZ4Helper {
  public:
    static inline int Level = 3;
    static inline int ProtoLevel = 3;
    static constexpr bool IncludeSize = false;
    static constexpr bool UseFooter = false;
    static constexpr bool IsSafe = true;
    static constexpr std::size_t FixedOutBufferSize = 1048576;

    // The one output buffer of both frame calls, made on first use.
    static std::span<uint8_t> FixedOutBuffer();
    // The output of CompressBuffer and DecompressBuffer, replaced by each call.
    static const std::vector<uint8_t>& ReusableOutBuff();

    // All of `inBuffer` as one block at ProtoLevel, written into FixedOutBuffer
    // from `partialIndex` on; `outBuffer` is FixedOutBuffer. Returns the block's
    // length, or 0 when it fails or does not fit.
    static int CompressBufferPartialFixed(std::span<const uint8_t> inBuffer, int partialIndex,
                                          std::span<const uint8_t>& outBuffer);
    // The block from `partialIndex` + `lengthOffset` to the end of `inBuffer`,
    // decoded with every bound checked into the start of FixedOutBuffer; it must
    // decode to exactly `rawSize` bytes. Returns that length, or -1 (a malformed
    // block, a wrong size, a `rawSize` that is negative or larger than the buffer).
    static int DecompressBufferPartialFixed(std::span<const uint8_t> inBuffer, int partialIndex,
                                            int lengthOffset, int rawSize,
                                            std::span<const uint8_t>& outBuffer);

    // A block at Level (limited to 1-9) followed by the raw length, 4 bytes
    // little-endian, in a new ReusableOutBuff.
    static bool CompressBuffer(std::span<const uint8_t> inBuffer,
                               std::span<const uint8_t>& outBuffer);
    // Reads that layout; a length that is negative, above DecompressLimit or
    // not the decoded size fails.
    static bool DecompressBuffer(std::span<const uint8_t> inBuffer,
                                 std::span<const uint8_t>& outBuffer);
};

}  // namespace QuorelCore

/*
 * Compresses and decompresses single LZ4 blocks into two process-wide buffers, and hands results
 * back as spans over them. The partial-fixed pair works in a buffer of constant size and leaves
 * the raw size to the caller. The other pair appends the raw size as a 4-byte trailer and replaces
 * the reusable buffer on each success. A result must be used or copied before the next call on the
 * same buffer, and calls sharing a buffer must not overlap.
 */
#include "util/codec/LZ4Helper.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <limits>

#include "util/codec/DecompressLimit.h"

namespace QuorelCore {
namespace {

// Sized once and never resized, so spans over it stay valid; only their content changes with the
// next partial-fixed call.
std::vector<uint8_t>& FixedBuffer() {
    static std::vector<uint8_t> buffer(LZ4Helper::FixedOutBufferSize);
    return buffer;
}

std::vector<uint8_t>& ReusableBuffer() {
    static std::vector<uint8_t> buffer;
    return buffer;
}

// Levels from 3 on are the high-compression encoder's; below that the fast one.
int CompressBlock(std::span<const uint8_t> in, uint8_t* out, std::size_t capacity, int level) {
    // Checked before the size is narrowed to int. Zero is also what LZ4 returns on failure, so
    // callers have a single value to test.
    if (in.size() > LZ4_MAX_INPUT_SIZE) {
        return 0;
    }
    int dstCapacity = static_cast<int>(std::min<std::size_t>(capacity, INT32_MAX));
    const char* src = reinterpret_cast<const char*>(in.data());
    char* dst = reinterpret_cast<char*>(out);
    int srcSize = static_cast<int>(in.size());
    if (level < LZ4HC_CLEVEL_MIN) {
        return LZ4_compress_default(src, dst, srcSize, dstCapacity);
    }
    return LZ4_compress_HC(src, dst, srcSize, dstCapacity, level);
}

// Decodes the whole block into exactly `rawSize` bytes at `out`, or fails.
bool DecodeBlockExactly(std::span<const uint8_t> block, uint8_t* out, int rawSize) {
    if (block.size() > static_cast<std::size_t>(INT32_MAX)) {
        return false;
    }
    int decoded =
        LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                            reinterpret_cast<char*>(out), static_cast<int>(block.size()), rawSize);
    // A negative error code and a short result both fail: a block that decodes to 90 bytes when
    // 100 were announced is refused.
    return decoded == rawSize;
}

void WriteInt32LittleEndian(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // The lowest byte goes first whatever the machine's own order: 300 is stored as 2C 01 00
        // 00.
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

int32_t ReadInt32LittleEndian(const uint8_t* at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(at[i]) << (8 * i);
    }
    return static_cast<int32_t>(value);
}

}  // namespace

std::span<uint8_t> LZ4Helper::FixedOutBuffer() {
    return FixedBuffer();
}

const std::vector<uint8_t>& LZ4Helper::ReusableOutBuff() {
    return ReusableBuffer();
}

int LZ4Helper::CompressBufferPartialFixed(std::span<const uint8_t> inBuffer, int partialIndex,
                                          std::span<const uint8_t>& outBuffer) {
    std::span<uint8_t> fixed = FixedOutBuffer();
    outBuffer = fixed;
    // An index equal to the buffer size is allowed and leaves no room, so the compressor itself
    // then returns 0.
    if (partialIndex < 0 || static_cast<std::size_t>(partialIndex) > fixed.size()) {
        return 0;
    }
    std::size_t room = fixed.size() - static_cast<std::size_t>(partialIndex);
    // Bytes before partialIndex stay as they were, and the returned length counts the block alone,
    // without that prefix.
    return CompressBlock(inBuffer, fixed.data() + partialIndex, room, ProtoLevel);
}

int LZ4Helper::DecompressBufferPartialFixed(std::span<const uint8_t> inBuffer, int partialIndex,
                                            int lengthOffset, int rawSize,
                                            std::span<const uint8_t>& outBuffer) {
    std::span<uint8_t> fixed = FixedOutBuffer();
    outBuffer = fixed;
    // Added in 64 bits, so two large int arguments cannot overflow before the range check.
    int64_t start = int64_t{partialIndex} + lengthOffset;
    if (rawSize < 0 || static_cast<std::size_t>(rawSize) > fixed.size() || start < 0 ||
        static_cast<uint64_t>(start) > inBuffer.size()) {
        return -1;
    }
    std::span<const uint8_t> block = inBuffer.subspan(static_cast<std::size_t>(start));
    return DecodeBlockExactly(block, fixed.data(), rawSize) ? rawSize : -1;
}

bool LZ4Helper::CompressBuffer(std::span<const uint8_t> inBuffer,
                               std::span<const uint8_t>& outBuffer) {
    std::vector<uint8_t>& reusable = ReusableBuffer();
    reusable.clear();
    outBuffer = {};
    int bound =
        LZ4_compressBound(static_cast<int>(std::min<std::size_t>(inBuffer.size(), INT32_MAX)));
    if (bound <= 0 || inBuffer.size() > LZ4_MAX_INPUT_SIZE) {
        return false;
    }
    // Works in a fresh vector with 4 extra bytes for the trailer. The shared buffer is replaced
    // only after success, so a failure leaves it and outBuffer empty.
    std::vector<uint8_t> block(static_cast<std::size_t>(bound) + 4);
    int length = CompressBlock(inBuffer, block.data(), static_cast<std::size_t>(bound),
                               std::clamp(Level, 1, 9));
    if (length <= 0) {
        return false;
    }
    // The trailer sits directly behind the compressed bytes, which is where DecompressBuffer looks
    // for it: the last 4 bytes of its input.
    WriteInt32LittleEndian(block.data() + length, static_cast<uint32_t>(inBuffer.size()));
    block.resize(static_cast<std::size_t>(length) + 4);
    reusable = std::move(block);
    outBuffer = reusable;
    return true;
}

bool LZ4Helper::DecompressBuffer(std::span<const uint8_t> inBuffer,
                                 std::span<const uint8_t>& outBuffer) {
    std::vector<uint8_t>& reusable = ReusableBuffer();
    reusable.clear();
    outBuffer = {};
    if (inBuffer.size() < 4) {
        return false;
    }
    int32_t rawSize = ReadInt32LittleEndian(inBuffer.data() + inBuffer.size() - 4);
    // The size is only what the input claims, so it is held against the limit before any memory is
    // allocated for it.
    if (rawSize < 0 || static_cast<std::size_t>(rawSize) > DecompressLimit::MaxBytes()) {
        return false;
    }
    // At least one byte, so the decoder is never handed a null destination.
    std::vector<uint8_t> decoded(std::max<std::size_t>(static_cast<std::size_t>(rawSize), 1));
    if (!DecodeBlockExactly(inBuffer.first(inBuffer.size() - 4), decoded.data(), rawSize)) {
        return false;
    }
    // Takes away the extra byte that a raw size of 0 was given, so the result is then empty.
    decoded.resize(static_cast<std::size_t>(rawSize));
    reusable = std::move(decoded);
    outBuffer = reusable;
    return true;
}

}  // namespace QuorelCore

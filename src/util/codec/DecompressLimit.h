#pragma once

#include <atomic>
#include <cstddef>

namespace QuorelCore {

// The most bytes one decompression may produce in memory. Input from outside
// (server frames, downloaded texts) can claim or inflate to any size; past the
// limit a decompression fails instead of exhausting memory.
class DecompressLimit {
  public:
    static constexpr std::size_t DefaultMaxBytes = 64u * 1024u * 1024u;

    static std::size_t MaxBytes() { return maxBytes_.load(std::memory_order_relaxed); }
    static void SetMaxBytes(std::size_t maxBytes) {
        maxBytes_.store(maxBytes, std::memory_order_relaxed);
    }

  private:
    static inline std::atomic<std::size_t> maxBytes_{DefaultMaxBytes};
};

}  // namespace QuorelCore

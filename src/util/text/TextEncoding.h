#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// A UTF-8 text encoding. The two forms differ only in the preamble a writer of
// a whole text file puts first: turning texts into bytes and back is the same
// for both, and never adds a byte-order mark.
class TextEncoding {
  public:
    constexpr explicit TextEncoding(bool emitsByteOrderMark)
        : emitsByteOrderMark_(emitsByteOrderMark) {}

    bool EmitsByteOrderMark() const { return emitsByteOrderMark_; }
    // EF BB BF when the encoding announces a byte-order mark, else empty.
    std::span<const uint8_t> Preamble() const;

    std::vector<uint8_t> GetBytes(std::string_view text) const;
    // Every invalid sequence becomes U+FFFD, one per maximal ill-formed subpart.
    std::string GetString(std::span<const uint8_t> bytes) const;

  private:
    bool emitsByteOrderMark_;
};

}  // namespace QuorelCore

#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "util/text/TextFormat.h"

namespace QuorelCore {

// A reusable text builder. Texts are UTF-8; length, capacity and the maximum
// capacity count UTF-16 code units, as the platform's builder did. Clearing
// keeps the storage, so a builder that is reused allocates only to grow.
class StringBuilder {
  public:
    static constexpr std::size_t Unlimited = std::numeric_limits<int32_t>::max();

    StringBuilder() : StringBuilder(16) {}
    explicit StringBuilder(std::size_t capacity, std::size_t maxCapacity = Unlimited);

    std::size_t Length() const { return length_; }
    std::size_t Capacity() const { return capacity_; }
    std::size_t MaxCapacity() const { return maxCapacity_; }

    // Appends all of the text, or nothing and ArgumentOutOfRangeException when
    // the length would pass the maximum capacity.
    StringBuilder& Append(std::string_view text);
    // `count` copies of an ASCII character, all or nothing as above.
    StringBuilder& Append(char c, std::size_t count);
    // Composite formatting ("{0}" placeholders) appended as one text.
    StringBuilder& AppendFormat(std::string_view format, std::span<const FormatArg> args);

    // Length 0; the storage and its bytes stay.
    void Clear();

    std::string_view View() const { return std::string_view(chars_.data(), size_); }
    std::string ToString() const { return std::string(View()); }
    // The whole storage: the current text followed by whatever earlier texts
    // left behind it. The reference stays valid and follows later changes.
    const std::string& Storage() const { return chars_; }

  private:
    void Grow(std::size_t newLength);

    std::string chars_;
    std::size_t size_ = 0;
    std::size_t length_ = 0;
    std::size_t capacity_;
    std::size_t maxCapacity_;
    std::string scratch_;
};

}  // namespace QuorelCore

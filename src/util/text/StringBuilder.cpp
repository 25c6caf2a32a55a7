/*
 * Appends text into storage that is reused after a clear, counting bytes in size_ and UTF-16 units
 * in length_. An append checks the maximum capacity before it changes the text, overwrites the
 * bytes after size_, then has Grow update the length and the reported capacity.
 */
#include "util/text/StringBuilder.h"

#include <algorithm>
#include "util/text/NumberErrors.h"

#include "util/text/Utf16.h"

namespace QuorelCore {
namespace {

void CheckFits(std::size_t length, std::size_t added, std::size_t maxCapacity) {
    // Compared by subtraction, after the first test rules out wrapping, so that no sum can
    // overflow.
    if (added > maxCapacity || length > maxCapacity - added) {
        throw ArgumentOutOfRangeException("requiredLength", "Capacity exceeds maximum capacity.");
    }
}

}  // namespace

StringBuilder::StringBuilder(std::size_t capacity, std::size_t maxCapacity)
    : capacity_(std::min(capacity, maxCapacity)), maxCapacity_(maxCapacity) {
    chars_.reserve(capacity_);
}

void StringBuilder::Grow(std::size_t newLength) {
    length_ = newLength;
    if (length_ > capacity_) {
        // From capacity 16, length 17 gives 32 and length 40 gives 40.
        capacity_ = std::max(length_, std::min(maxCapacity_, capacity_ * 2));
    }
}

StringBuilder& StringBuilder::Append(std::string_view text) {
    std::size_t units = Utf16::Length(text);
    CheckFits(length_, units, maxCapacity_);
    // replace clamps the replaced range at the end of the storage, so old bytes are overwritten
    // first and the string grows only once they run out.
    chars_.replace(size_, text.size(), text);
    size_ += text.size();
    Grow(length_ + units);
    return *this;
}

StringBuilder& StringBuilder::Append(char c, std::size_t count) {
    CheckFits(length_, count, maxCapacity_);
    chars_.replace(size_, count, count, c);
    size_ += count;
    Grow(length_ + count);
    return *this;
}

StringBuilder& StringBuilder::AppendFormat(std::string_view format,
                                           std::span<const FormatArg> args) {
    // Formatting goes to a separate buffer, so an exception while formatting leaves the builder's
    // text as it was.
    scratch_.clear();
    TextFormat::AppendFormat(scratch_, format, args);
    return Append(scratch_);
}

void StringBuilder::Clear() {
    size_ = 0;
    length_ = 0;
}

}  // namespace QuorelCore

/*
 * Keeps a two's-complement word array together with a count of its significant words. Allocate
 * sizes and zeroes the storage, words go in through Set or CopyFrom, and ResetDataUsed then
 * recounts, because neither writer touches m_dataUsed. Reads past that count yield the sign fill,
 * so a caller can run beyond the top word without a bounds check.
 */
#include "util/text/DigitsArray.h"

#include <algorithm>

#include "util/text/NumberErrors.h"
#include "util/text/TextFormat.h"

namespace QuorelCore::Data {

DigitsArray::DigitsArray(std::span<const uint32_t> copyFrom) {
    Allocate(static_cast<int32_t>(copyFrom.size()));
    // The spare top word stays zero, so the copied words read as non-negative even with their top
    // bit set: {0x80000000} gives Count 2 and m_dataUsed 1.
    std::copy(copyFrom.begin(), copyFrom.end(), m_data.begin());
    ResetDataUsed();
}

void DigitsArray::Allocate(int32_t size, int32_t used) {
    if (size < 0) {
        throw ArgumentOutOfRangeException("size");
    }
    m_data.assign(static_cast<size_t>(size) + 1, 0u);
    m_dataUsed = used;
}

uint32_t DigitsArray::operator[](int64_t index) const {
    if (index >= 0 && index < m_dataUsed && index < Count()) {
        return m_data[static_cast<size_t>(index)];
    }
    return IsNegative() ? AllBits : 0u;
}

void DigitsArray::Set(int64_t index, uint32_t word) {
    if (index < 0 || index >= Count()) {
        throw IndexOutOfRangeException();
    }
    m_data[static_cast<size_t>(index)] = word;
}

void DigitsArray::ResetDataUsed() {
    m_dataUsed = Count();
    auto top = [this] { return m_data[static_cast<size_t>(m_dataUsed) - 1]; };
    if (IsNegative()) {
        // Words {5, AllBits, AllBits} shrink to one used word here, and the sign word then brings
        // the count to 2.
        while (m_dataUsed > 1 && top() == AllBits) {
            --m_dataUsed;
        }
        // The sign word stays counted, unless the array has none to spare.
        m_dataUsed = std::min(m_dataUsed + 1, Count());
        return;
    }
    while (m_dataUsed > 1 && top() == 0) {
        --m_dataUsed;
    }
    if (m_dataUsed == 0) {
        m_dataUsed = 1;
    }
}

void DigitsArray::CopyFrom(std::span<const uint32_t> source, int32_t sourceOffset,
                           int32_t /*offset*/, int32_t length) {
    if (sourceOffset < 0 || length < 0 ||
        static_cast<size_t>(sourceOffset) + static_cast<size_t>(length) > source.size() ||
        length > Count()) {
        throw IndexOutOfRangeException();
    }
    auto first = source.begin() + sourceOffset;
    std::copy(first, first + length, m_data.begin());
}

void DigitsArray::CopyTo(std::span<uint32_t> array, int32_t offset, int32_t length) const {
    // Widening to size_t before adding keeps offset plus length from overflowing int32_t.
    if (offset < 0 || length < 0 || length > Count() ||
        static_cast<size_t>(offset) + static_cast<size_t>(length) > array.size()) {
        throw IndexOutOfRangeException();
    }
    std::copy(m_data.begin(), m_data.begin() + length, array.begin() + offset);
}

std::string DigitsArray::GetDataAsString() const {
    std::string out;
    for (uint32_t word : m_data) {
        TextFormat::AppendUnsigned(out, word, "");
        out.push_back(' ');
    }
    return out;
}

}  // namespace QuorelCore::Data

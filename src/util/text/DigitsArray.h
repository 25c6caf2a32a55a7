#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace QuorelCore::Data {

// The word store of BigInteger: a two's-complement integer in 32-bit words,
// least significant first. Every array is allocated one word longer than asked,
// so its last word is a pure sign word and IsNegative can read it.
class DigitsArray {
  public:
    static constexpr uint32_t AllBits = 0xFFFFFFFFu;
    static constexpr uint32_t HiBitSet = 0x80000000u;
    static constexpr int32_t DataSizeOf = 4;
    static constexpr int32_t DataSizeBits = 32;

    explicit DigitsArray(int32_t size) { Allocate(size); }
    DigitsArray(int32_t size, int32_t used) { Allocate(size, used); }
    // Copies the words (plus the spare) and normalises.
    explicit DigitsArray(std::span<const uint32_t> copyFrom);

    // Word i when it is significant, else the sign fill.
    uint32_t operator[](int64_t index) const;
    // Stores word i; an index outside the array is an internal fault and throws.
    void Set(int64_t index, uint32_t word);

    int32_t Count() const { return static_cast<int32_t>(m_data.size()); }
    int32_t DataUsed() const { return m_dataUsed; }
    void SetDataUsed(int32_t used) { m_dataUsed = used; }

    // The top bit of the last word of the whole array, not of the last used word.
    bool IsNegative() const { return !m_data.empty() && (m_data.back() & HiBitSet) != 0; }
    bool IsZero() const { return m_dataUsed == 0 || (m_dataUsed == 1 && m_data[0] == 0); }

    // Drops sign-only top words; a negative value keeps one sign word counted.
    void ResetDataUsed();

    void CopyFrom(std::span<const uint32_t> source, int32_t sourceOffset, int32_t offset,
                  int32_t length);
    void CopyTo(std::span<uint32_t> array, int32_t offset, int32_t length) const;

    // Every word of the array, spare words included, each followed by a space.
    std::string GetDataAsString() const;

  private:
    void Allocate(int32_t size) { Allocate(size, 0); }
    void Allocate(int32_t size, int32_t used);

    std::vector<uint32_t> m_data;
    int32_t m_dataUsed = 0;
};

}  // namespace QuorelCore::Data

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// A conversion that cannot be made, such as a text too long for its length field.
class InvalidCastException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A growable in-memory byte stream with a position and little-endian typed
// reads and writes. A read that finds fewer bytes than it needs takes zero
// for the missing ones, so no input can make it read past the end.
class BinaryMemoryStream {
  public:
    BinaryMemoryStream() = default;
    // A stream over a copy of `buffer`, positioned at its start.
    explicit BinaryMemoryStream(std::span<const uint8_t> buffer);

    std::size_t Length() const { return bytes_.size(); }
    std::size_t Position() const { return position_; }
    // A position past the end is allowed; the next write fills the gap with zeros.
    void SetPosition(std::size_t position) { position_ = position; }
    const std::vector<uint8_t>& ToArray() const { return bytes_; }

    void Write(std::span<const uint8_t> bytes);
    // Copies up to `out.size()` bytes from the position; returns how many.
    std::size_t Read(std::span<uint8_t> out);

    void WriteShort(int16_t value) { WriteLittleEndian(static_cast<uint16_t>(value), 2); }
    void WriteUShort(uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value), 4); }
    void WriteUInt(uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteLong(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value), 8); }
    void WriteULong(uint64_t value) { WriteLittleEndian(value, 8); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    // The UTF-8 byte count as an unsigned 16-bit number, then the bytes.
    // InvalidCastException("String out of range") from 65,536 bytes on; nothing is written.
    void WriteUTF8String(std::string_view text);
    void WriteByteArray(std::span<const uint8_t> bytes) { Write(bytes); }
    void CombineByteArray(std::span<const uint8_t> first, std::span<const uint8_t> second);

    int16_t ReadShort() { return static_cast<int16_t>(ReadLittleEndian(2)); }
    uint16_t ReadUShort() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadLittleEndian(4)); }
    uint32_t ReadUInt() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadLittleEndian(8)); }
    uint64_t ReadULong() { return ReadLittleEndian(8); }
    float ReadFloat();
    double ReadDouble();
    // True only when the byte read is 1; false at the end of the stream.
    bool ReadBool();
    // Invalid UTF-8 becomes U+FFFD.
    std::string ReadUTF8String();

  private:
    void WriteLittleEndian(uint64_t value, int size);
    uint64_t ReadLittleEndian(int size);

    std::vector<uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace QuorelCore

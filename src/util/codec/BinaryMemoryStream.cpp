#include "util/codec/BinaryMemoryStream.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "util/text/Utf16.h"

namespace QuorelCore {

BinaryMemoryStream::BinaryMemoryStream(std::span<const uint8_t> buffer)
    : bytes_(buffer.begin(), buffer.end()) {}

void BinaryMemoryStream::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        return;
    }
    if (bytes.size() > std::numeric_limits<std::size_t>::max() - position_) {
        throw std::length_error("Stream was too long.");
    }
    std::size_t end = position_ + bytes.size();
    if (end > bytes_.size()) {
        bytes_.resize(end);
    }
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = end;
}

std::size_t BinaryMemoryStream::Read(std::span<uint8_t> out) {
    if (position_ >= bytes_.size()) {
        return 0;
    }
    std::size_t count = std::min(out.size(), bytes_.size() - position_);
    auto from = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
    std::copy(from, from + static_cast<std::ptrdiff_t>(count), out.begin());
    position_ += count;
    return count;
}

void BinaryMemoryStream::WriteLittleEndian(uint64_t value, int size) {
    uint8_t bytes[8];
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    }
    Write(std::span<const uint8_t>(bytes, static_cast<std::size_t>(size)));
}

uint64_t BinaryMemoryStream::ReadLittleEndian(int size) {
    uint8_t bytes[8] = {};
    Read(std::span<uint8_t>(bytes, static_cast<std::size_t>(size)));
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    }
    return value;
}

void BinaryMemoryStream::WriteFloat(float value) {
    WriteLittleEndian(std::bit_cast<uint32_t>(value), 4);
}

void BinaryMemoryStream::WriteDouble(double value) {
    WriteLittleEndian(std::bit_cast<uint64_t>(value), 8);
}

void BinaryMemoryStream::WriteBool(bool value) {
    WriteLittleEndian(value ? 1 : 0, 1);
}

float BinaryMemoryStream::ReadFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(4)));
}

double BinaryMemoryStream::ReadDouble() {
    return std::bit_cast<double>(ReadLittleEndian(8));
}

bool BinaryMemoryStream::ReadBool() {
    return ReadLittleEndian(1) == 1;
}

void BinaryMemoryStream::WriteUTF8String(std::string_view text) {
    if (text.size() > std::numeric_limits<uint16_t>::max()) {
        throw InvalidCastException("String out of range");
    }
    WriteUShort(static_cast<uint16_t>(text.size()));
    Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string BinaryMemoryStream::ReadUTF8String() {
    std::vector<uint8_t> bytes(ReadUShort());
    Read(bytes);
    return Utf16::ValidUtf8(bytes);
}

void BinaryMemoryStream::CombineByteArray(std::span<const uint8_t> first,
                                          std::span<const uint8_t> second) {
    Write(first);
    Write(second);
}

}  // namespace QuorelCore

/*
 * Compresses generated text and decodes it again through two LZ4 layouts. The fixed one takes
 * offsets and the raw size from the caller and works in a buffer of constant size; the sized one
 * appends the raw length to the block and reads it from there. Results are views into buffers the
 * helper shares between calls, so the tests copy a block before they decode it. Damaged blocks and
 * wrong sizes must fail through the return value.
 */
#include "util/codec/LZ4Helper.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "util/codec/DecompressLimit.h"

using QuorelCore::LZ4Helper;
using Bytes = std::vector<uint8_t>;
using View = std::span<const uint8_t>;

namespace {

// Builds repetitive text that compresses well, is the same on each run and has exactly the wanted
// size. The loop overshoots and the resize cuts, often in the middle of an item; that is fine
// because the codec sees plain bytes.
Bytes Json(std::size_t size) {
    std::string text = "[";
    for (int i = 0; text.size() < size; ++i) {
        text += "{\"id\":" + std::to_string(i) + ",\"name\":\"item" + std::to_string(i % 17) +
                "\",\"on\":true},";
    }
    text.resize(size);
    return Bytes(text.begin(), text.end());
}

// flag byte, raw size as 32-bit little-endian, then the block: the frame layout.
Bytes Frame(const Bytes& raw) {
    // The view does not own its bytes, so the block is copied into the frame before another call
    // can reuse the buffer.
    View out;
    int length = LZ4Helper::CompressBufferPartialFixed(raw, 0, out);
    EXPECT_GT(length, 0);
    Bytes frame = {1};
    for (int i = 0; i < 4; ++i) {
        // A size of 1000 is 0x3E8 and becomes E8 03 00 00.
        frame.push_back(static_cast<uint8_t>(raw.size() >> (8 * i)));
    }
    frame.insert(frame.end(), out.begin(), out.begin() + length);
    return frame;
}

// The block starts at 1 + 4 = 5, after flag and size. The raw size comes from the caller, not from
// the frame, which lets tests pass a wrong one.
int Decode(const Bytes& frame, int rawSize, View& out) {
    return LZ4Helper::DecompressBufferPartialFixed(frame, 1, 4, rawSize, out);
}

TEST(LZ4HelperTest, FramesRoundTripThroughTheSharedBuffer) {
    for (const Bytes& raw : {Bytes{42}, Json(1000), Json(256 * 1024)}) {
        Bytes frame = Frame(raw);
        View out;
        int decoded = Decode(frame, static_cast<int>(raw.size()), out);
        ASSERT_EQ(static_cast<int>(raw.size()), decoded);
        EXPECT_EQ(LZ4Helper::FixedOutBuffer().data(), out.data());
        // The view spans the whole fixed buffer, not the decoded text, so the returned count is
        // what tells where the data ends.
        EXPECT_EQ(LZ4Helper::FixedOutBufferSize, out.size());
        EXPECT_TRUE(std::equal(raw.begin(), raw.end(), out.begin()));
    }
}

TEST(LZ4HelperTest, CompressionWritesTheBlockAtThePartialIndex) {
    Bytes raw = Json(5000);
    View out;
    int length = LZ4Helper::CompressBufferPartialFixed(raw, 100, out);
    ASSERT_GT(length, 0);
    // Five zero bytes fill the place of the header, because Decode is told the raw size. The block
    // is taken from index 100, and the returned length does not include those 100 bytes.
    Bytes frame(5, 0);
    frame.insert(frame.end(), out.begin() + 100, out.begin() + 100 + length);
    EXPECT_EQ(5000, Decode(frame, 5000, out));
}

TEST(LZ4HelperTest, CompressionFailsWithZeroWhenTheBlockDoesNotFit) {
    Bytes raw = Json(5000);
    View out;
    const int size = static_cast<int>(LZ4Helper::FixedOutBufferSize);
    // Ten bytes of room, a start past the end and a negative start all give the same answer, 0.
    EXPECT_EQ(0, LZ4Helper::CompressBufferPartialFixed(raw, size - 10, out));
    EXPECT_EQ(0, LZ4Helper::CompressBufferPartialFixed(raw, size + 1, out));
    EXPECT_EQ(0, LZ4Helper::CompressBufferPartialFixed(raw, -1, out));
    // Random bytes hold no repeats worth coding, and LZ4 adds length bytes to them, so a full
    // buffer of them cannot fit into one of the same size. The fixed seed keeps the data the same.
    Bytes incompressible(LZ4Helper::FixedOutBufferSize);
    std::mt19937 random(1);
    for (uint8_t& b : incompressible) {
        b = static_cast<uint8_t>(random());
    }
    EXPECT_EQ(0, LZ4Helper::CompressBufferPartialFixed(incompressible, 0, out));
}

TEST(LZ4HelperTest, DecodingRefusesSizesOffsetsAndBlocksThatDoNotMatch) {
    Bytes raw = Json(3000);
    Bytes frame = Frame(raw);
    View out;
    EXPECT_LE(Decode(frame, 2000000, out), 0) << "larger than the buffer";
    EXPECT_LE(Decode(frame, -5, out), 0);
    EXPECT_LE(Decode(frame, 2999, out), 0) << "block holds more than the raw size";
    EXPECT_LE(Decode(frame, 3001, out), 0) << "block holds less than the raw size";
    // An offset of 4001 lies past the end of the frame, the next case starts before it at -5, and
    // the last pair has a sum that does not fit an int.
    EXPECT_LE(LZ4Helper::DecompressBufferPartialFixed(frame, 1, 4000, 3000, out), 0);
    EXPECT_LE(LZ4Helper::DecompressBufferPartialFixed(frame, -9, 4, 3000, out), 0);
    EXPECT_LE(LZ4Helper::DecompressBufferPartialFixed(frame, INT32_MAX, INT32_MAX, 3000, out), 0);
    Bytes truncated(frame.begin(), frame.end() - 7);
    EXPECT_LE(Decode(truncated, 3000, out), 0);
    EXPECT_LE(Decode(Bytes{1, 0, 0, 0, 0}, 0, out), 0) << "no block at all";
    Bytes empty = Frame(Bytes{});
    EXPECT_LE(Decode(empty, 0, out), 0) << "an empty frame decodes to nothing, which is no success";
}

TEST(LZ4HelperTest, MutatedBlocksNeverReadOrWritePastTheirBuffers) {
    Bytes raw = Json(20000);
    Bytes frame = Frame(raw);
    std::mt19937 random(7);
    View out;
    for (int round = 0; round < 2000; ++round) {
        Bytes input = frame;
        for (int flips = 0; flips < 4; ++flips) {
            // Overwrites up to four bytes from index 5 on, so the block is damaged and the header
            // is not.
            input[5 + random() % (input.size() - 5)] = static_cast<uint8_t>(random());
        }
        // The new length runs from 5, no block at all, to the full size, so cuts are tested
        // together with damage.
        input.resize(5 + random() % (input.size() - 4));
        int decoded = Decode(input, 20000, out);
        // A count in between would mean that a broken block passed as a shorter text.
        EXPECT_TRUE(decoded == 20000 || decoded <= 0);
    }
}

TEST(LZ4HelperTest, SizedLayoutAppendsTheRawLengthAndRoundTrips) {
    Bytes raw = Json(70000);
    View packed;
    ASSERT_TRUE(LZ4Helper::CompressBuffer(raw, packed));
    EXPECT_EQ(LZ4Helper::ReusableOutBuff().data(), packed.data());
    ASSERT_GE(packed.size(), 4u);
    // 70000 is 0x11170, stored at the end with the lowest byte first.
    EXPECT_EQ((Bytes{0x70, 0x11, 0x01, 0x00}), Bytes(packed.end() - 4, packed.end()));
    // The packed view points into the reusable buffer, so the input is copied before the next
    // call.
    Bytes copy(packed.begin(), packed.end());
    View unpacked;
    ASSERT_TRUE(LZ4Helper::DecompressBuffer(copy, unpacked));
    EXPECT_EQ(raw, Bytes(unpacked.begin(), unpacked.end()));
}

TEST(LZ4HelperTest, SizedLayoutClampsLevelsAndRefusesHostileLengths) {
    Bytes raw = Json(4000);
    // Levels far below and above the usual ones must still give a block that decodes.
    for (int level : {-3, 0, 1, 5, 9, 40}) {
        LZ4Helper::Level = level;
        View packed;
        ASSERT_TRUE(LZ4Helper::CompressBuffer(raw, packed)) << level;
        Bytes copy(packed.begin(), packed.end());
        View unpacked;
        ASSERT_TRUE(LZ4Helper::DecompressBuffer(copy, unpacked)) << level;
        EXPECT_EQ(raw.size(), unpacked.size());
    }
    // Level is static and keeps the loop's last value until it is set again.
    LZ4Helper::Level = 3;
    View packed;
    ASSERT_TRUE(LZ4Helper::CompressBuffer(raw, packed));
    Bytes good(packed.begin(), packed.end());
    // Returns a copy of the good block with its last four bytes replaced, so the length is the one
    // thing wrong with it.
    auto withLength = [&](uint32_t length) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) {
            b[b.size() - 4 + static_cast<std::size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
        }
        return b;
    };
    View out;
    EXPECT_FALSE(LZ4Helper::DecompressBuffer(withLength(0xFFFFFFFF), out)) << "negative";
    EXPECT_FALSE(LZ4Helper::DecompressBuffer(withLength(0x7FFFFFFF), out)) << "above the limit";
    EXPECT_FALSE(LZ4Helper::DecompressBuffer(withLength(3999), out));
    // Three bytes are too few to hold the four-byte length.
    EXPECT_FALSE(LZ4Helper::DecompressBuffer(Bytes{1, 2, 3}, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace

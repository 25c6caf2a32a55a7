#include "util/codec/ZlibHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "util/codec/Base64EncodeUtil.h"
#include "util/codec/DecompressLimit.h"
#include "util/text/TextFormat.h"

using QuorelCore::Base64EncodeUtil;
using QuorelCore::DecompressLimit;
using QuorelCore::FormatException;
using QuorelCore::ZlibException;
using QuorelCore::ZlibHelper;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(random());
    }
    return bytes;
}

Bytes Compressed(const Bytes& raw, int level = 6) {
    return *ZlibHelper::CompressBytes(raw, level);
}

class ZlibHelperTest : public ::testing::Test {
  protected:
    void TearDown() override { DecompressLimit::SetMaxBytes(DecompressLimit::DefaultMaxBytes); }
};

TEST_F(ZlibHelperTest, TextsRoundTripThroughBase64OfAZlibStream) {
    const std::string texts[] = {"", "abc", "\xE4\xB8\xAD\xE6\x96\x87 caf\xC3\xA9 \xF0\x9F\x98\x80",
                                 std::string(50000, 'x') + "{\"k\":[1,2,3]}"};
    for (const std::string& text : texts) {
        std::optional<std::string> packed = ZlibHelper::CompressString(text, 5);
        ASSERT_TRUE(packed.has_value());
        Bytes stream = Base64EncodeUtil::Base64DecodeBytes(*packed);
        ASSERT_FALSE(stream.empty());
        EXPECT_EQ(0x78, stream[0]) << "zlib header";
        EXPECT_EQ(text, ZlibHelper::DecompressString(*packed));
    }
}

TEST_F(ZlibHelperTest, BytesLongerThanOneChunkRoundTripAtEveryLevel) {
    Bytes raw = Noise(3 * ZlibHelper::Zlib_Buffer_Size + 17, 1);
    for (int level : {-1, 0, 1, 9}) {
        EXPECT_EQ(raw, ZlibHelper::DeCompressBytes(Compressed(raw, level))) << level;
    }
}

// The output grows from a guess at the packed size: streams that inflate far more than that
// guess, and far less, come back whole.
TEST_F(ZlibHelperTest, StreamsOfEveryRatioInflateWhole) {
    Bytes lopsided = Noise(70000, 3);
    lopsided.resize(3u << 20, 'z');
    const Bytes raws[] = {Bytes(5u << 20, 0), lopsided, Noise(200000, 4), Bytes{}, Bytes{7}};
    for (const Bytes& raw : raws) {
        EXPECT_EQ(raw, ZlibHelper::DeCompressBytes(Compressed(raw))) << raw.size();
    }
}

TEST_F(ZlibHelperTest, InflatingExactlyToTheLimitSucceedsAndOneByteMoreFails) {
    const Bytes raw(300000, 'a');
    const Bytes packed = Compressed(raw);
    DecompressLimit::SetMaxBytes(raw.size());
    EXPECT_EQ(raw, ZlibHelper::DeCompressBytes(packed));
    DecompressLimit::SetMaxBytes(raw.size() - 1);
    EXPECT_THROW(ZlibHelper::DeCompressBytes(packed), ZlibException);
}

TEST_F(ZlibHelperTest, AbsentInputsGiveAbsentResults) {
    EXPECT_FALSE(ZlibHelper::CompressBytes(std::nullopt, 5).has_value());
    EXPECT_FALSE(ZlibHelper::CompressString(std::nullopt, 5).has_value());
    EXPECT_FALSE(ZlibHelper::DecompressString(std::nullopt).has_value());
}

TEST_F(ZlibHelperTest, GZipDataIsReadAsUtf8WithoutDecompression) {
    const Bytes abc = {'a', 'b', 'c'};
    EXPECT_EQ("abc", ZlibHelper::GetStringByGZIPData(abc));
    EXPECT_EQ("a\xEF\xBF\xBD", ZlibHelper::GetStringByGZIPData(Bytes{'a', 0xFF}));
}

TEST_F(ZlibHelperTest, DamagedTruncatedAndForeignStreamsRaise) {
    Bytes good = Compressed(Noise(20000, 2));
    Bytes badHeader = good;
    badHeader[0] = 0x00;
    Bytes badChecksum = good;
    badChecksum.back() ^= 0xFF;
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Bytes noTrailer(good.begin(), good.end() - 4);
    for (const Bytes& input :
         {badHeader, badChecksum, truncated, noTrailer, Bytes{}, Noise(64, 3)}) {
        EXPECT_THROW(ZlibHelper::DeCompressBytes(input), ZlibException);
    }
    EXPECT_THROW(ZlibHelper::CompressBytes(Bytes{1}, 42), ZlibException);
}

TEST_F(ZlibHelperTest, InvalidBase64Raises) {
    for (const char* text : {"abc", "a$==", "====", "ab=c"}) {
        EXPECT_THROW(ZlibHelper::DecompressString(text), FormatException) << text;
    }
}

TEST_F(ZlibHelperTest, InflatingPastTheSizeLimitFailsInsteadOfGrowing) {
    EXPECT_EQ(64u * 1024 * 1024, DecompressLimit::MaxBytes());
    // A few kilobytes that inflate to 4 MiB.
    Bytes bomb = Compressed(Bytes(4u << 20, 0), 9);
    ASSERT_LT(bomb.size(), 8192u);
    DecompressLimit::SetMaxBytes(1u << 20);
    EXPECT_THROW(ZlibHelper::DeCompressBytes(bomb), ZlibException);
    DecompressLimit::SetMaxBytes(4u << 20);
    EXPECT_EQ(4u << 20, ZlibHelper::DeCompressBytes(bomb).size()) << "the limit itself is allowed";
}

TEST_F(ZlibHelperTest, MutatedStreamsNeverCrash) {
    Bytes good = Compressed(Noise(5000, 4), 6);
    std::mt19937 random(5);
    for (int round = 0; round < 500; ++round) {
        Bytes input = good;
        for (int flips = 0; flips < 3; ++flips) {
            input[random() % input.size()] = static_cast<uint8_t>(random());
        }
        input.resize(random() % (input.size() + 1));
        try {
            ZlibHelper::DeCompressBytes(input);
        } catch (const ZlibException&) {
        }
    }
}

}  // namespace

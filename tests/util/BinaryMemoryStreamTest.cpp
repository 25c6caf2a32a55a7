/*
 * Pins down the stream's byte format by writing values and reading them back, or by comparing raw
 * bytes. Numbers are stored lowest byte first, and a text follows a two-byte count of its UTF-8
 * bytes. Reads and writes move one shared position, so a test must rewind before reading and must
 * read in the order of writing. Reading past the end gives zeros, while an overlong text is
 * refused with an exception.
 */
#include "util/codec/BinaryMemoryStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using QuorelCore::BinaryMemoryStream;
using QuorelCore::InvalidCastException;
using Bytes = std::vector<uint8_t>;

namespace {

TEST(BinaryMemoryStreamTest, TypedValuesRoundTripLittleEndian) {
    BinaryMemoryStream stream;
    stream.WriteShort(-2);
    stream.WriteUShort(65535);
    stream.WriteInt(0x01020304);
    stream.WriteUInt(4000000000u);
    stream.WriteLong(INT64_MIN);
    stream.WriteULong((uint64_t{1} << 63) + 5);
    stream.WriteFloat(1.5f);
    stream.WriteDouble(-0.1);
    stream.WriteBool(true);
    stream.WriteBool(false);
    stream.WriteUTF8String("\xE4\xB8\xAD!");
    // The two shorts fill bytes 0 to 3, so the int takes bytes 4 to 7.
    EXPECT_EQ((Bytes{0x04, 0x03, 0x02, 0x01}),
              Bytes(stream.ToArray().begin() + 4, stream.ToArray().begin() + 8));
    stream.SetPosition(0);
    EXPECT_EQ(-2, stream.ReadShort());
    EXPECT_EQ(65535, stream.ReadUShort());
    EXPECT_EQ(0x01020304, stream.ReadInt());
    EXPECT_EQ(4000000000u, stream.ReadUInt());
    EXPECT_EQ(INT64_MIN, stream.ReadLong());
    EXPECT_EQ((uint64_t{1} << 63) + 5, stream.ReadULong());
    EXPECT_EQ(1.5f, stream.ReadFloat());
    EXPECT_EQ(-0.1, stream.ReadDouble());
    EXPECT_TRUE(stream.ReadBool());
    EXPECT_FALSE(stream.ReadBool());
    EXPECT_EQ("\xE4\xB8\xAD!", stream.ReadUTF8String());
    // Ending at the length shows that the reads together used up exactly what the writes produced.
    EXPECT_EQ(stream.Length(), stream.Position());
}

TEST(BinaryMemoryStreamTest, TextsCarryTheirUtf8ByteCount) {
    BinaryMemoryStream stream;
    stream.WriteUTF8String("");
    EXPECT_EQ((Bytes{0, 0}), stream.ToArray());
    std::string longest(65535, 'a');
    stream.WriteUTF8String(longest);
    // The first 2 is the empty text's count, the second the long text's; 65535 is the largest
    // length two bytes can hold.
    EXPECT_EQ(2u + 2u + 65535u, stream.Length());
    try {
        stream.WriteUTF8String(std::string(65536, 'a'));
        FAIL() << "expected InvalidCastException";
    } catch (const InvalidCastException& e) {
        EXPECT_STREQ("String out of range", e.what());
    }
    EXPECT_EQ(2u + 2u + 65535u, stream.Length()) << "nothing written";
}

TEST(BinaryMemoryStreamTest, ShortReadsTakeZeroForMissingBytes) {
    BinaryMemoryStream stream(Bytes{0x01, 0x02});
    EXPECT_EQ(0x0201, stream.ReadInt());
    // ReadInt has already used up both bytes, so this read has nothing left at all and still gives
    // 0.
    EXPECT_EQ(0, stream.ReadULong());
    EXPECT_FALSE(stream.ReadBool());
    BinaryMemoryStream two(Bytes{2});
    EXPECT_FALSE(two.ReadBool()) << "only the byte 1 is true";
    // A count of 5 with two bytes behind it.
    BinaryMemoryStream text(Bytes{5, 0, 'h', 'i'});
    // The three missing bytes become NULs. The explicit length 5 keeps them in the expected
    // string, which would otherwise end at "hi".
    EXPECT_EQ(std::string("hi\0\0\0", 5), text.ReadUTF8String());
    BinaryMemoryStream invalid(Bytes{1, 0, 0xFF});
    // 0xFF never occurs in UTF-8, so it decodes to the replacement character U+FFFD, whose bytes
    // are EF BF BD.
    EXPECT_EQ("\xEF\xBF\xBD", invalid.ReadUTF8String());
}

TEST(BinaryMemoryStreamTest, WritesPastTheEndFillTheGapAndCombineAppendsBoth) {
    BinaryMemoryStream stream;
    stream.SetPosition(3);
    stream.WriteByteArray(Bytes{9});
    EXPECT_EQ((Bytes{0, 0, 0, 9}), stream.ToArray());
    stream.CombineByteArray(Bytes{1, 2}, Bytes{3});
    EXPECT_EQ((Bytes{0, 0, 0, 9, 1, 2, 3}), stream.ToArray());
    // Writing inside the data overwrites without inserting: AA and BB replace bytes 1 and 2, and
    // the length stays 7.
    stream.SetPosition(1);
    stream.WriteUShort(0xBBAA);
    EXPECT_EQ((Bytes{0, 0xAA, 0xBB, 9, 1, 2, 3}), stream.ToArray());
}

}  // namespace

/*
 * Checks joining byte arrays, converting them to and from UTF-8 text, and describing them as hex
 * or decimal pieces. The describing and parsing methods are inverses, so a round trip must return
 * the same bytes. Parsers raise FormatException for a malformed piece and OverflowException for a
 * number that does not fit a byte.
 */
#include "util/codec/BytesUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "util/text/NumberErrors.h"
#include "util/text/TextFormat.h"

using QuorelCore::BytesUtil;
using QuorelCore::FormatException;
using Bytes = std::vector<uint8_t>;

namespace {

TEST(BytesUtilTest, CombineJoinsWholeArraysOrAPrefixOfTheSecond) {
    EXPECT_EQ((Bytes{1, 2, 3}), BytesUtil::Combine(Bytes{1}, Bytes{2, 3}));
    EXPECT_EQ((Bytes{1, 2}), BytesUtil::Combine(Bytes{1}, Bytes{2, 3}, 1));
    EXPECT_EQ((Bytes{1}), BytesUtil::Combine(Bytes{1}, Bytes{}, 0));
    // The second array has two bytes, so a count of 3 is refused instead of being cut down to 2.
    EXPECT_THROW(BytesUtil::Combine(Bytes{1}, Bytes{2, 3}, 3),
                 QuorelCore::ArgumentOutOfRangeException);
    EXPECT_THROW(BytesUtil::Combine(Bytes{1}, Bytes{2, 3}, -1),
                 QuorelCore::ArgumentOutOfRangeException);
}

TEST(BytesUtilTest, TextsConvertAsUtf8) {
    Bytes bytes = BytesUtil::String2Bytes("\xE4\xB8\xAD");
    EXPECT_EQ((Bytes{0xE4, 0xB8, 0xAD}), bytes);
    EXPECT_EQ("\xE4\xB8\xAD", BytesUtil::Bytes2String(bytes));
    // E4 B8 is a three-byte character cut short. The pair becomes one replacement character, not
    // one for each byte.
    EXPECT_EQ("\xEF\xBF\xBD", BytesUtil::Bytes2String(Bytes{0xE4, 0xB8}));
}

TEST(BytesUtilTest, DescriptionsSeparateBytesWithOneSpace) {
    EXPECT_EQ("0A FF", BytesUtil::GetHexDesc(Bytes{0x0A, 0xFF}));
    EXPECT_EQ("10 255", BytesUtil::GetByteDesc(Bytes{0x0A, 0xFF}));
    EXPECT_EQ("", BytesUtil::GetHexDesc(Bytes{}));
    EXPECT_EQ("00", BytesUtil::GetHexDesc(Bytes{0}));
}

TEST(BytesUtilTest, DescriptionParsersGiveOneBytePerPiece) {
    EXPECT_EQ((Bytes{0x0A, 0xFF, 0x10}), BytesUtil::GetBytesByHexDesc("0A FF 10"));
    // Hex pieces may be lower case or a single digit, although GetHexDesc itself writes two
    // upper-case digits.
    EXPECT_EQ((Bytes{0xAB, 0x01}), BytesUtil::GetBytesByHexDesc("ab 1"));
    EXPECT_EQ((Bytes{10, 255, 0}), BytesUtil::GetBytesByByteDesc("10 255 000"));
    Bytes many(300);
    for (std::size_t i = 0; i < many.size(); ++i) {
        // The cast keeps the value modulo 256, so i = 37 gives 259 - 256 = 3. As 7 is odd, the
        // first 256 entries cover every byte value once.
        many[i] = static_cast<uint8_t>(i * 7);
    }
    EXPECT_EQ(many, BytesUtil::GetBytesByHexDesc(BytesUtil::GetHexDesc(many)));
    EXPECT_EQ(many, BytesUtil::GetBytesByByteDesc(BytesUtil::GetByteDesc(many)));
}

TEST(BytesUtilTest, DescriptionParsersRaiseOnEmptyForeignAndOversizedPieces) {
    // A doubled, leading or trailing space leaves an empty piece, which is an error and is not
    // skipped. Prefixes and signs are not hex digits.
    for (const char* desc : {"", "0A  FF", " 0A", "0A ", "0G", "0x0A", "+1", "-"}) {
        EXPECT_THROW(BytesUtil::GetBytesByHexDesc(desc), FormatException) << desc;
    }
    for (const char* desc : {"", "1  2", "1.5", "a", "1 ", "+"}) {
        EXPECT_THROW(BytesUtil::GetBytesByByteDesc(desc), FormatException) << desc;
    }
    EXPECT_THROW(BytesUtil::GetBytesByHexDesc("100"), QuorelCore::OverflowException);
    EXPECT_THROW(BytesUtil::GetBytesByByteDesc("256"), QuorelCore::OverflowException);
    // A minus sign is read as part of a decimal number, so -1 fails for its range and not for its
    // form.
    EXPECT_THROW(BytesUtil::GetBytesByByteDesc("-1"), QuorelCore::OverflowException);
    EXPECT_THROW(BytesUtil::GetBytesByByteDesc("99999999999999999999999"),
                 QuorelCore::OverflowException);
}

}  // namespace

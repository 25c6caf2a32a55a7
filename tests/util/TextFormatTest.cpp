/*
 * Checks composite formatting: placeholders with an index, an optional width and an optional spec,
 * filled from plain or boxed values. Numbers are first brought to 15 significant digits, or 7 for
 * floats, and then rounded to the requested places, with halves going away from zero. Most tests
 * build a table of expected and actual texts and compare them in a loop.
 */
#include "util/text/TextFormat.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>

using QuorelCore::FormatException;
using QuorelCore::TextFormat;

namespace {

// The actual text is produced while the table is built, so a format that raises ends the test
// before the first comparison.
struct Case {
    std::string expected;
    std::string actual;
};

TEST(TextFormatTest, PlaceholdersAndSpecsAsThePlatformWritesThem) {
    // The number after X or D is a minimum digit count: X2 of -1 still shows eight digits, and D4
    // leaves the minus uncounted. N without a number means two places, P multiplies by 100, and #
    // drops zeros that 0 would keep. A positive width aligns right, a negative one left.
    const Case cases[] = {
        {"[GlobalMgr]StartUp Start", TextFormat::Of("[{0}]StartUp {1}", "GlobalMgr", "Start")},
        {"05:07:09", TextFormat::Of("{0:00}:{1:00}:{2:00}", 5, 7, 9)},
        {"123", TextFormat::Of("{0:00}", 123)},
        {"00FF", TextFormat::Of("{0:X4}", 255)},
        {"0a", TextFormat::Of("{0:x2}", 10)},
        {"FFFFFFFF", TextFormat::Of("{0:X2}", -1)},
        {"3.14", TextFormat::Of("{0:0.00}", 3.14159)},
        {"2.50", TextFormat::Of("{0:0.00}", 2.5f)},
        {"0.125", TextFormat::Of("{0:F3}", 0.125)},
        {"1.000", TextFormat::Of("{0:F3}", 0.9996)},
        {"{literal} 7", TextFormat::Of("{{literal}} {0}", 7)},
        {"1,234,567.00", TextFormat::Of("{0:N}", 1234567)},
        {"1,235", TextFormat::Of("{0:N0}", 1234.5)},
        {"0042", TextFormat::Of("{0:D4}", 42)},
        {"-0042", TextFormat::Of("{0:D4}", -42)},
        {"   ab|cd   |", TextFormat::Of("{0,5}|{1,-5}|", "ab", "cd")},
        {"True False", TextFormat::Of("{0} {1}", true, false)},
        {"a  b", TextFormat::Of("a {0} b", nullptr)},
        {"12.5 %", TextFormat::Of("{0:P1}", 0.125)},
        {"1.50E+003", TextFormat::Of("{0:E2}", 1500.0)},
        {"1,000.5", TextFormat::Of("{0:#,##0.##}", 1000.5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

TEST(TextFormatTest, FixedPointRoundsHalfAwayFromZeroAfter15Digits) {
    // 2.675 is 2.67499999… in binary; at 15 significant digits it is 2.675.
    EXPECT_EQ("2.68", TextFormat::Of("{0:F2}", 2.675));
    EXPECT_EQ("-2.68", TextFormat::Of("{0:F2}", -2.675));
    // Rounding halves to even would give 0 here.
    EXPECT_EQ("1", TextFormat::Of("{0:F0}", 0.5));
    EXPECT_EQ("-1", TextFormat::Of("{0:F0}", -0.5));
    // The minus disappears once no nonzero digit is left.
    EXPECT_EQ("0.00", TextFormat::Of("{0:F2}", -0.001));
}

// Values whose 16th significant digit is an exact 5 with nothing after it: the first
// rounding goes away from zero, where printf alone would go to the even digit.
TEST(TextFormatTest, ExactTieAtTheSixteenthDigitRoundsAwayFromZero) {
    // 123456789012.0625 has 16 digits, so it first becomes 123456789012.063; two places then give
    // .06. For 100000000000002.5, rounding to even would end in 2 instead of 3.
    const Case cases[] = {
        {"100000000000001", TextFormat::DoubleText(100000000000000.5)},
        {"-100000000000001", TextFormat::DoubleText(-100000000000000.5)},
        {"100000000000003", TextFormat::DoubleText(100000000000002.5)},
        {"123456789012.063", TextFormat::Of("{0:F3}", 123456789012.0625)},
        {"123456789012.06", TextFormat::Of("{0:F2}", 123456789012.0625)},
        {"123456789012.063", TextFormat::Of("{0:0.000}", 123456789012.0625)},
        // 17 digits read ...50 but the exact values lie below and above the midpoint.
        {"1.00000000000014", TextFormat::DoubleText(1.000000000000145)},
        {"1.00000000000009", TextFormat::DoubleText(1.000000000000085)},
        // Floats: the tie sits at the 8th digit.
        {"1048577", TextFormat::FloatText(1048576.5f)},
        {"1048576", TextFormat::FloatText(1048576.25f)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

TEST(TextFormatTest, GeneralTextOfDoublesAndFloats) {
    // Doubles switch to exponent form from 1E+15 upwards and at 1E-05, while 0.0001 stays plain.
    // The digit limit hides binary noise, so 0.1 + 0.2 reads 0.3, and 1234567890123456 loses its
    // last digit, rounding up to ...346E+15.
    const Case cases[] = {
        {"0", TextFormat::DoubleText(0.0)},
        {"0.1", TextFormat::DoubleText(0.1)},
        {"0.3", TextFormat::DoubleText(0.1 + 0.2)},
        {"1.5", TextFormat::DoubleText(1.5)},
        {"-42", TextFormat::DoubleText(-42.0)},
        {"0.0001", TextFormat::DoubleText(0.0001)},
        {"1E-05", TextFormat::DoubleText(0.00001)},
        {"123456789012345", TextFormat::DoubleText(123456789012345.0)},
        {"1E+15", TextFormat::DoubleText(1e15)},
        {"1.23456789012346E+15", TextFormat::DoubleText(1234567890123456.0)},
        {"0.1", TextFormat::FloatText(0.1f)},
        {"3.141593", TextFormat::FloatText(3.14159265f)},
        {"NaN", TextFormat::DoubleText(std::nan(""))},
        {"Infinity", TextFormat::DoubleText(HUGE_VAL)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

TEST(TextFormatTest, PayloadsFormatByTheirBoxedType) {
    std::any i = int32_t{12};
    std::any d = 0.5;
    std::any s = std::string("text");
    std::any none;
    // The spec is applied to the value inside the any, and an empty any gives no text.
    EXPECT_EQ("012|0.50|text|", TextFormat::Of("{0:000}|{1:0.00}|{2}|{3}", i, d, s, none));
}

TEST(TextFormatTest, AlignmentCountsUtf16CodeUnits) {
    // Padding is the width minus the code units, not the bytes: two Chinese characters take six
    // bytes but two units, so width 4 adds two spaces. The spec runs before the padding, so 5
    // becomes 05 and then gains one space.
    const Case cases[] = {
        {"  中文|", TextFormat::Of("{0,4}|", "中文")},
        {"中文  |", TextFormat::Of("{0,-4}|", "中文")},
        {"  é|", TextFormat::Of("{0,3}|", "é")},
        // A character outside the basic plane takes two code units.
        {"  \U0001F600|", TextFormat::Of("{0,4}|", "\U0001F600")},
        {" 05|", TextFormat::Of("{0,3:00}|", 5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

TEST(TextFormatTest, NegativeHexShowsTheTwosComplementOfItsOwnWidth) {
    // Widening a small type first would add extra F digits: int16_t -2 has to stay FFFE. For -123
    // the low byte is 256 - 123 = 133, which is 85 in hex.
    const Case cases[] = {
        {"FFFFFFFF", TextFormat::Of("{0:X2}", int32_t{-1})},
        {"FFFFFFFFFFFFFFFF", TextFormat::Of("{0:X2}", int64_t{-1})},
        {"FFFE", TextFormat::Of("{0:X}", int16_t{-2})},
        {"80", TextFormat::Of("{0:X2}", int8_t{-128})},
        {"FFFFFF85", TextFormat::Of("{0:X}", std::any(int32_t{-123}))},
        {"7F", TextFormat::Of("{0:X2}", int64_t{127})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

struct Unformatted {};

TEST(TextFormatTest, PayloadOfAnUnknownTypeIsWrittenAsItsReadableTypeName) {
    std::any record = Unformatted{};
    const std::string text = TextFormat::Of("{0}", record);
    // The name is searched for rather than compared whole, since the type sits in an unnamed
    // namespace and its name may carry a qualifier. 11 is the length prefix that a mangled name
    // would have.
    EXPECT_NE(std::string::npos, text.find("Unformatted")) << text;
    EXPECT_EQ(std::string::npos, text.find("11Unformatted")) << text;  // not the mangled name
}

TEST(TextFormatTest, MalformedFormatsRaise) {
    // Unlike in ConcatFormat, a lone closing brace is an error here, as are a missing width after
    // the comma and an opening brace inside a spec.
    for (const char* format : {"{", "{0", "}", "{a}", "{0:0{}", "{0,}"}) {
        EXPECT_THROW(TextFormat::Of(format, 1), FormatException) << format;
    }
    EXPECT_THROW(TextFormat::Of("{1}", 1), FormatException);
    // An unknown spec letter raises instead of being copied to the output.
    EXPECT_THROW(TextFormat::Of("{0:Q}", 1), FormatException);
}

}  // namespace

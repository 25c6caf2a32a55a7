/*
 * Checks number and placeholder formatting written straight into a string builder, and the builder
 * itself. Integers take a minimum width, a pad character and a base, while floats take decimal
 * places and a width for the whole part. ConcatFormat turns the settings of a placeholder into
 * those same choices. Most cases go through two small helpers that use a fresh builder per call.
 */
#include "util/text/StringBuilderExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "util/text/NumberErrors.h"

using QuorelCore::ConcatArg;
using QuorelCore::StringBuilder;
using QuorelCore::StringBuilderExtensions;

namespace {

// The argument types choose the overload, so the suffixes matter: after 255u the next number is a
// width, after a float it is the decimal places.
std::string Of(auto&&... args) {
    StringBuilder builder;
    StringBuilderExtensions::Concat(builder, args...);
    return builder.ToString();
}

// Arguments left out are empty ConcatArgs, which write nothing.
std::string FormatOf(std::string_view format, const ConcatArg& a = {}, const ConcatArg& b = {},
                     const ConcatArg& c = {}, const ConcatArg& d = {}) {
    StringBuilder builder;
    StringBuilderExtensions::ConcatFormat(builder, format, a, b, c, d);
    return builder.ToString();
}

TEST(StringBuilderExtensionsTest, IntegersAreRightAlignedInTheirBase) {
    EXPECT_EQ("00FF", Of(255u, 4u, '0', 16u));
    EXPECT_EQ("255", Of(255u));
    EXPECT_EQ("0", Of(0u));
    EXPECT_EQ("  7", Of(7u, 3u, ' '));
    EXPECT_EQ("12345", Of(12345u, 2u));
    EXPECT_EQ("1010", Of(10u, 0u, '0', 2u));
    EXPECT_EQ("4294967295", Of(std::numeric_limits<uint32_t>::max()));
    // The sign is not counted in the width: four digits plus the minus.
    EXPECT_EQ("-0042", Of(-42, 4u));
    // The magnitude 2147483648 does not fit in an int32_t, so negating the value as a signed
    // number would overflow.
    EXPECT_EQ("-2147483648", Of(std::numeric_limits<int32_t>::min()));
    EXPECT_EQ("-FF", Of(-255, 0u, '0', 16u));
    StringBuilder builder;
    // Bases 2 and 16 are accepted above; 1 and 17 lie just outside.
    EXPECT_THROW(StringBuilderExtensions::Concat(builder, 5u, 0u, '0', 1u),
                 QuorelCore::ArgumentOutOfRangeException);
    EXPECT_THROW(StringBuilderExtensions::Concat(builder, 5u, 0u, '0', 17u),
                 QuorelCore::ArgumentOutOfRangeException);
}

TEST(StringBuilderExtensionsTest, FloatsRoundHalfAwayFromZeroAndKeepLeadingFractionZeros) {
    struct Case {
        float value;
        uint32_t places;
        uint32_t pad;
        std::string expected;
    };
    // Rounding may carry into the whole part: 1.999 at two places gives 2.00. The width covers the
    // whole part alone, so -7.25 at one place and width 3 gives -007.3. A value that rounds to
    // zero loses its sign, as -0.4 does at no places.
    const Case cases[] = {
        {1.05f, 2, 0, "1.05"},    {1.999f, 2, 0, "2.00"},     {-0.5f, 1, 0, "-0.5"},
        {3.14159f, 2, 1, "3.14"}, {2.5f, 0, 0, "3"},          {-2.5f, 0, 0, "-3"},
        {-0.4f, 0, 0, "0"},       {1.0f, 5, 0, "1.00000"},    {0.001f, 2, 0, "0.00"},
        {-7.25f, 1, 3, "-007.3"}, {3e9f, 0, 0, "3000000000"}, {0.5f, 3, 0, "0.500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Of(c.value, c.places, c.pad)) << c.value << " " << c.places;
    }
    EXPECT_EQ("3.14159", Of(3.14159f));
    EXPECT_EQ("NaN", Of(std::numeric_limits<float>::quiet_NaN()));
}

TEST(StringBuilderExtensionsTest, ConcatFormatReplacesPlaceholdersWithTheirSettings) {
    EXPECT_EQ("x=00FF", FormatOf("x={0:X4}", 255));
    EXPECT_EQ("3.14", FormatOf("{0:0.00}", 3.14159f));
    EXPECT_EQ("a{b", FormatOf("a{{b", 1));
    // A float without settings gets five places, as in the direct call.
    EXPECT_EQ("7 1.50000 txt", FormatOf("{0} {1} {2}", 7, 1.5f, "txt"));
    EXPECT_EQ("[007][ff? no]", FormatOf("[{0:000}][ff? no]", 7u));
    EXPECT_EQ("1-2-3-4", FormatOf("{0}-{1}-{2}-{3}", 1, 2, 3, 4));
    EXPECT_EQ("0C", FormatOf("{0:X2}", 12));
    // A closing brace outside a placeholder is plain text here.
    EXPECT_EQ("}a}", FormatOf("}a}"));
    EXPECT_EQ("<>", FormatOf("<{4}>", 1));
    EXPECT_EQ("<>", FormatOf("<{1}>", 1));
    // A point with no digits after it means zero places, so 1.6 rounds to 2.
    EXPECT_EQ("2", FormatOf("{0:.}", 1.6f));
    // Kinds other than 32-bit integers, floats and texts give nothing.
    EXPECT_EQ("[][][][]", FormatOf("[{0}][{1}][{2}][{3}]", 1.5, int64_t{5}, true, int16_t{3}));
    EXPECT_EQ("\xE4\xB8\xAD=1", FormatOf("\xE4\xB8\xAD={0}", 1));
}

TEST(StringBuilderExtensionsTest, ConcatFormatRaisesOnAnUnclosedPlaceholderAndKeepsWhatWasBuilt) {
    for (const char* format : {"ab{", "ab{0", "ab{0:", "ab{0:00", "ab{0:X", "ab{0:."}) {
        StringBuilder builder;
        EXPECT_THROW(StringBuilderExtensions::ConcatFormat(builder, format, 1),
                     QuorelCore::IndexOutOfRangeException)
            << format;
        // The text before the brace has already been appended and is not rolled back.
        EXPECT_EQ("ab", builder.ToString()) << format;
    }
}

TEST(StringBuilderExtensionsTest, GarbageFreeClearFillsTheSharedStorageWithSpaces) {
    StringBuilder builder(8);
    builder.Append("abc");
    // This reference shows the whole storage of eight characters, not just the used length. The
    // text stays within eight, so the reference keeps following the builder.
    const std::string& shared = StringBuilderExtensions::GetGarbageFreeString(builder);
    StringBuilderExtensions::GarbageFreeClear(builder);
    EXPECT_EQ(0u, builder.Length());
    EXPECT_EQ("        ", shared);
    StringBuilderExtensions::Concat(builder, 42);
    EXPECT_EQ("42      ", shared);
    // The copy stops at the length of 2, so the filling spaces do not appear in it.
    EXPECT_EQ("42", builder.ToString());
    StringBuilderExtensions::Empty(builder);
    EXPECT_EQ("", builder.ToString());
}

TEST(StringBuilderTest, MaximumCapacityCountsUtf16UnitsAndRefusesWholeAppends) {
    StringBuilder builder(4, 4);
    builder.Append("\xE4\xB8\xAD\xE6\x96\x87");  // two characters, six bytes
    EXPECT_EQ(2u, builder.Length());
    builder.Append("\xF0\x9F\x98\x80");  // one surrogate pair: two units
    EXPECT_EQ(4u, builder.Length());
    EXPECT_THROW(builder.Append("x"), QuorelCore::ArgumentOutOfRangeException);
    EXPECT_THROW(builder.Append('x', 1), QuorelCore::ArgumentOutOfRangeException);
    EXPECT_EQ("\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80", builder.ToString());
    // Clearing gives the full four units back.
    builder.Clear();
    builder.Append("abcd");
    EXPECT_EQ("abcd", builder.ToString());
}

}  // namespace

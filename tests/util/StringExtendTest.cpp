/*
 * Checks the lenient conversions from text to numbers, booleans, boxed values and collections.
 * Text that cannot be converted gives zero or false instead of raising, so a caller cannot tell a
 * bad number from a real 0. The conversion by type name builds on the same rules, and the
 * splitting calls share the behaviour of SplitUtil.
 */
#include "util/text/StringExtend.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>

using QuorelCore::StringExtend;

namespace {

TEST(StringExtendTest, IntegersAcceptDigitsSignAndSurroundingWhiteSpaceOnly) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // A sign must touch its digits, so "- 1" fails. Values one past either limit give 0 rather
    // than wrapping or stopping at the limit. The last entry is a full-width digit one, which is
    // not accepted as a digit.
    const Case cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"\t-17\r\n", -17},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"12a", 0},
        {"", 0},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"1.0", 0},
        {"1,000", 0},
        {"- 1", 0},
        {"+", 0},
        {"99999999999999999999999", 0},
        {"0x10", 0},
        {"\xEF\xBC\x91", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, StringExtend::ToInt(c.text)) << '"' << c.text << '"';
    }
}

TEST(StringExtendTest, EachIntegerWidthGivesZeroOutsideItsRange) {
    EXPECT_EQ(255, StringExtend::ToByte("255"));
    EXPECT_EQ(0, StringExtend::ToByte("256"));
    EXPECT_EQ(0, StringExtend::ToByte("-1"));
    // An unsigned type gives 0 for -1, not the wrapped 255; for "-0" the result is 0 in any case.
    EXPECT_EQ(0, StringExtend::ToByte("-0"));
    EXPECT_EQ(-128, StringExtend::ToSByte("-128"));
    EXPECT_EQ(0, StringExtend::ToSByte("128"));
    EXPECT_EQ(-32768, StringExtend::ToShort("-32768"));
    EXPECT_EQ(0, StringExtend::ToShort("32768"));
    EXPECT_EQ(65535, StringExtend::ToUShort("65535"));
    EXPECT_EQ(0, StringExtend::ToUShort("65536"));
    EXPECT_EQ(4294967295u, StringExtend::ToUInt("4294967295"));
    EXPECT_EQ(0u, StringExtend::ToUInt("4294967296"));
    EXPECT_EQ(INT64_MIN, StringExtend::ToLong("-9223372036854775808"));
    EXPECT_EQ(0, StringExtend::ToLong("9223372036854775808"));
    EXPECT_EQ(UINT64_MAX, StringExtend::ToULong("18446744073709551615"));
    EXPECT_EQ(0u, StringExtend::ToULong("18446744073709551616"));
}

TEST(StringExtendTest, RealsAcceptPointExponentAndGroupSeparators) {
    struct Case {
        const char* text;
        double expected;
    };
    // Commas are skipped in the whole part wherever they stand, so "1,0,00" is 1000, but a digit
    // has to come first: "1," is 1 and ",5" is 0. After the point a comma makes the text invalid.
    // An exponent needs digits, and 1e400 is too large for a double, so it gives 0 and not
    // infinity.
    const Case cases[] = {
        {"1.5", 1.5}, {"1,000.5", 1000.5}, {" -2.5e3 ", -2500}, {"1E-2", 0.01}, {".5", 0.5},
        {"5.", 5},    {"+3", 3},           {"1,0,00", 1000},    {"abc", 0},     {"", 0},
        {"1e", 0},    {"1.5.2", 0},        {"inf", 0},          {"1.0,5", 0},   {"1e400", 0},
        {"0x1p3", 0}, {"1 000", 0},        {",5", 0},           {"-,5", 0},     {"1,", 1},
        {",", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.expected, StringExtend::ToDouble(c.text)) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(static_cast<float>(c.expected), StringExtend::ToFloat(c.text))
            << '"' << c.text << '"';
    }
    // Fits a double but not a float.
    EXPECT_EQ(0.0f, StringExtend::ToFloat("1e50"));
    EXPECT_DOUBLE_EQ(1e50, StringExtend::ToDouble("1e50"));
}

TEST(StringExtendTest, BoolIsTrueOnlyForItsFourSpellings) {
    for (const char* yes : {"True", "true", "TRUE", "1"}) {
        EXPECT_TRUE(StringExtend::ToBool(yes)) << yes;
    }
    // Unlike the numbers, the text is not trimmed, so a space on either side makes it false. Mixed
    // case such as "tRue" and numbers other than 1 are false too.
    for (const char* no : {"0", "yes", "tRue", " true", "true ", "", "2", "False"}) {
        EXPECT_FALSE(StringExtend::ToBool(no)) << no;
    }
}

TEST(StringExtendTest, ValueByTypeHoldsTheNamedTypeAndMatchesNamesExactly) {
    // any_cast raises when the held type differs, so each of these lines checks the exact type as
    // well as the value.
    EXPECT_EQ(7, std::any_cast<int32_t>(StringExtend::ToValueByType("7", "int")));
    EXPECT_EQ(7u, std::any_cast<uint8_t>(StringExtend::ToValueByType("7", "byte")));
    EXPECT_EQ(-7, std::any_cast<int8_t>(StringExtend::ToValueByType("-7", "sbyte")));
    EXPECT_EQ(7, std::any_cast<int16_t>(StringExtend::ToValueByType("7", "short")));
    EXPECT_EQ(7u, std::any_cast<uint16_t>(StringExtend::ToValueByType("7", "ushort")));
    EXPECT_EQ(7u, std::any_cast<uint32_t>(StringExtend::ToValueByType("7", "uint")));
    EXPECT_EQ(7, std::any_cast<int64_t>(StringExtend::ToValueByType("7", "long")));
    EXPECT_EQ(7u, std::any_cast<uint64_t>(StringExtend::ToValueByType("7", "ulong")));
    EXPECT_EQ(0.5f, std::any_cast<float>(StringExtend::ToValueByType("0.5", "float")));
    EXPECT_EQ(0.5, std::any_cast<double>(StringExtend::ToValueByType("0.5", "double")));
    EXPECT_TRUE(std::any_cast<bool>(StringExtend::ToValueByType("true", "bool")));
    // Strings are passed through with their spaces.
    EXPECT_EQ(" x ", std::any_cast<std::string>(StringExtend::ToValueByType(" x ", "string")));
    // A bad number under a known type name still yields an int holding 0, while an unknown type
    // name yields an empty any. Callers can therefore detect the second case but not the first.
    EXPECT_EQ(0, std::any_cast<int32_t>(StringExtend::ToValueByType("x", "int")));
    EXPECT_FALSE(StringExtend::ToValueByType("7", "Int").has_value());
    EXPECT_FALSE(StringExtend::ToValueByType("7", "int32").has_value());
    EXPECT_FALSE(StringExtend::ToValueByType("7", "").has_value());
}

TEST(StringExtendTest, OrdinalComparisonsCompareCodeUnitsExactly) {
    EXPECT_TRUE(StringExtend::OptimizeStartsWith("\xE4\xB8\xAD\xE6\x96\x87x", "\xE4\xB8\xAD"));
    EXPECT_FALSE(StringExtend::OptimizeStartsWith("Abc", "a"));
    EXPECT_TRUE(StringExtend::OptimizeEndsWith("file.meta", ".meta"));
    // A suffix longer than the text is simply no match.
    EXPECT_FALSE(StringExtend::OptimizeEndsWith("a", "ba"));
    EXPECT_TRUE(StringExtend::OptimizeEquals("", ""));
    // No linguistic folding takes place, so ß does not equal ss. The literal is split because the
    // e would otherwise be read as part of the hex escape before it.
    EXPECT_FALSE(
        StringExtend::OptimizeEquals("stra\xC3\x9F"
                                     "e",
                                     "strasse"));
}

TEST(StringExtendTest, SplitOperationsForwardToSplitUtil) {
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), StringExtend::ToSplitOneArray("[1,2]"));
    EXPECT_EQ(2u, StringExtend::ToSplitTwoArray("[1,2][3,4]").size());
    // find returns a pointer to the value, null when the key is absent, so it is dereferenced here
    // for a key known to exist.
    EXPECT_EQ("b", *StringExtend::ToDictionary("{a,b}").find("a"));
}

}  // namespace

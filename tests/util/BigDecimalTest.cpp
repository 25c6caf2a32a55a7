/*
 * Exercises BigDecimal, which carries a decimal text, through arithmetic, comparison, rounding and
 * conversion, mostly by comparing result texts character for character. Division, comparison and
 * the result for unreadable operands depend on one static scale, so the fixture resets it around
 * each test. Odd input falls into separate groups: an empty text counts as zero in arithmetic, a
 * malformed text gives a fixed zero-like result, and an absent value throws. Conversions to
 * machine numbers follow their own reading rules and throw on text they cannot read.
 */
#include "util/text/BigDecimal.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "util/text/NumberErrors.h"
#include "util/text/TextFormat.h"

namespace {

using QuorelCore::ArgumentNullException;
using QuorelCore::DivideByZeroException;
using QuorelCore::FormatException;
using QuorelCore::OverflowException;
using QuorelCore::Data::BigDecimal;
using QuorelCore::Data::BigInteger;

// Expected values were computed independently with Python's decimal module
// (exact sums and products; quotients cut with ROUND_DOWN at the scale;
// rounding with ROUND_HALF_UP).

// The scale is shared by every value; each test starts from the default.
class BigDecimalTest : public ::testing::Test {
  protected:
    void SetUp() override { BigDecimal::SetScale(100); }
    // Some tests end on another scale, such as 3 after the rounding table. Resetting here keeps
    // that from reaching other suites in the same process.
    void TearDown() override { BigDecimal::SetScale(100); }
};

std::string Text(const BigDecimal& value) {
    return value.ToString();
}

TEST_F(BigDecimalTest, SumsDifferencesAndProductsAreExact) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference;
        const char* product;
    };
    // clang-format off
    const Case cases[] = {
        {"1.50", "2.5", "4", "-1", "3.75"},
        {"0.1", "0.2", "0.3", "-0.1", "0.02"},
        {"-1", "1", "0", "-2", "-1"},
        {"1.25", "-4", "-2.75", "5.25", "-5"},
        {"123456789012345678901234567890.123456789", "-987654321.000000001", "123456789012345678900246913569.123456788", "123456789012345678902222222211.12345679", "-121932631124828532235939642223593964222.347203159123456789"},
        {"-0.0000000000000000000001", "-99999999999999999999.9999999999", "-99999999999999999999.9999999999000000000001", "99999999999999999999.9999999998999999999999", "0.00999999999999999999999999999999"},
        {"+00012.3400", "-0.0034", "12.3366", "12.3434", "-0.041956"},
        {"-.5", "7.", "6.5", "-7.5", "-3.5"},
        {"", "-3.75", "-3.75", "3.75", "0"},
        {"-0", "-0.00", "0", "0", "0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        const BigDecimal a(c.a), b(c.b);
        // Results are normalised even though operands are not: 1.50 + 2.5 gives "4" rather than
        // "4.00", and -0 + -0.00 gives "0" without a sign.
        EXPECT_EQ(c.sum, Text(a + b));
        EXPECT_EQ(c.difference, Text(a - b));
        EXPECT_EQ(c.product, Text(a * b));
        EXPECT_EQ(c.a, Text(a));  // the texts are kept as given
    }
}

TEST_F(BigDecimalTest, QuotientIsCutAtTheScaleWithoutRounding) {
    struct Case {
        const char* a;
        const char* b;
        int32_t scale;
        const char* quotient;
    };
    // clang-format off
    const Case cases[] = {
        {"1", "3", 100, "0.3333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333"},
        {"1", "3", 2, "0.33"},
        {"10", "4", 100, "2.5"},
        {"-7", "2", 100, "-3.5"},
        {"22", "7", 50, "3.14285714285714285714285714285714285714285714285714"},
        {"0.000001", "3", 5, "0"},
        {"-0.000001", "3", 5, "0"},
        {"123456789012345678901234567890.5", "-0.0003", 100, "-411522630041152263004115226301666.6666666666666666666666666666666666666666666666666666666666666666666666666666666666666666666666666666"},
        {"-2", "-3", 10, "0.6666666666"},
        {"1", "-3", 0, "0"},
        {"7", "2", 0, "3"},
        {"98765.4321", "1.23456789", 30, "80000.000729000006633900060368490549"},
        {"", "5", 100, "0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The scale has to be set before the division, which reads it at that moment. Digits past
        // it are dropped: -2 / -3 at 10 ends in 6 where rounding would end in 7, and 7 / 2 at 0
        // gives 3. Trailing zeros are not filled in, so 10 / 4 at 100 is "2.5", and a quotient cut
        // down to zero loses its minus sign.
        BigDecimal::SetScale(c.scale);
        EXPECT_EQ(c.quotient, Text(BigDecimal(c.a) / BigDecimal(c.b)))
            << c.a << " / " << c.b << " at " << c.scale;
    }
}

TEST_F(BigDecimalTest, DivisionByZeroRaisesItsTwoMessages) {
    // Runs the remainder when the flag is true and the division otherwise. A call that does not
    // throw yields "no error", so a missing exception shows up as a text mismatch.
    auto messageOf = [](const BigDecimal& a, const BigDecimal& b, bool remainder) {
        try {
            remainder ? a % b : a / b;
        } catch (const DivideByZeroException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ("Division By ZERO", messageOf("1", "0.0", false));
    EXPECT_EQ("Division By ZERO", messageOf("1", "-0", false));
    // An empty divisor has a message of its own, although an empty text counts as zero elsewhere.
    // The remainder shares it.
    EXPECT_EQ("Divide By ZERO", messageOf("1", "", false));
    EXPECT_EQ("Divide By ZERO", messageOf("1", "", true));
    // Not a number: the fixed result, no error.
    EXPECT_EQ("0", Text(BigDecimal("1") / BigDecimal("x")));
    // Exponent notation is not a number to the operators, so the result is "0" and not 0.000005.
    // Division answers with a bare "0" here, unlike the long zero text that sums and products
    // give.
    EXPECT_EQ("0", Text(BigDecimal("1E-05") / BigDecimal("2")));
}

TEST_F(BigDecimalTest, RemainderUsesIntegerPartsAndTheLeftSign) {
    // Fractions are cut before the remainder is taken, so 7.9 % 3.5 is 7 % 3 = 1, and a divisor of
    // 0.5 becomes 0 and gives "0" without an error. The left sign is put in front even of a zero
    // result, hence "-0" for -6 % 3. A divisor of 18 digits still works: 12345678901234567890123
    // splits into 12345 and 678901234567890123, and their sum is the remainder modulo
    // 999999999999999999. An empty left operand gives "0" even when the right one is empty too.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"-7", "3"}, "-1"},
        {{"-6", "3"}, "-0"},
        {{"7", "-3"}, "1"},
        {{"7.9", "3.5"}, "1"},
        {{"5", "0.5"}, "0"},
        {{"5", ".5"}, "0"},
        {{"5", "1234567890123456789"}, "0"},  // 19 digits
        {{"12345678901234567890123", "999999999999999999"}, "678901234567902468"},
        {{"-98765432109876543210", "999999999999999989"}, "-765432109876544288"},
        {{"", "3"}, "0"},
        {{"", ""}, "0"},
        {{"abc", "3"}, "0"},
        {{"-0", "3"}, "0"},
    };
    for (auto [operands, remainder] : cases) {
        EXPECT_EQ(remainder, Text(BigDecimal(operands.first) % BigDecimal(operands.second)))
            << operands.first << " % " << operands.second;
    }
}

TEST_F(BigDecimalTest, PowerSquaresAndMultipliesExactly) {
    // The exponent is cut to its integer part, so 3.9 acts as 3 and -0.5 as 0. A negative integer
    // exponent gives "0", not a fraction: 2 ^ -1 is "0" and not 0.5. Products are not shortened,
    // so 1.01 ^ 30 shows its full 60 fraction digits.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"2", "10"}, "1024"},
        {{"2", "3"}, "8"},
        {{"2", "-1"}, "0"},
        {{"2", "0"}, "1"},
        {{"2", "3.9"}, "8"},
        {{"2", "-0.5"}, "1"},
        {{"1.5", "3"}, "3.375"},
        {{"-0.5", "5"}, "-0.03125"},
        {{"-1.2", "2"}, "1.44"},
        {{"-3", "41"}, "-36472996377170786403"},
        {{"1.01", "30"}, "1.347848915332905650585522351309777516867383425202804564353001"},
        {{"", "2"}, "0"},
        {{"2", ""}, "1"},
        {{"abc", "2"}, "0"},
        {{"2", "1234567890123456789"}, "0"},  // more than 18 digits
        {{"0.000", "999999999999999999"}, "0"},
    };
    for (auto [operands, power] : cases) {
        EXPECT_EQ(power, Text(BigDecimal(operands.first) ^ BigDecimal(operands.second)))
            << operands.first << " ^ " << operands.second;
    }
}

TEST_F(BigDecimalTest, PowerRefusesAResultTooLongForAText) {
    // The exponent has 18 digits and so passes the length limit on exponents. The exact result
    // would need about 2 * 10^18 fraction digits, and that is what raises the error.
    EXPECT_THROW(BigDecimal("0.01") ^ BigDecimal("999999999999999999"), OverflowException);
}

TEST_F(BigDecimalTest, TextsThatAreNotNumbersGiveTheOperandErrorText) {
    // At the default scale of 100 the error text has 101 zeros after the point; at scale 0 it is a
    // bare "0". It equals zero in value, so callers can tell it from a real zero only by its
    // length.
    const std::string error = "0." + std::string(101, '0');
    for (const char* bad : {"abc", "+", "-", "1E-05", " 1", "1,000", "1.2.3", "0x10"}) {
        EXPECT_EQ(error, Text(BigDecimal(bad) + BigDecimal("1"))) << bad;
        // The unreadable text stands on the right here and on the left in the other two, so both
        // sides are covered.
        EXPECT_EQ(error, Text(BigDecimal("1") - BigDecimal(bad))) << bad;
        EXPECT_EQ(error, Text(BigDecimal(bad) * BigDecimal("2"))) << bad;
    }
    BigDecimal::SetScale(0);
    EXPECT_EQ("0", Text(BigDecimal("abc") + BigDecimal("1")));
    BigDecimal::SetScale(-5);  // stored as 0
    EXPECT_EQ(0, BigDecimal::Scale());
}

TEST_F(BigDecimalTest, ComparesByValueUpToTheScale) {
    struct Case {
        const char* a;
        const char* b;
        int expected;  // sign of a - b
    };
    const Case cases[] = {
        {"1.0", "1", 0},    {"-1", "1", -1},    {"-2", "-1", -1},     {"-10", "-9.99", -1},
        {"0.1", "0.2", -1}, {"10", "9.999", 1}, {"007", "7", 0},      {"", "0", 0},
        {"-0.0", "0", 0},   {"-0", "0", 0},     {"1.25", "1.250", 0}, {"-1.5", "-1.25", -1},
        {"100", "-200", 1}, {"0.5", ".5", 0},   {"-.5", "-0.5", 0},   {"+3", "3", 0},
    };
    for (const auto& c : cases) {
        const BigDecimal a(c.a), b(c.b);
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // The six operators are derived from one expected sign, so a row fails if any of them
        // disagrees with the others. Rows such as -10 against -9.99 make sure that the larger
        // magnitude is the smaller value below zero.
        EXPECT_EQ(c.expected == 0, a == b);
        EXPECT_EQ(c.expected != 0, a != b);
        EXPECT_EQ(c.expected < 0, a < b);
        EXPECT_EQ(c.expected <= 0, a <= b);
        EXPECT_EQ(c.expected > 0, a > b);
        EXPECT_EQ(c.expected >= 0, a >= b);
    }
    // Fraction digits beyond the scale do not count.
    BigDecimal::SetScale(2);
    // At scale 2 both texts are cut to 1.00. The same pair differs again once the scale is 100, so
    // the outcome of == depends on the scale in force at the moment of the comparison.
    EXPECT_TRUE(BigDecimal("1.005") == BigDecimal("1.009"));
    EXPECT_TRUE(BigDecimal("0.001") == BigDecimal("0"));
    EXPECT_TRUE(BigDecimal("-0.001") == BigDecimal("0"));
    // This shows that digits are cut and not rounded: 1.009 becomes 1.00, whereas rounding would
    // make it 1.01 and the two equal.
    EXPECT_TRUE(BigDecimal("1.01") > BigDecimal("1.009"));
    BigDecimal::SetScale(100);
    EXPECT_TRUE(BigDecimal("1.005") < BigDecimal("1.009"));
}

TEST_F(BigDecimalTest, NonNumbersCompareEqualToAnything) {
    // An unreadable operand acts as a tie: ==, <= and >= hold, while !=, < and > do not. A true ==
    // is therefore no proof that both texts are numbers.
    const BigDecimal bad("abc"), five("5");
    EXPECT_TRUE(bad == five);
    EXPECT_FALSE(bad != five);
    EXPECT_FALSE(bad < five);
    EXPECT_FALSE(five > bad);
    EXPECT_TRUE(bad <= five);
    EXPECT_TRUE(bad >= five);
}

TEST_F(BigDecimalTest, EqualsComparesTheExactText) {
    const BigDecimal oneZero("1.0"), one("1");
    EXPECT_TRUE(oneZero == one);
    // Equals looks at the text and == at the value, so "1.0" and "1" differ for one and match for
    // the other.
    EXPECT_FALSE(oneZero.Equals(one));
    EXPECT_TRUE(oneZero.Equals(BigDecimal("1.0")));
    EXPECT_TRUE(one.Equals(std::any(BigDecimal("1"))));
    // A std::any that holds another type, or nothing, is simply unequal and raises no cast error.
    EXPECT_FALSE(one.Equals(std::any(1)));
    EXPECT_FALSE(one.Equals(std::any()));
    // The static form takes pointers so that null can take part: two nulls are equal, and one null
    // equals no value.
    EXPECT_TRUE(BigDecimal::Equals(nullptr, nullptr));
    EXPECT_FALSE(BigDecimal::Equals(&one, nullptr));
    EXPECT_FALSE(BigDecimal::Equals(nullptr, &one));
    EXPECT_TRUE(BigDecimal::Equals(&one, &one));
    EXPECT_FALSE(BigDecimal::Equals(&one, &oneZero));
    EXPECT_EQ(0, one.GetHashCode());
    // Unequal values may share a hash code, but equal ones must, whichever of the two notions of
    // equality is used.
    EXPECT_EQ(0, BigDecimal("123.456").GetHashCode());
}

TEST_F(BigDecimalTest, RoundsHalfUpWithExactlyScaleDigits) {
    struct Case {
        const char* text;
        int32_t scale;
        const char* rounded;
    };
    // Halves move away from zero, so -2.5 becomes -3. Missing digits are filled with zeros,
    // carries may lengthen the integer part as in 9.995 to 10.00, and leading zeros go. A negative
    // digit count acts as 0. The minus sign stays if a nonzero digit was rounded away, as in
    // -0.004 to -0.00, but is dropped for a true zero such as -0.000.
    const Case cases[] = {
        {"1.005", 2, "1.01"},    {"1.2", 3, "1.200"},   {"2.5", 0, "3"},
        {"-0.004", 2, "-0.00"},  {"-0.000", 2, "0.00"}, {"9.995", 2, "10.00"},
        {"-9.995", 2, "-10.00"}, {"0999.4", 0, "999"},  {"1.5", -3, "2"},
        {"0.5", 0, "1"},         {"-2.5", 0, "-3"},     {"123.456789", 4, "123.4568"},
        {"", 2, "0.00"},         {"-0", 1, "0.0"},      {".5", 0, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rounded, BigDecimal::round(c.text, c.scale)) << c.text << " at " << c.scale;
    }
    // For unreadable text the requested two digits have no effect; the length of the zeros is that
    // of the shared scale of 100.
    EXPECT_EQ("0." + std::string(101, '0'), BigDecimal::round("abc", 2));
    BigDecimal::SetScale(3);
    // The smallest int32 does not act as 0 like other negative counts; it selects the shared
    // scale, here 3, so 1.23456 becomes 1.235.
    EXPECT_EQ("1.235", BigDecimal::round("1.23456", std::numeric_limits<int32_t>::min()));
}

TEST_F(BigDecimalTest, RoundingTheValueReplacesItOnlyForPositiveDigits) {
    BigDecimal value("2.345");
    // The member form ignores zero and negative counts and keeps the text, whereas the static form
    // with 0 rounds to an integer.
    value.Round(0);
    EXPECT_EQ("2.345", Text(value));
    value.Round(-1);
    EXPECT_EQ("2.345", Text(value));
    value.Round(2);
    EXPECT_EQ("2.35", Text(value));
}

TEST_F(BigDecimalTest, IntegerAndFractionPartsAreRawTexts) {
    // The text is split at its first point without checking that it is a number, so "1.2.3" gives
    // "1" and "2.3". A missing part reads as "0", and the sign stays with the integer part, which
    // makes "-.5" give "-0".
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"12.5", {"12", "5"}},   {".5", {"0", "5"}},      {"-.5", {"-0", "5"}},
        {"12", {"12", "0"}},     {"12.", {"12", "0"}},    {"abc", {"abc", "0"}},
        {"-3.25", {"-3", "25"}}, {"1.2.3", {"1", "2.3"}},
    };
    for (auto [text, parts] : cases) {
        EXPECT_EQ(parts.first, BigDecimal(text).IntegerPart()) << text;
        EXPECT_EQ(parts.second, BigDecimal(text).FractionPart()) << text;
    }
}

TEST_F(BigDecimalTest, BuildsFromNumbersAsTheirTexts) {
    // A char is taken as the digit it shows, not as its character code 55.
    EXPECT_EQ("7", Text(BigDecimal('7')));
    EXPECT_EQ("-9223372036854775808", Text(BigDecimal(INT64_MIN)));
    EXPECT_EQ("18446744073709551615", Text(BigDecimal(UINT64_MAX)));
    EXPECT_EQ("-5", Text(BigDecimal(int32_t{-5})));
    EXPECT_EQ("4294967295", Text(BigDecimal(uint32_t{4294967295u})));
    EXPECT_EQ("0.1", Text(BigDecimal(0.1)));
    // The float keeps its own short text; widening it to double first would bring out digits such
    // as 0.10000000149.
    EXPECT_EQ("0.1", Text(BigDecimal(0.1f)));
    // Small doubles turn into exponent notation, which the arithmetic operators do not read as a
    // number.
    EXPECT_EQ("1E-05", Text(BigDecimal(0.00001)));
    EXPECT_EQ("-123456789012345678901234567890",
              Text(BigDecimal(BigInteger("-123456789012345678901234567890"))));
    std::string text = BigDecimal("3.14");
    EXPECT_EQ("3.14", text);
    // Implicit conversions take part in the operators.
    EXPECT_EQ("3.5", Text(BigDecimal(1.5) + 2));
}

TEST_F(BigDecimalTest, AnAbsentValueFailsEveryOperation) {
    const BigDecimal absent;
    // A null C string gives an absent value instead of throwing at construction; the error comes
    // with the first use. Absent is not the same as the empty text, which arithmetic takes as
    // zero.
    const BigDecimal nullText(static_cast<const char*>(nullptr));
    EXPECT_FALSE(absent.HasValue());
    EXPECT_FALSE(nullText.HasValue());
    EXPECT_THROW(absent.ToString(), ArgumentNullException);
    EXPECT_THROW(absent + BigDecimal("1"), ArgumentNullException);
    EXPECT_THROW(BigDecimal("1") / absent, ArgumentNullException);
    EXPECT_THROW((void)(absent == BigDecimal("1")), ArgumentNullException);
    EXPECT_THROW(absent.toInt(), ArgumentNullException);
    EXPECT_THROW((void)absent.Equals(BigDecimal("1")), ArgumentNullException);
}

TEST_F(BigDecimalTest, ConvertsToMachineNumbersAsThePlatformReadsThem) {
    EXPECT_EQ(123, BigDecimal("123").toInt());
    // The integer conversions accept surrounding blanks, while the operators reject " 1" as not a
    // number.
    EXPECT_EQ(-42, BigDecimal(" -42 ").toInt());
    EXPECT_EQ(42, BigDecimal("+42").toInt());
    EXPECT_THROW(BigDecimal("1.5").toInt(), FormatException);
    // A point is refused even where the value is whole.
    EXPECT_THROW(BigDecimal("1.0").toLong(), FormatException);
    EXPECT_THROW(BigDecimal("abc").toInt(), FormatException);
    // The empty text is zero to the operators but a format error here.
    EXPECT_THROW(BigDecimal("").toInt(), FormatException);
    // One above the int32 maximum: well-formed digits out of range give an overflow, malformed
    // ones a format error.
    EXPECT_THROW(BigDecimal("2147483648").toInt(), OverflowException);
    EXPECT_EQ(INT32_MIN, BigDecimal("-2147483648").toInt());
    // A minus sign is allowed for unsigned targets as long as the value is zero; -1 counts as out
    // of range, not as malformed.
    EXPECT_EQ(0u, BigDecimal("-0").toUInt());
    EXPECT_THROW(BigDecimal("-1").toUInt(), OverflowException);
    EXPECT_EQ(INT64_MIN, BigDecimal("-9223372036854775808").toLong());
    EXPECT_EQ(UINT64_MAX, BigDecimal("18446744073709551615").toULong());
    EXPECT_THROW(BigDecimal("18446744073709551616").toULong(), OverflowException);

    // The floating-point conversions read more than the operators do: exponents and thousands
    // separators are accepted.
    EXPECT_DOUBLE_EQ(1500.0, BigDecimal("1.5e3").toDouble());
    EXPECT_DOUBLE_EQ(1234.5, BigDecimal("1,234.5").toDouble());
    EXPECT_DOUBLE_EQ(-0.25, BigDecimal(" -.25 ").toDouble());
    // Too small a value becomes zero quietly, while too large a value throws.
    EXPECT_DOUBLE_EQ(0.0, BigDecimal("1e-400").toDouble());
    EXPECT_THROW(BigDecimal("1e400").toDouble(), OverflowException);
    EXPECT_THROW(BigDecimal("abc").toDouble(), FormatException);
    EXPECT_THROW(BigDecimal("1.2.3").toDouble(), FormatException);
    EXPECT_THROW(BigDecimal("1e").toDouble(), FormatException);
    // Infinity built from a double survives the trip through its text, so the overflow check
    // concerns finite numbers written too large.
    EXPECT_TRUE(std::isinf(BigDecimal(std::numeric_limits<double>::infinity()).toDouble()));
    EXPECT_FLOAT_EQ(0.1f, BigDecimal("0.1").toFloat());
    // The value fits a double but exceeds the float maximum of about 3.4e38, so the range is that
    // of the target type.
    EXPECT_THROW(BigDecimal("3.5e38").toFloat(), OverflowException);
}

}  // namespace

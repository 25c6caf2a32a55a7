/*
 * Checks BigInteger, a signed integer that outgrows the machine types and is stored in words, from
 * construction through arithmetic, ordering, bit operations, conversions and JSON. Most results
 * are compared as decimal text, so the parsing and printing tests underpin the others. Tables hold
 * edge cases around word borders such as 2^32 and 2^64, and a seeded random test checks division
 * through its defining identity instead of stored results. Where a call must fail, the exception
 * type is checked, and in several tests the reported parameter name as well.
 */
#include "util/text/BigInteger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "util/text/NumberErrors.h"
#include "util/text/TextFormat.h"

namespace QuorelCore::Data {
// Failure messages show the decimal text.
void PrintTo(const BigInteger& value, std::ostream* os) {
    *os << value.ToString();
}
}  // namespace QuorelCore::Data

namespace {

using QuorelCore::ArgumentNullException;
using QuorelCore::ArgumentOutOfRangeException;
using QuorelCore::DivideByZeroException;
using QuorelCore::IndexOutOfRangeException;
using QuorelCore::OverflowException;
using QuorelCore::Data::BigInteger;

// Expected values in these tables were computed independently with Python's
// integers (truncating quotient, remainder with the dividend's sign).

TEST(BigIntegerTest, ParsesAndPrintsDecimalText) {
    struct Case {
        std::string text;
        std::string printed;
    };
    // Blanks, tabs and line ends around the number are skipped, leading zeros go, and zero has no
    // sign. A lone minus sign reads as zero and is not an error.
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"-", "0"},
        {"007", "7"},
        {"-000123", "-123"},
        {"  12345678901234567890  ", "12345678901234567890"},
        {"\t4294967296\n", "4294967296"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"515377520732011331036461129765621272702107522001",
         "515377520732011331036461129765621272702107522001"},
        {"-515377520732011331036461129765621272702107522001",
         "-515377520732011331036461129765621272702107522001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.printed, BigInteger(c.text).ToString()) << "text '" << c.text << "'";
    }
}

TEST(BigIntegerTest, ParsingRejectsWhatIsNotADigitOfTheRadix) {
    // A leading plus is refused here, although BigDecimal accepts one. The last text is a two-byte
    // UTF-8 letter, whose bytes lie above the ASCII range and must not be taken for digits.
    for (const char* text : {"12a", "+5", "1 2", "1,000", "--5", "5-", "1.5", "\xC3\xA9"}) {
        // Caught by hand because the parameter name is checked as well as the type. Without the
        // failure recorded after the construction, a text that parses would pass unnoticed.
        try {
            BigInteger value(text);
            ADD_FAILURE() << "parsed '" << text << "' as " << value.ToString();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ("digits", e.ParamName()) << text;
        }
    }
    // A digit has to be smaller than the radix: 2 is too large for radix 2, and g would stand for
    // 16 in radix 16.
    EXPECT_THROW(BigInteger("2", 2), ArgumentOutOfRangeException);
    EXPECT_THROW(BigInteger("g", 16), ArgumentOutOfRangeException);
    // Text with nothing left after trimming raises a different exception from text with a bad
    // digit, and a null pointer raises a third one.
    EXPECT_THROW(BigInteger(""), IndexOutOfRangeException);
    EXPECT_THROW(BigInteger("   "), IndexOutOfRangeException);
    EXPECT_THROW(BigInteger(static_cast<const char*>(nullptr)), ArgumentNullException);
}

TEST(BigIntegerTest, ParsesOtherRadixesInEitherCase) {
    EXPECT_EQ(BigInteger(255), BigInteger("ff", 16));
    EXPECT_EQ(BigInteger(255), BigInteger("FF", 16));
    // Letters continue the digits from a = 10 up to z = 35, and the minus sign works in other
    // radixes too.
    EXPECT_EQ(BigInteger(-35), BigInteger("-z", 36));
    EXPECT_EQ(BigInteger(5), BigInteger("101", 2));
    EXPECT_EQ(BigInteger("515377520732011331036461129765621272702107522001"),
              BigInteger("ajmfwc7pep3zss2fwkm9zm45pd86w29", 36));
}

TEST(BigIntegerTest, BuildsFromMachineIntegers) {
    EXPECT_EQ("9223372036854775807", BigInteger(INT64_MAX).ToString());
    // The magnitude 2^63 does not fit a positive int64, so it cannot be obtained by negating the
    // machine value first.
    EXPECT_EQ("-9223372036854775808", BigInteger(INT64_MIN).ToString());
    EXPECT_EQ("18446744073709551615", BigInteger(UINT64_MAX).ToString());
    // The same bits read as a signed 32-bit number would be -1; the unsigned type has to keep the
    // value positive.
    EXPECT_EQ("4294967295", BigInteger(uint32_t{0xFFFFFFFF}).ToString());
    EXPECT_EQ("-1", BigInteger(int32_t{-1}).ToString());
    EXPECT_EQ("-2147483648", BigInteger(INT32_MIN).ToString());
    EXPECT_EQ("0", BigInteger().ToString());
}

TEST(BigIntegerTest, BuildsFromBigEndianBytes) {
    const std::vector<uint8_t> bytes{0x01, 0x02, 0x03, 0x04, 0x05};
    // The first byte is the most significant: 1 * 2^32 + 0x02030405 = 4294967296 + 33752069 =
    // 4328719365.
    EXPECT_EQ("4328719365", BigInteger(bytes).ToString());
    EXPECT_EQ("131844", BigInteger(bytes, 1, 3).ToString());              // 0x020304
    // A single number is a length counted from the start, whereas with two numbers the first is
    // the offset.
    EXPECT_EQ("16909060", BigInteger(bytes, 4).ToString());               // 0x01020304
    EXPECT_EQ("128", BigInteger(std::vector<uint8_t>{0x80}).ToString());  // never negative
    EXPECT_EQ("4294967295", BigInteger(std::vector<uint8_t>(4, 0xFF)).ToString());
    // No bytes at all give zero, unlike an empty text, which throws.
    EXPECT_EQ("0", BigInteger(std::vector<uint8_t>{}).ToString());

    // Returns the parameter name from the exception, or an empty text if nothing was thrown, so a
    // missing error fails the comparison.
    auto paramOf = [&](int32_t offset, int32_t length) -> std::string {
        try {
            BigInteger(bytes, offset, length);
        } catch (const ArgumentOutOfRangeException& e) {
            return e.ParamName();
        }
        return "";
    };
    EXPECT_EQ("offset", paramOf(6, 0));
    // A length greater than the whole array of five bytes is reported under the name "offset".
    EXPECT_EQ("offset", paramOf(0, 6));
    // Offset and length each fit the five bytes, but together they reach 6, and this is reported
    // as "length".
    EXPECT_EQ("length", paramOf(3, 3));
    EXPECT_EQ("length", paramOf(0, -1));
}

// One pair of operands with its five expected results as decimal text. The results are compared
// with ToString and so do not pass through the parser under test.
struct ArithmeticCase {
    const char* a;
    const char* b;
    const char* sum;
    const char* difference;
    const char* product;
    const char* quotient;
    const char* remainder;
};

// clang-format off
const ArithmeticCase kArithmetic[] = {
    {"12345678901234567890123456789", "987654321987654321", "12345678902222222212111111110", "12345678900246913568135802468", "12193263124676116323731138532360920590112635269", "12499999874", "833333448067901235"},
    {"-12345678901234567890123456789", "987654321987654321", "-12345678900246913568135802468", "-12345678902222222212111111110", "-12193263124676116323731138532360920590112635269", "-12499999874", "-833333448067901235"},
    {"12345678901234567890123456789", "-987654321987654321", "12345678900246913568135802468", "12345678902222222212111111110", "-12193263124676116323731138532360920590112635269", "-12499999874", "833333448067901235"},
    {"-1606938044258990275541962092341162602522202993782792835289031", "-18446744073709551617", "-1606938044258990275541962092341162602522221440526866544840648", "-1606938044258990275541962092341162602522184547038719125737414", "29642774844752946030041110206483094685979078166745146996395619444218609608413127", "87112285931760246641901533019663016919295", "-18446744073709539016"},
    {"340282366920938463463374607431768211455", "18446744073709551617", "340282366920938463481821351505477763072", "340282366920938463444927863358058659838", "6277101735386680764176071790128604879547283307822093172735", "18446744073709551615", "0"},
    {"79228162532711081667253501952", "18446744073709551615", "79228162551157825740963053567", "79228162514264337593543950337", "1461501637671185285045395133646946545420447252480", "4294967297", "4294967297"},
    {"6277101735386680763835789423207666416102355444464034512895", "79228162514264337593543950335", "6277101735386680763835789423286894578616619782057578463230", "6277101735386680763835789423128438253588091106870490562560", "497323236409786642155382248140543738365069470033511928017177082314542877230475797069825", "79228162514264337593543950337", "0"},
    {"-100000000000000000000000000000000000000000000000000", "7", "-99999999999999999999999999999999999999999999999993", "-100000000000000000000000000000000000000000000000007", "-700000000000000000000000000000000000000000000000000", "-14285714285714285714285714285714285714285714285714", "-2"},
    {"4294967295", "-4294967296", "-1", "8589934591", "-18446744069414584320", "0", "4294967295"},
    {"369988485035126972924700782451696644186473100389722973815184405301748249", "867361737988403547205962240695953369140625", "369988485035126972924700782452564005924461503936928936055880358670888874", "369988485035126972924700782450829282448484696842517011574488451932607624", "320913855415764168285600017916245899919005634880998593431292516700005034747944510087336311698891222476959228515625", "426567680853906475753701362149", "499121493152848315677844694834521268545124"},
    {"170141183420855150474555134919112130560", "39614081257132168796771975169", "170141183460469231731687303715884105729", "170141183381241069217422966122340155391", "6739986665218384514820083580966101496028224652084109394079006064640", "4294967294", "39614081257132168792477007874"},
};
// clang-format on

TEST(BigIntegerTest, ArithmeticMatchesIndependentValues) {
    // The first three rows share magnitudes and differ in signs: one negative operand makes the
    // quotient negative, while the remainder follows the left operand. The fifth row is 2^128 - 1
    // over 2^64 + 1, which divides into exactly 2^64 - 1 and whose sum carries across the words.
    // In the row 4294967295 over -4294967296 the dividend is the smaller magnitude, so the
    // quotient is 0 and the remainder is the dividend itself.
    for (const auto& c : kArithmetic) {
        const BigInteger a(c.a);
        const BigInteger b(c.b);
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        EXPECT_EQ(c.sum, (a + b).ToString());
        EXPECT_EQ(c.difference, (a - b).ToString());
        EXPECT_EQ(c.product, (a * b).ToString());
        EXPECT_EQ(c.quotient, (a / b).ToString());
        EXPECT_EQ(c.remainder, (a % b).ToString());
        // The operands are never changed.
        EXPECT_EQ(c.a, a.ToString());
        EXPECT_EQ(c.b, b.ToString());
    }
}

TEST(BigIntegerTest, LongDivisionCorrectsAnOverlargeQuotientWord) {
    // Dividends and divisors where a quotient-word estimate is one too large
    // and the divisor has to be added back.
    struct Case {
        const char* u;
        const char* v;
        const char* q;
        const char* r;
    };
    // The last row can be checked by hand: the divisor is 2^64 + 2^32 - 1, the quotient 2^32 - 1
    // is the largest value of a 32-bit word, and the remainder is 2^64, just below the divisor. A
    // quotient left one too high would need a negative remainder to balance.
    const Case cases[] = {
        {"1461501638011467651966333597147214640999634567167", "118842243771396506386020958209",
         "12297829388199657471", "92432856297386300638628937728"},
        {"340282367000166625949968828916895318016", "170141183500083312988819472506213629952", "1",
         "170141183500083312961149356410681688064"},
        {"79228162532711081658663567361", "18446744078004518911", "4294967295",
         "18446744073709551616"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.q, (BigInteger(c.u) / BigInteger(c.v)).ToString()) << c.u;
        EXPECT_EQ(c.r, (BigInteger(c.u) % BigInteger(c.v)).ToString()) << c.u;
    }
}

TEST(BigIntegerTest, DivisionTruncatesAndRemainderTakesTheDividendsSign) {
    struct Case {
        int64_t a, b, q, r;
    };
    // Truncation shows on mixed signs: -7 / 2 is -3 with remainder -1, where flooring would give
    // -4 with remainder 1. When the dividend is the smaller magnitude, as in -5 and 7, it comes
    // back as the remainder.
    const Case cases[] = {
        {-7, 2, -3, -1},  {7, -2, -3, 1},  {-1, 2, 0, -1},   {-5, 7, 0, -5},
        {-12, 7, -1, -5}, {12, -7, -1, 5}, {-12, -7, 1, -5}, {0, -7, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigInteger(c.q), BigInteger(c.a) / BigInteger(c.b)) << c.a << " / " << c.b;
        EXPECT_EQ(BigInteger(c.r), BigInteger(c.a) % BigInteger(c.b)) << c.a << " % " << c.b;
    }
    const BigInteger twoTo64("18446744073709551616");
    // Evaluated from the left, so the intermediate product is 2^128 and both its lower words and
    // those of the divisor are zero.
    EXPECT_EQ(twoTo64, twoTo64 * twoTo64 / twoTo64);
    EXPECT_THROW(BigInteger(5) / BigInteger(), DivideByZeroException);
    // "-0" parses to an ordinary zero, so it is caught as a divisor like the default value.
    EXPECT_THROW(BigInteger(5) % BigInteger("-0"), DivideByZeroException);
}

TEST(BigIntegerTest, DivisionIdentityHoldsOnWordBoundaryPatterns) {
    // Words of 0, 1 and near the 32-bit limits steer the quotient estimate to
    // its corrections; q * b + r == a and |r| < |b| must hold throughout.
    std::mt19937 random(20240601);
    const uint32_t patterns[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    // Builds a number of one to maxWords 32-bit words. About a third of the words are fully random
    // and the others come from the patterns, so border values meet far more often than chance
    // would allow.
    auto make = [&](int maxWords) {
        std::vector<uint8_t> bytes;
        int words = 1 + static_cast<int>(random() % static_cast<uint32_t>(maxWords));
        for (int i = 0; i < words; ++i) {
            uint32_t w = random() % 3 == 0 ? random() : patterns[random() % 6];
            // The byte constructor expects the most significant byte first, so the word is written
            // from its top byte down.
            for (int k = 3; k >= 0; --k) {
                bytes.push_back(static_cast<uint8_t>(w >> (8 * k)));
            }
        }
        // The top word may be zero, which also tests that leading zero words do not disturb the
        // division.
        BigInteger value(bytes);
        // The byte constructor yields no negative numbers, so the sign is added here for about
        // half of the values.
        return random() % 2 == 0 ? -value : value;
    };
    for (int i = 0; i < 3000; ++i) {
        // Dividends have up to eight words and divisors up to four, so short, equal and long
        // divisions occur. The fixed seed and the separate statements keep the draws in the same
        // order on each run, so a failure can be repeated.
        BigInteger a = make(8);
        BigInteger b = make(4);
        // A divisor made of zero words alone can be drawn, and dividing by it would throw.
        if (b.IsZero()) {
            continue;
        }
        BigInteger q = a / b;
        BigInteger r = a % b;
        // The operands are printed on failure because the loop gives no other clue to the round,
        // and ASSERT stops at the first bad pair.
        ASSERT_EQ(a, q * b + r) << a.ToString() << " / " << b.ToString();
        ASSERT_LT(BigInteger::Abs(r), BigInteger::Abs(b));
        // Zero has no sign, so an exact division of a negative number is exempt from the sign
        // rule.
        ASSERT_TRUE(r.IsZero() || r.IsNegative() == a.IsNegative());
    }
}

TEST(BigIntegerTest, OrdersNegativeValuesOfDifferentWordCounts) {
    // -2^40 does not fit 32 bits while -1 does, so ordering by word count alone would put them the
    // wrong way round.
    const BigInteger minusTwoTo40 = -BigInteger::Pow(2, 40);
    EXPECT_TRUE(BigInteger(-1) < BigInteger(0));
    EXPECT_TRUE(minusTwoTo40 < BigInteger(-1));
    EXPECT_TRUE(BigInteger(-1) > minusTwoTo40);
    EXPECT_FALSE(BigInteger(-1) < minusTwoTo40);

    // The list mixes BigInteger values with plain integers, which convert implicitly. Neighbours
    // around 2^32 and -2^64 differ by one, so the sort must compare low words too and not just
    // lengths.
    std::vector<BigInteger> values{BigInteger("340282366920938463463374607431768211455"),
                                   0,
                                   -1,
                                   BigInteger("-18446744073709551617"),
                                   4294967295u,
                                   minusTwoTo40,
                                   4294967296,
                                   BigInteger("-18446744073709551616"),
                                   1};
    std::sort(values.begin(), values.end());
    std::vector<std::string> texts;
    for (const auto& v : values) {
        texts.push_back(v.ToString());
    }
    const std::vector<std::string> expected{"-18446744073709551617",
                                            "-18446744073709551616",
                                            "-1099511627776",
                                            "-1",
                                            "0",
                                            "1",
                                            "4294967295",
                                            "4294967296",
                                            "340282366920938463463374607431768211455"};
    EXPECT_EQ(expected, texts);

    // The plain -77 converts to BigInteger on its own. The result is the sign of the difference:
    // 0, 1 or -1.
    EXPECT_EQ(0, BigInteger::Compare(BigInteger("-77"), -77));
    EXPECT_EQ(1, BigInteger::Compare(5, -5));
    EXPECT_EQ(-1, BigInteger(-5).CompareTo(5));
    EXPECT_TRUE(BigInteger(7) <= BigInteger(7));
    EXPECT_TRUE(BigInteger(-7) >= BigInteger(-8));
}

TEST(BigIntegerTest, EqualValuesAreEqualWhateverTheirOrigin) {
    EXPECT_EQ(BigInteger("100"), BigInteger(100));
    EXPECT_EQ(BigInteger(-1), BigInteger("-1"));
    // One followed by four zero bytes is 2^32.
    EXPECT_EQ(BigInteger("4294967296"), BigInteger(std::vector<uint8_t>{1, 0, 0, 0, 0}));
    // A zero left over from a subtraction must equal one built directly, whatever words the
    // calculation went through.
    EXPECT_EQ(BigInteger(0), BigInteger(5) - BigInteger(5));
    EXPECT_EQ(BigInteger(-1).GetHashCode(), BigInteger("-1").GetHashCode());
    // Equal values have to hash alike even if one was parsed and the other calculated, or hashed
    // containers would hold both.
    EXPECT_EQ(BigInteger("12345678901234567890").GetHashCode(),
              (BigInteger("12345678901234567889") + 1).GetHashCode());
    EXPECT_NE(BigInteger(1), BigInteger(-1));
    // 2^32 and 2^33 have the same zero low word and differ only above it, so comparing the low
    // word would not be enough.
    EXPECT_NE(BigInteger("4294967296"), BigInteger("8589934592"));
    EXPECT_NE(BigInteger(INT64_MIN), BigInteger(INT64_MAX));

    // The parsed and the converted 100 collapse into one entry, and -100 stays apart because the
    // sign counts.
    std::unordered_set<BigInteger> set{BigInteger("100"), BigInteger(100), BigInteger(-100)};
    EXPECT_EQ(2u, set.size());
}

TEST(BigIntegerTest, IncrementAndDecrementCrossWordBoundaries) {
    // Adding one to 2^32 - 1 carries out of the low word and needs a second one.
    EXPECT_EQ("4294967296", BigInteger::Increment(4294967295u).ToString());
    EXPECT_EQ("-4294967297", BigInteger::Decrement(BigInteger("-4294967296")).ToString());
    // The step crosses zero, where the borrowed or carried sign has to disappear completely.
    EXPECT_EQ("0", BigInteger::Increment(-1).ToString());
    EXPECT_EQ("-1", BigInteger::Decrement(0).ToString());
    BigInteger counter = 9;
    // The postfix form hands back the value from before the step, so it must be a copy that the
    // increment does not change.
    BigInteger before = counter++;
    EXPECT_EQ(BigInteger(9), before);
    EXPECT_EQ(BigInteger(10), counter);
    EXPECT_EQ(BigInteger(9), --counter);
    EXPECT_EQ("18446744073709551616", (-BigInteger("-18446744073709551616")).ToString());
    // The result 2^63 does not exist in int64, so the argument has to be widened before its sign
    // is turned.
    EXPECT_EQ("9223372036854775808", BigInteger::Abs(INT64_MIN).ToString());
}

TEST(BigIntegerTest, BitOperationsWorkOnTwosComplement) {
    struct Case {
        const char* a;
        const char* b;
        const char* andResult;
        const char* orResult;
        const char* xorResult;
    };
    // clang-format off
    const Case cases[] = {
        {"90144042682896311822508713865", "-1147797409030816545", "90144042682045752712655545481", "-297238299177648161", "-90144042682342991011833193642"},
        {"-1180591620717411303429", "-8589934585", "-1180591620726001238013", "-1", "1180591620726001238012"},
        {"18446744073709551616", "-1", "18446744073709551616", "-1", "-18446744073709551617"},
        {"-39614081257132168796771975168", "2147483648", "0", "-39614081257132168794624491520", "-39614081257132168794624491520"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const BigInteger a(c.a), b(c.b);
        EXPECT_EQ(c.andResult, (a & b).ToString()) << c.a << " & " << c.b;
        EXPECT_EQ(c.orResult, (a | b).ToString()) << c.a << " | " << c.b;
        EXPECT_EQ(c.xorResult, (a ^ b).ToString()) << c.a << " ^ " << c.b;
        // In two's complement the flipped bits of a number are its negative minus one, so this
        // needs no expected values in the table.
        EXPECT_EQ((-a - 1), ~a) << c.a;
        EXPECT_EQ((-b - 1), ~b) << c.b;
    }
    EXPECT_EQ(BigInteger(-1), ~BigInteger());
}

TEST(BigIntegerTest, ShiftsMultiplyAndFloorDivideByPowersOfTwo) {
    struct Case {
        const char* value;
        int32_t count;
        const char* left;
        const char* right;
    };
    // clang-format off
    const Case cases[] = {
        {"5", 1, "10", "2"},
        {"-5", 1, "-10", "-3"},
        {"-5", 100, "-6338253001141147007483516026880", "-1"},
        {"1", 100, "1267650600228229401496703205376", "0"},
        {"-3", 70, "-3541774862152233910272", "-1"},
        {"1267650600228229401496703217721", 37, "174224571863520493293247800701749204877312", "9223372036854775808"},
        {"-1267650600228229401496703217721", 37, "-174224571863520493293247800701749204877312", "-9223372036854775809"},
        {"-1267650600228229401496703217721", 64, "-23384026197294446691258957551185583904439335387136", "-68719476737"},
        {"12345", 0, "12345", "12345"},
        {"12345", -3, "12345", "12345"},
        {"-1", 31, "-2147483648", "-1"},
        {"-2147483648", 1, "-4294967296", "-1073741824"},
        {"4294967295", 32, "18446744069414584320", "0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const BigInteger value(c.value);
        EXPECT_EQ(c.left, (value << c.count).ToString()) << c.value << " << " << c.count;
        EXPECT_EQ(c.right, (value >> c.count).ToString()) << c.value << " >> " << c.count;
    }
}

TEST(BigIntegerTest, PowUsesSquareAndMultiply) {
    EXPECT_EQ("1267650600228229401496703205376", BigInteger::Pow(2, 100).ToString());
    // The member form takes the base from the object. The odd exponent has to keep the minus sign,
    // as it does for -1 to the power 1001.
    EXPECT_EQ("-5474401089420219382077155933569751763", BigInteger(-3).Pow(77).ToString());
    EXPECT_EQ("10000000000000000000000000000000000000000", BigInteger::Pow(10, 40).ToString());
    EXPECT_EQ("-1", BigInteger::Pow(-1, 1001).ToString());
    // Zero to the power zero is defined as one here, like other bases with exponent 0.
    EXPECT_EQ("1", BigInteger::Pow(0, 0).ToString());
    EXPECT_EQ("1", BigInteger::Pow(BigInteger("12345678901234567890"), 0).ToString());
    // Both the parameter name and the exact message belong to the expected behaviour, so the
    // exception is caught by hand.
    try {
        BigInteger::Pow(2, -1);
        ADD_FAILURE() << "a negative power was accepted";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ("power", e.ParamName());
        EXPECT_STREQ("Currently negative exponents are not supported", e.what());
    }
}

TEST(BigIntegerTest, TextsInOtherRadixesShowTheMagnitude) {
    // The same value as in the radix 36 parsing test, so together the two tests cover both
    // directions.
    const BigInteger value("515377520732011331036461129765621272702107522001");
    EXPECT_EQ(
        "101101001000110010100111100101001100111001101110110100001010110010110110100000111110111"
        "011101011101011010010100011111010101010111001111001110000001001111010001",
        value.ToString(2));
    EXPECT_EQ("230231613340145623403214021055230445262243332056242021334", value.ToString(7));
    EXPECT_EQ("5a4653ca673768565b41f775d6947d55cf3813d1", value.ToString(16));
    EXPECT_EQ("ajmfwc7pep3zss2fwkm9zm45pd86w29", value.ToString(36));
    EXPECT_EQ("ajmfwc7pep3zss2fwkm9zm45pd86w29", (-value).ToString(36));
    // Radix 16 drops the sign, whereas radix 10 on the next line keeps it. A negative number
    // therefore does not survive being written and parsed back in radix 36, and callers that need
    // the sign must handle it themselves.
    EXPECT_EQ("ff", BigInteger(-255).ToString(16));
    EXPECT_EQ("-255", BigInteger(-255).ToString(10));
    EXPECT_EQ("0", BigInteger().ToString(2));
    // The lowest and highest valid radixes, 2 and 36, are used above; 1 and 37 lie directly
    // outside, and a negative radix is refused as well.
    for (int32_t radix : {1, 37, -10}) {
        try {
            value.ToString(radix);
            ADD_FAILURE() << "radix " << radix << " was accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ("radix", e.ParamName());
        }
    }
}

TEST(BigIntegerTest, HexAndWordTextsShowTheWordStore) {
    // Unlike ToString(16), this prints the stored two's complement words, so -1 appears as 64 set
    // bits and not as 1.
    EXPECT_EQ("FFFFFFFFFFFFFFFF", BigInteger(-1).ToHexString());
    EXPECT_EQ("FFFFFFFFFFFFFFFE", BigInteger(-2).ToHexString());
    // The low word keeps its leading zeros behind a higher word, as 2^32 + 1 shows; zeros in front
    // of the number are left out.
    EXPECT_EQ("100000001", BigInteger(4294967297).ToHexString());
    EXPECT_EQ("FF", BigInteger(255).ToHexString());
    EXPECT_EQ("0", BigInteger().ToHexString());
    EXPECT_EQ("0 0 ", BigInteger().GetDataAsString());
    // Words are listed with the lowest first and a blank after each one. The store can hold more
    // words than the value needs, four for 5 and two for the default zero, so this text is no
    // measure of equality.
    EXPECT_EQ("5 0 0 0 ", BigInteger(5).GetDataAsString());
}

TEST(BigIntegerTest, ConversionsToMachineIntegersCheckTheRange) {
    // The narrowing functions are tried at the borders of their types: the limit itself converts,
    // and the next value throws instead of wrapping around.
    EXPECT_EQ(INT64_MIN, BigInteger::ToInt64(BigInteger("-9223372036854775808")));
    EXPECT_EQ(INT64_MAX, BigInteger::ToInt64(BigInteger("9223372036854775807")));
    EXPECT_THROW(BigInteger::ToInt64(BigInteger("9223372036854775808")), OverflowException);
    EXPECT_EQ(UINT64_MAX, BigInteger::ToUInt64(BigInteger("18446744073709551615")));
    // A negative value is out of range for unsigned targets and is not reinterpreted as a large
    // number.
    EXPECT_THROW(BigInteger::ToUInt64(-1), OverflowException);
    EXPECT_EQ(INT32_MIN, BigInteger::ToInt32(BigInteger("-2147483648")));
    EXPECT_THROW(BigInteger::ToInt32(BigInteger("2147483648")), OverflowException);
    EXPECT_EQ(4294967295u, BigInteger::ToUInt32(BigInteger("4294967295")));
    EXPECT_THROW(BigInteger::ToUInt32(BigInteger("4294967296")), OverflowException);
    // The plain integer widens to BigInteger first and is then narrowed to 16 bits, so the range
    // check still applies.
    EXPECT_EQ(-32768, BigInteger::ToInt16(-32768));
    EXPECT_THROW(BigInteger::ToInt16(32768), OverflowException);
    EXPECT_EQ(65535u, BigInteger::ToUInt16(65535));
    EXPECT_THROW(BigInteger::ToUInt16(-1), OverflowException);
}

TEST(BigIntegerTest, TravelsAsDecimalText) {
    const BigInteger coins("-123456789012345678901234567890");
    nlohmann::ordered_json doc;
    // The value is written as a JSON string, because many readers hold JSON numbers as doubles and
    // would lose digits beyond 2^53.
    doc["_coin"] = coins;
    EXPECT_EQ(R"({"_coin":"-123456789012345678901234567890"})", doc.dump());
    EXPECT_EQ(coins, doc["_coin"].get<BigInteger>());
    // This builds a JSON string holding "42" and does not parse JSON text; a JSON number is
    // refused on the next line.
    EXPECT_EQ(BigInteger(42), nlohmann::json("42").get<BigInteger>());
    EXPECT_THROW(nlohmann::json(42).get<BigInteger>(), nlohmann::json::type_error);
    // A bad digit inside the string surfaces as the parser's own exception and not as a JSON
    // error.
    EXPECT_THROW(nlohmann::json("4x2").get<BigInteger>(), ArgumentOutOfRangeException);
    EXPECT_EQ("coin -5", QuorelCore::TextFormat::Of("coin {0}", BigInteger(-5)));
    std::string implicitText = BigInteger(77);
    EXPECT_EQ("77", implicitText);
}

}  // namespace

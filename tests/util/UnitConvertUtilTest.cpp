#include "util/text/UnitConvertUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/LogCapture.h"
#include "util/text/TextFormat.h"
#include "util/text/UnitStringConvertUtil.h"

namespace {

using QuorelCore::UnitConvertUtil;
using QuorelCore::UnitStringConvertUtil;

// Expected texts were computed independently with a Python model of the rules
// (repeated double division, printf rounding to 15 significant digits, then
// decimal half-up rounding; single-precision steps through struct packing).

constexpr double kMaxDouble = std::numeric_limits<double>::max();

TEST(UnitConvertUtilTest, SuffixTableHasOneEntryPerPowerOfThousand) {
    const auto& suffixes = UnitConvertUtil::UnitSuffixs();
    ASSERT_EQ(107u, suffixes.size());
    const std::pair<int, const char*> entries[] = {
        {0, ""},    {1, "K"},   {2, "M"},   {3, "B"},   {4, "T"},   {5, "aa"},   {30, "az"},
        {31, "ba"}, {56, "bz"}, {57, "ca"}, {81, "cy"}, {82, "da"}, {106, "dy"},
    };
    for (auto [index, suffix] : entries) {
        EXPECT_EQ(suffix, suffixes[static_cast<size_t>(index)]) << index;
    }
    for (size_t i = 5; i < suffixes.size(); ++i) {
        ASSERT_EQ(2u, suffixes[i].size()) << i;
        EXPECT_TRUE(std::islower(suffixes[i][0]) && std::islower(suffixes[i][1])) << i;
    }
}

struct CoinCase {
    double value;
    int32_t decimals;
    const char* text;
};

TEST(UnitConvertUtilTest, CoinTextSwitchesUnitJustAboveEachPowerOfThousand) {
    const CoinCase cases[] = {
        {0, 2, "0"},
        {999, 2, "999"},
        {999.5, 2, "1000"},
        {1000, 2, "1000"},
        {1000.4, 2, "1.00K"},
        {1001, 2, "1.00K"},
        {1005, 2, "1.01K"},  // 1.005 is stored below 1.005; 15 digits first make it 1.01
        {1234, 2, "1.23K"},
        {15999, 2, "16.00K"},
        {999999, 2, "1000.00K"},
        {1000000, 2, "1000.00K"},
        {1000001, 2, "1.00M"},
        {1234567, 2, "1.23M"},
        {999999999, 2, "1000.00M"},
        {1000000000, 2, "1000.00M"},
        {1000000001, 2, "1.00B"},
        {2500000000, 2, "2.50B"},
        {1e12, 2, "1000.00B"},
        {1e12 + 1, 2, "1.00T"},
        {1e15, 2, "1000.00T"},
        {1e15 + 1, 2, "1.00aa"},
        {1500000000000000, 2, "1.50aa"},
        {1.5e18, 2, "1.50ab"},
        {kMaxDouble, 2, "179.77du"},
        {-5000, 2, "-5000"},
        {-0.4, 2, "0"},
        {0.5, 2, "1"},
        {1500, 0, "2K"},
        {2500000000, 0, "3B"},
        {15999, 0, "16K"},
        {1234567, 3, "1.235M"},
        {2675, 2, "2.68K"},
        {15999, 3, "15.999K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, UnitConvertUtil::ConvertFloatUnitStr(c.value, c.decimals))
            << c.value << " with " << c.decimals << " decimals";
    }
}

TEST(UnitConvertUtilTest, CoinTextKeepsDecimalsWithinTheFormattersRange) {
    // A negative count shows no decimals; more than 99 shows 99.
    EXPECT_EQ("1K", UnitConvertUtil::ConvertFloatUnitStr(1234, -1));
    EXPECT_EQ("2." + std::string(99, '0') + "M",
              UnitConvertUtil::ConvertFloatUnitStr(2000000, 150));
}

TEST(UnitConvertUtilTest, WholeNumberUnitTextCutsTowardsZero) {
    const std::pair<double, const char*> cases[] = {
        {999.9, "999"},
        {1000, "1000"},
        {1001, "1K"},
        {15999, "15K"},
        {999999, "999K"},
        {1000001, "1M"},
        {2500000000, "2B"},
        {0, "0"},
        {-5000, "-5000"},
        {kMaxDouble, "179du"},
        // Outside 32 bits the cut saturates instead of wrapping.
        {-5e12, "-2147483648"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(text, UnitConvertUtil::ConvertIntUnitStr(value)) << value;
        EXPECT_EQ(text, UnitConvertUtil::ConvertIntUnit(value)) << value;
    }
}

TEST(UnitConvertUtilTest, RupiahTextGroupsWithDotsNeverInFront) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {123, "123"},
        {1234, "1.234"},
        {28570, "28.570"},
        {123456, "123.456"},
        {1234567, "1.234.567"},
        {1000000000, "1.000.000.000"},
        {-1234567, "-1.234.567"},
        {-123, "-123"},
        {INT64_MIN, "-9.223.372.036.854.775.808"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(text, UnitConvertUtil::ConverLong(value)) << value;
    }
}

TEST(UnitConvertUtilTest, DigitCountIsTheSmallestPowerOfTenAtOrAboveTheValue) {
    const std::pair<double, int32_t> cases[] = {
        {1000, 3}, {1001, 4}, {10, 1},   {11, 2},           {1, 0},
        {0.5, 0},  {0, 0},    {-100, 0}, {kMaxDouble, 309},
    };
    for (auto [value, digits] : cases) {
        EXPECT_EQ(digits, UnitConvertUtil::GetDigitNumber(value)) << value;
    }
}

TEST(UnitConvertUtilTest, ConvertUnitRoundsUpInSinglePrecision) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {1, "1"},
        {1000, "1,000"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1000001, "1,001K"},
        {1234567, "1,235K"},
        {123456789, "123,457K"},
        {1234567890, "1,235M"},
        {2147483647, "2,148M"},
        {999999999999, "1,000,000M"},
        {INT64_MAX, "9,224aa"},
        {-1234567, "-1,235K"},
        {INT64_MIN, "-9,224aa"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(text, UnitConvertUtil::ConvertUnit(value)) << value;
        if (value >= INT32_MIN && value <= INT32_MAX) {
            EXPECT_EQ(text, UnitConvertUtil::ConvertUnit(static_cast<int32_t>(value))) << value;
        }
    }
}

TEST(UnitConvertUtilTest, ConvertFloatUnitShowsGeneralTextBelowAThousand) {
    EXPECT_EQ("1,235K", UnitConvertUtil::ConvertFloatUnit(1234567.8));
    EXPECT_EQ("1,000", UnitConvertUtil::ConvertFloatUnit(1000));
    EXPECT_EQ("999.5", UnitConvertUtil::ConvertFloatUnit(999.5));
    EXPECT_EQ("12.5", UnitConvertUtil::ConvertFloatUnit(12.5));
    EXPECT_EQ("1E-05", UnitConvertUtil::ConvertFloatUnit(0.00001));
    EXPECT_EQ("-5000", UnitConvertUtil::ConvertFloatUnit(-5000));
    // Beyond 32 bits the cut saturates at the largest 32-bit value.
    EXPECT_EQ("2,148M", UnitConvertUtil::ConvertFloatUnit(5e9));
}

TEST(UnitConvertUtilTest, NoDecimalTextKeepsAtMostSevenDigitsBeforeTheUnit) {
    struct Case {
        double value;
        const char* comma;
        const char* dot;
    };
    const Case cases[] = {
        {999.5, "1,000", "1.000"},
        {1234567, "1,234,567", "1.234.567"},
        {10000000, "10,000,000", "10.000.000"},
        {12345678, "12,346K", "12.346K"},
        {999999999, "1,000,000K", "1.000.000K"},
        {0, "0", "0"},
        {-1234567.4, "-1,234,567", "-1.234.567"},
        {kMaxDouble, "179,769dt", "179.769dt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.comma, UnitConvertUtil::ConvertNoDecimalUnit(c.value, ",")) << c.value;
        EXPECT_EQ(c.dot, UnitConvertUtil::ConvertNoDecimalUnit(c.value, ".")) << c.value;
    }
}

TEST(UnitConvertUtilTest, NonFiniteValuesShowAsZeroWithAWarning) {
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        BrixelTest::LogCapture log;
        EXPECT_EQ("0", UnitConvertUtil::ConvertFloatUnitStr(value, 2));
        EXPECT_EQ("0", UnitConvertUtil::ConvertIntUnitStr(value));
        EXPECT_EQ(0, UnitConvertUtil::GetDigitNumber(value));
        EXPECT_EQ("0", UnitConvertUtil::ConvertFloatUnit(value));
        EXPECT_EQ("0", UnitConvertUtil::ConvertNoDecimalUnit(value, ","));
        auto warnings = log.Texts(Engine::LogType::Warning);
        ASSERT_EQ(5u, warnings.size()) << value;
        EXPECT_EQ("[UnitConvertUtil]ConvertFloatUnitStr got the non-finite value " +
                      QuorelCore::TextFormat::DoubleText(value) + "; shown as 0",
                  warnings[0]);
    }
}

TEST(UnitConvertUtilTest, TextAmountsAreCutNotRounded) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234", "1,234"},        {"123456", "123,456"}, {"1234.56", "1,234"},
        {"1234567", "1,234K"},    {"1234999", "1,234K"}, {"123456789", "123,456K"},
        {"1234567890", "1,234M"}, {"999", "999"},        {"", ""},
        {"-1234567", "-1,234K"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(text, UnitStringConvertUtil::ConvertUnit(value)) << value;
    }
    // Past the table the unit stays at its last entry.
    std::string huge = "1" + std::string(330, '0');
    EXPECT_EQ("1,000,000,000,000dy", UnitStringConvertUtil::ConvertUnit(huge));
}

TEST(UnitConvertUtilTest, TextWholeAndFloatUnitsDropTheFraction) {
    EXPECT_EQ("999", UnitStringConvertUtil::ConvertIntUnit("999"));
    EXPECT_EQ("12", UnitStringConvertUtil::ConvertIntUnit("12.75"));
    EXPECT_EQ("1,234", UnitStringConvertUtil::ConvertIntUnit("1234.9"));
    EXPECT_EQ("1,234K", UnitStringConvertUtil::ConvertIntUnit("1234567"));
    EXPECT_EQ("999.00", UnitStringConvertUtil::ConvertFloatUnit("999"));
    EXPECT_EQ("12.00", UnitStringConvertUtil::ConvertFloatUnit("12.75"));
    EXPECT_EQ("1,234", UnitStringConvertUtil::ConvertFloatUnit("1234.5"));
    EXPECT_EQ("123,456K", UnitStringConvertUtil::ConvertFloatUnit("123456789.99"));
}

}  // namespace

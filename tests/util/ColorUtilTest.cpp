/*
 * Checks conversion between colour texts and colours with float channels from 0 to 1.
 * HtmlParseColor reports a bad text by returning false and logging an error, while HexToColor
 * throws. ColorToHex writes the eight digits that HexToColor reads, in the order red, green, blue,
 * alpha.
 */
#include "util/scene/ColorUtil.h"

#include <gtest/gtest.h>

#include "engine/render/ColorUtility.h"
#include "support/LogCapture.h"
#include "util/text/NumberErrors.h"
#include "util/text/TextFormat.h"

namespace {

using Engine::Color;
using QuorelCore::ColorUtil;

// One step of a colour byte is 1/255, about 0.004, so this tolerance forgives float rounding but
// not a channel that is off by one.
void ExpectColorNear(Color expected, Color actual) {
    EXPECT_NEAR(expected.r, actual.r, 1e-6f);
    EXPECT_NEAR(expected.g, actual.g, 1e-6f);
    EXPECT_NEAR(expected.b, actual.b, 1e-6f);
    EXPECT_NEAR(expected.a, actual.a, 1e-6f);
}

TEST(ColorUtilTest, HtmlTextsOfTheColourTableParse) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Each pair of digits is divided by 255. The short forms double each digit, so f80 means ff,
    // 88, 00, and a missing alpha counts as 1.
    const Case cases[] = {
        {"#FFFFFFFF", {1, 1, 1, 1}},
        {"#FFFFFF80", {1, 1, 1, 128 / 255.0f}},
        {"#ff4348", {1, 0x43 / 255.0f, 0x48 / 255.0f, 1}},
        {"#27bbe5FF", {0x27 / 255.0f, 0xbb / 255.0f, 0xe5 / 255.0f, 1}},
        {"#f80", {1, 0x88 / 255.0f, 0, 1}},
        {"#f808", {1, 0x88 / 255.0f, 0, 0x88 / 255.0f}},
        {"Red", {1, 0, 0, 1}},
    };
    BrixelTest::LogCapture log;
    for (const Case& c : cases) {
        Color color;
        EXPECT_TRUE(ColorUtil::HtmlParseColor(c.text, color)) << c.text;
        ExpectColorNear(c.expected, color);
    }
    EXPECT_EQ(0u, log.Count());
}

TEST(ColorUtilTest, AFailedParseLogsTheTextAndLeavesTheFailureColour) {
    BrixelTest::LogCapture log;
    for (const char* text : {"#12345", "FFFFFF", "#GG0000", "", "#"}) {
        // The starting grey differs from the expected black, so the check below proves that a
        // failed parse overwrites the colour.
        Color color{0.2f, 0.2f, 0.2f, 0.2f};
        EXPECT_FALSE(ColorUtil::HtmlParseColor(text, color)) << text;
        EXPECT_EQ(Color::Black(), color) << text;
        EXPECT_TRUE(log.Has(std::string("[ColorConst]Parse Html String Fairly: ") + text));
    }
    // Five bad texts and five errors: each failure is logged once.
    EXPECT_EQ(5u, log.Texts(Engine::LogType::Error).size());
}

TEST(ColorUtilTest, ColorToHexRoundsEachChannelHalfToEven) {
    EXPECT_EQ("FFFFFFFF", ColorUtil::ColorToHex({1, 1, 1, 1}));
    // 0.5 * 255 is 127.5, halfway between 127 and 128; the even one, 128, is 80 in hex.
    EXPECT_EQ("FF8000FF", ColorUtil::ColorToHex({1, 0.5f, 0, 1}));
    EXPECT_EQ("00000000", ColorUtil::ColorToHex(Color()));
}

TEST(ColorUtilTest, HexToColorReadsFourBytes) {
    ExpectColorNear({1, 0, 0, 128 / 255.0f}, ColorUtil::HexToColor("FF000080"));
    // Only the first eight characters are read, and the rest is ignored.
    ExpectColorNear({0x12 / 255.0f, 0xab / 255.0f, 0, 1}, ColorUtil::HexToColor("12ab00ffEXTRA"));
    // These channels fall on whole bytes, for example 0.2 * 255 = 51, so the round trip loses
    // nothing beyond float precision.
    const Color back = ColorUtil::HexToColor(ColorUtil::ColorToHex({0.2f, 0.4f, 0.6f, 0.8f}));
    ExpectColorNear({51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 204 / 255.0f}, back);
}

TEST(ColorUtilTest, HexToColorRefusesShortOrNonHexTexts) {
    EXPECT_THROW(ColorUtil::HexToColor("FF0000"), QuorelCore::ArgumentOutOfRangeException);
    // This text and the two below have eight characters, so they pass the length check and fail on
    // a character that is no hex digit.
    EXPECT_THROW(ColorUtil::HexToColor("#FF00008"), QuorelCore::FormatException);
    EXPECT_THROW(ColorUtil::HexToColor("FF00-080"), QuorelCore::FormatException);
    EXPECT_THROW(ColorUtil::HexToColor("FF0000+8"), QuorelCore::FormatException);
}

}  // namespace

/*
 * Runs ColorConst::Init once and checks the channels of the six shared colours, along with an
 * error log that must stay empty.
 */
#include "shell/ColorConst.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using Engine::Color;
using ProjectApp::ColorConst;

// Byte 128 is expected as about 0.50196; one byte step is about 0.0039, so the 1e-6 tolerance
// still tells neighbouring bytes apart.
void ExpectBytes(int r, int g, int b, int a, const Color& actual) {
    EXPECT_NEAR(r / 255.0f, actual.r, 1e-6f);
    EXPECT_NEAR(g / 255.0f, actual.g, 1e-6f);
    EXPECT_NEAR(b / 255.0f, actual.b, 1e-6f);
    EXPECT_NEAR(a / 255.0f, actual.a, 1e-6f);
}

TEST(ColorConstTest, InitParsesTheSixSharedColoursWithoutErrors) {
    // Capturing has to begin before Init runs, or its errors would be missed.
    BrixelTest::LogCapture log;
    ColorConst::Init();
    ExpectBytes(255, 255, 255, 255, ColorConst::AllWhite);
    ExpectBytes(255, 255, 255, 128, ColorConst::HalfWhite);
    ExpectBytes(0, 0, 0, 255, ColorConst::AllBlack);
    // Six-digit texts are opaque.
    ExpectBytes(0xff, 0x43, 0x48, 255, ColorConst::Red);
    ExpectBytes(0x7d, 0xfc, 0x46, 255, ColorConst::Green);
    ExpectBytes(0x27, 0xbb, 0xe5, 255, ColorConst::Blue);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

}  // namespace

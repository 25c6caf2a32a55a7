/*
 * Checks the screen figures that are derived from the current screen size and a 720x1280 standard.
 * The values are fixed when the class is first used, so each test sets the screen size before it
 * reads anything. A wrong order would freeze figures taken from another size.
 */
#include "util/app/ScreenConst.h"

#include <gtest/gtest.h>

#include "core/app/AppConst.h"
#include "engine/app/Application.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::ScreenConst;

class ScreenConstTest : public BrixelTest::EngineFixture {};

// Each test runs in its own process, so the class is first used here.
TEST_F(ScreenConstTest, ValuesComeFromTheScreenAtFirstUse) {
    Engine::Application::SetScreenSize(1080, 2340);
    EXPECT_EQ("1080x2340", ScreenConst::CurrResolutionInfo());
    // The ratios divide the screen by the standard: 1080 / 720 = 1.5 and 2340 / 1280 = 1.828125.
    EXPECT_FLOAT_EQ(1.5f, ScreenConst::WidthRatio());
    EXPECT_FLOAT_EQ(1.828125f, ScreenConst::HeightRatio());
    EXPECT_FLOAT_EQ(2340.0f / 1080.0f, ScreenConst::CurrAspectRatio());
    EXPECT_FLOAT_EQ(1280.0f / 720.0f, ScreenConst::StandardAspectRatio());
    EXPECT_FLOAT_EQ(6.4f, ScreenConst::OrthographicSize_1280H());
    EXPECT_EQ(Engine::Vector2(1080, 2340), ScreenConst::RawResolution());
    EXPECT_EQ(Engine::Vector2(1080, 2340), ScreenConst::CurrResolution());
    EXPECT_FLOAT_EQ(720.0f, ScreenConst::StandardWidth());
    EXPECT_FLOAT_EQ(1280.0f, ScreenConst::StandardHeight());

    // Later changes of the screen are not reflected.
    Engine::Application::SetScreenSize(720, 1280);
    EXPECT_EQ("1080x2340", ScreenConst::CurrResolutionInfo());
    EXPECT_FLOAT_EQ(1.5f, ScreenConst::WidthRatio());
}

TEST_F(ScreenConstTest, TheCurrentResolutionCanBeOverwritten) {
    Engine::Application::SetScreenSize(1000, 2000);
    // The getter returns a reference that can be assigned to. The raw resolution is held
    // separately, so it stays at 1000x2000.
    ScreenConst::CurrResolution() = ScreenConst::RawResolution() * 0.9f;
    EXPECT_EQ(Engine::Vector2(900, 1800), ScreenConst::CurrResolution());
    EXPECT_EQ(Engine::Vector2(1000, 2000), ScreenConst::RawResolution());
}

TEST_F(ScreenConstTest, StandardSizeFollowsTheStartUpValue) {
    // Must precede the first use of ScreenConst, or 720x1280 would be frozen in. The orthographic
    // size follows the height: 1920 / 200 = 9.6, as 1280 / 200 = 6.4.
    QuorelCore::AppConst::StandardResolution = {1080, 1920};
    Engine::Application::SetScreenSize(1080, 1920);
    EXPECT_FLOAT_EQ(1080.0f, ScreenConst::StandardWidth());
    EXPECT_FLOAT_EQ(9.6f, ScreenConst::OrthographicSize_1280H());
    EXPECT_FLOAT_EQ(1.0f, ScreenConst::HeightRatio());
    QuorelCore::AppConst::StandardResolution = {720, 1280};
}

}  // namespace

#include "core/time/TimeUtil.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::Listener;
using QuorelCore::Payload;
using QuorelCore::TimeUtil;

class TimeUtilTest : public BrixelTest::EngineFixture {};

TEST_F(TimeUtilTest, SetTimeScaleScalesTheEngineAndAnnouncesTheScale) {
    std::vector<float> announced;
    std::vector<float> engineScaleSeen;
    const auto listener = Listener<Payload>::FromFunction([&](const Payload& payload) {
        announced.push_back(std::any_cast<float>(payload));
        engineScaleSeen.push_back(Engine::Time::TimeScale());
    });
    AppDispatcher::Instance()->AddListener(AppMsg::TimeScale_Change, listener);
    TimeUtil::SetTimeScale(0.5f);
    AppDispatcher::Instance()->RemoveListener(AppMsg::TimeScale_Change, listener);

    EXPECT_FLOAT_EQ(TimeUtil::GetTimeScale(), 0.5f);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_FLOAT_EQ(announced[0], 0.5f);
    // The scale is in force when the listeners hear of it.
    EXPECT_FLOAT_EQ(engineScaleSeen[0], 0.5f);
}

TEST_F(TimeUtilTest, DeltaTimeScaledOrNot) {
    Engine::Application::SetTargetFrameRate(4);  // quarter-second frames
    TimeUtil::SetTimeScale(0.5f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(TimeUtil::GetDeltaTime(true), 0.25f);
    EXPECT_FLOAT_EQ(TimeUtil::GetDeltaTime(false), 0.125f);
    EXPECT_FLOAT_EQ(TimeUtil::NormalTimeScale, 1.0f);
}

}  // namespace

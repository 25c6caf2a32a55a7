/*
 * Checks that the scaled frame time is handed out through one shared list, whose single element is
 * refilled in place.
 */
#include "util/text/BoxingGCUpdateUtil.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using QuorelCore::BoxingGCUpdateUtil;

namespace {

class BoxingGCUpdateUtilTest : public BrixelTest::EngineFixture {};

TEST_F(BoxingGCUpdateUtilTest, HandsOutTheFrameTimeInTheSameOneElementList) {
    Engine::Time::SetTimeScale(0.5f);
    RunFrames(3);
    const BoxingGCUpdateUtil::Params& first = BoxingGCUpdateUtil::GetDeltaTimeParam();
    // Copy the number out here, since the later call refills the list that first refers to. The
    // cast also requires the element to hold exactly a float.
    float delta = std::any_cast<float>(first[0]);
    EXPECT_GT(delta, 0.0f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), delta);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime() * 0.5f, delta) << "scaled time";
    EXPECT_EQ(&first[0], &BoxingGCUpdateUtil::Float());
    Engine::Time::SetTimeScale(1.0f);
    RunFrames(1);
    const BoxingGCUpdateUtil::Params& second = BoxingGCUpdateUtil::GetDeltaTimeParam();
    // Equal addresses show that no second list was made.
    EXPECT_EQ(&first, &second);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), std::any_cast<float>(second[0]));
}

}  // namespace

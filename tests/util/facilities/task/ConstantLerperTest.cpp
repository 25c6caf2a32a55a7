/*
 * Checks how ConstantLerper turns frame time into a point between two ends. The fixture fixes the
 * frame time, and repeated calls on one lerper then advance its running total without further
 * frames in between.
 */
#include "util/facilities/task/ConstantLerper.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector3;
using QuorelCore::ConstantLerper;

class ConstantLerperTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetTargetFrameRate(2);  // half-second frames
        RunFrames(1);
    }
};

TEST_F(ConstantLerperTest, LerpReachesTheEndAfterTheTimeAndStaysThere) {
    ConstantLerper lerper;
    // A call adds 0.5 s / 2 s = 0.25 to the progress, so the fourth reaches 10 and the fifth is
    // held there.
    const float expected[] = {2.5f, 5, 7.5f, 10, 10};
    for (float x : expected) {
        const Vector3 point = lerper.Lerp({0, 0, 0}, {10, 0, 0}, 2);
        EXPECT_FLOAT_EQ(point.x, x);
        EXPECT_FLOAT_EQ(point.y, 0);
    }
}

TEST_F(ConstantLerperTest, LerpOverflowMovesOnBeyondTheEnd) {
    ConstantLerper lerper;
    Vector3 point;
    for (int i = 0; i < 5; ++i) {
        point = lerper.LerpOverflow({0, 0, 0}, {10, -4, 0}, 2);
    }
    // Five steps of 0.25 make 1.25, so x is 10 * 1.25 and y is -4 * 1.25.
    EXPECT_FLOAT_EQ(point.x, 12.5f);
    EXPECT_FLOAT_EQ(point.y, -5);
    EXPECT_FLOAT_EQ(lerper.total, 1.25f);
}

}  // namespace

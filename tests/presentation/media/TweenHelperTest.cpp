/*
 * Checks the tween helper's setup, its plain interpolation function, and its killing and
 * sequencing of library tweens. Each test starts after Init, and most tweens run on the fixture's
 * value member through ValueTo. Frames last a quarter second, so with linear easing the expected
 * values follow directly from the number of frames run.
 */
#include "presentation/media/TweenHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"

namespace {

using Engine::Vector3;
using QuorelCore::TweenHelper;

class TweenHelperTest : public BrixelTest::MediaFixture {
  protected:
    void SetUp() override {
        MediaFixture::SetUp();
        TweenHelper::Init();
    }
    float value = 0;
    // The tween starts from whatever value holds, so a second call goes on from where the first
    // one stopped. Linear easing makes the halfway point exact.
    Tween::Tweener ValueTo(float end, float seconds) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(Tween::Ease::Linear);
    }
};

TEST_F(TweenHelperTest, InitSizesTheLibraryForTheGamesTweensAndSequences) {
    const Tween::TweenManager& manager = Tween::TweenManager::Instance();
    EXPECT_TRUE(TweenHelper::IsInit());
    EXPECT_GE(manager.TweenCapacity(), 1024);
    EXPECT_GE(manager.SequenceCapacity(), 1024);
    // Its persistent root object plays the tweens.
    EXPECT_NE(Engine::SceneObject::Find(std::string(Tween::TweenManager::kRootName)), nullptr);
}

struct MoveCase {
    float time;
    Vector3 expected;
};

TEST_F(TweenHelperTest, MoveIsLinearFromStartToEndAndHoldsOutsideIt) {
    const Vector3 from{0, 10, -4};
    const Vector3 to{8, 20, 4};
    // Start time 2, duration 4.
    const MoveCase cases[] = {
        {2, from}, {0, from}, {3, {2, 12.5f, -2}}, {4, {4, 15, 0}}, {6, to}, {9, to},
    };
    // At time 3, one of the 4 seconds has passed, a quarter of the way: x is 0 + 8 / 4 = 2, y is
    // 10 + 10 / 4 = 12.5 and z is -4 + 8 / 4 = -2. Times 0 and 9 lie outside 2 to 6 and are held
    // at the ends.
    for (const MoveCase& c : cases) {
        const Vector3 got = TweenHelper::Move(c.time, 2, 4, from, to);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << "at " << c.time;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << "at " << c.time;
        EXPECT_FLOAT_EQ(got.z, c.expected.z) << "at " << c.time;
    }
}

// With a duration of 0 there is no fraction to compute, so the end is returned even at the start
// time.
TEST_F(TweenHelperTest, MoveWithNoDurationIsAlreadyAtItsEnd) {
    const Vector3 got = TweenHelper::Move(0, 0, 0, {0, 0, 0}, {1, 2, 3});
    EXPECT_FLOAT_EQ(got.z, 3);
}

TEST_F(TweenHelperTest, KillAllCompletesOnlyWhenAsked) {
    int completed = 0;
    ValueTo(10, 1).OnComplete([&] { ++completed; });
    RunFrames(2);  // half a second played
    // Killing without completing leaves the value where it was, 5 of 10 after half of the second,
    // and skips the callback.
    TweenHelper::KillAll(false);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(completed, 0);

    ValueTo(20, 1).OnComplete([&] { ++completed; });
    // Completing jumps straight to 20 and runs the callback before KillAll returns, with no frame
    // in between.
    TweenHelper::KillAll(true);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(completed, 1);
    // Four frames are the full second the tween would have needed, so a surviving tween would show
    // up here.
    RunFrames(4);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(Tween::TweenManager::Instance().TweensInUse(), 0);
}

TEST_F(TweenHelperTest, ASequenceBuiltThroughTheHelperPlaysItsTweensInTurn) {
    float other = 0;
    Tween::Sequence sequence = TweenHelper::CreateSequence();
    Tween::Tweener second = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.5f);
    TweenHelper::Append(sequence, ValueTo(1, 0.5f));
    TweenHelper::Play(TweenHelper::Append(sequence, second));
    // Three frames are 0.75 seconds. The first tween takes 0.5, so the second is at most halfway
    // through its own 0.5 and has not reached 1.
    RunFrames(3);  // the first ends after two played frames
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_LT(other, 1);
    RunFrames(3);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace

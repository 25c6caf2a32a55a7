/*
 * Checks the pools behind tweens and sequences: how they grow, how slots are reused and what an
 * old handle can still reach. The fixture starts both pools at 1024, and the tests read capacities
 * and live counts from TweenManager. All tweens made here write to the same sink, so its value
 * tells that some tween reached the end, not which one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TweenFixture.h"

namespace {

using Tween::Sequence;
using Tween::Tweener;
using Tween::TweenManager;

class TweenPoolTest : public BrixelTest::TweenFixture {
  protected:
    float sink = 0;
    Tweener Make(float duration = 1) {
        return Tween::To([this] { return sink; }, [this](float v) { sink = v; }, 1, duration);
    }
    TweenManager& Manager() { return TweenManager::Instance(); }
};

TEST_F(TweenPoolTest, TheGamesCapacityHoldsThatManyLiveTweensWithoutGrowing) {
    std::vector<Tweener> tweens;
    for (int i = 0; i < 1024; ++i) {
        tweens.push_back(Make());
    }
    EXPECT_EQ(Manager().TweenCapacity(), 1024);
    EXPECT_EQ(Manager().TweensInUse(), 1024);
    EXPECT_TRUE(Log().Texts(Engine::LogType::Warning).empty());
    RunFor(0.5);
    for (const Tweener& t : tweens) {
        // Half of each tween's one second has passed, so all of them must still be playing.
        ASSERT_TRUE(t.IsPlaying());
    }
}

TEST_F(TweenPoolTest, TheTweenPastCapacityIsMadeAndThePoolDoublesWithOneWarning) {
    std::vector<Tweener> tweens;
    for (int i = 0; i < 1025; ++i) {
        tweens.push_back(Make());
    }
    EXPECT_EQ(Manager().TweenCapacity(), 2048);
    EXPECT_THAT(Log().Texts(Engine::LogType::Warning),
                ::testing::ElementsAre("[Tween]Max tweens reached: capacity increased to 2048"));
    // These bring the total to 1525, which fits in the doubled pool of 2048, so no second warning
    // may appear.
    for (int i = 0; i < 500; ++i) {
        tweens.push_back(Make());
    }
    EXPECT_EQ(Log().Texts(Engine::LogType::Warning).size(), 1u);
    RunFor(1);
    EXPECT_FALSE(tweens[1024].IsActive());  // played to its end like the rest
    EXPECT_FLOAT_EQ(sink, 1);
    EXPECT_EQ(Manager().TweensInUse(), 0);
}

TEST_F(TweenPoolTest, TheSequencePastCapacityGrowsItsOwnPool) {
    for (int i = 0; i < 1025; ++i) {
        // The returned handle is dropped, yet the sequence keeps its slot, so the 1025th call
        // makes the pool grow.
        Tween::CreateSequence();
    }
    EXPECT_EQ(Manager().SequenceCapacity(), 2048);
    EXPECT_EQ(Manager().TweenCapacity(), 1024);
    EXPECT_TRUE(Log().Has("[Tween]Max sequences reached: capacity increased to 2048"));
}

TEST_F(TweenPoolTest, SteadyPlayReusesThePooledTweens) {
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 1000; ++i) {
            // Both children last one frame, so each round frees everything it took. A round needs
            // 2000 tweens and 1000 sequences: the first doubles the tween pool, and later rounds
            // must get by with that.
            Tween::CreateSequence().Append(Make(0.25f)).Join(Make(0.25f));
        }
        RunFrames(1);
        ASSERT_EQ(Manager().TweensInUse(), 0);
        ASSERT_EQ(Manager().SequencesInUse(), 0);
    }
    EXPECT_EQ(Manager().TweenCapacity(), 2048);  // 2000 at once grew it once
    EXPECT_EQ(Manager().SequenceCapacity(), 1024);
}

// The old handle has to notice that its slot has changed hands. Its Kill and Complete must do
// nothing, or they would end a tween that belongs to someone else.
TEST_F(TweenPoolTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    Tweener old = Make();
    old.Kill();
    Tweener fresh = Make();
    EXPECT_EQ(old.Core(), nullptr);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(old == fresh);
}

TEST_F(TweenPoolTest, EveryWayOfEndingATweenReturnsItToThePoolOnce) {
    // Goto(5) counts as an ending because it lies past the 0.5 s duration. The last entry kills
    // the tween from inside its own update; it copies the handle, as the callback runs after this
    // function has returned.
    const std::function<void(Tweener&)> ends[] = {
        [](Tweener& t) { t.Kill(); },
        [](Tweener& t) { t.Kill(true); },
        [](Tweener& t) { t.Complete(); },
        [](Tweener& t) { t.Goto(5); },
        [](Tweener& t) { t.OnUpdate([t]() mutable { t.Kill(true); }); },
    };
    for (const auto& end : ends) {
        Tweener t = Make(0.5f);
        end(t);
        RunFrames(1);
        EXPECT_EQ(Manager().TweensInUse(), 0);
        Tweener first = Make();
        Tweener second = Make();
        // A tween returned twice would sit in the pool twice, and the next two tweens could then
        // share one core.
        EXPECT_NE(first.Core(), second.Core());
        Tween::KillAll();
    }
}

TEST_F(TweenPoolTest, InitTwiceNeverShrinksThePools) {
    // The fixture has already started the library with 1024 of each, so this second, smaller
    // request must leave both pools as they are.
    Tween::Init(10, 10);
    EXPECT_EQ(Manager().TweenCapacity(), 1024);
    EXPECT_EQ(Manager().SequenceCapacity(), 1024);
}

TEST_F(TweenPoolTest, TheLibrarysRootObjectSurvivesSceneLoads) {
    Make();
    Runtime().LoadScene("next");
    RunFor(1);
    EXPECT_NE(Engine::SceneObject::Find(std::string(TweenManager::kRootName)), nullptr);
    // The value shows that the tween made before the scene load kept playing to its end.
    EXPECT_FLOAT_EQ(sink, 1);
}

}  // namespace

/*
 * Checks tweens that run by themselves once started: their values over time, delay, repeats,
 * killing and the reuse of finished tweeners. The Tweens functions start one and return a pointer
 * whose setters can be chained, and running frames then moves it on. Tweeners come from a shared
 * pool, so a plain pointer may later stand for another tween, and a handle is needed to tell the
 * uses apart. Linear easing is chosen where a check needs an exact value midway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/time/Time.h"
#include "toolkit/Tweener.h"

namespace {

using Toolkit::Tweener;
using Toolkit::Tweens;
using ToolkitTest::Box;

class TweenerTest : public ToolkitTest::ToolkitFixture {};

TEST_F(TweenerTest, AFloatTweenEasesToItsEndAndCompletesOnce) {
    std::vector<float> values;
    int completions = 0;
    Tweens::To(0.0f, 10.0f, 1.0f)
        ->SetEase(Tween::Ease::Linear)
        .OnUpdate([&](Tweener& t) { values.push_back(t.Value()); })
        .OnComplete([&] { ++completions; });
    RunFor(0.5);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 5.0f, 0.01f);
    // 1.5 s in total overshoots the 1 s tween; the last update still gives exactly the end value.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenerTest, DelayHoldsTheStart) {
    auto* o = root->AddChild(Box("o", 0, 0, 10, 10));
    Tweens::Move(*o, {60, 0}, 1)->SetEase(Tween::Ease::Linear).SetDelay(0.5f);
    // At 0.4 s the delay of 0.5 s still holds. At 1.0 s the tween is half done, which is 30 of 60.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(o->X(), 0);
    RunFor(0.6);  // 0.5 s into the tween
    EXPECT_NEAR(o->X(), 30, 0.5f);
}

TEST_F(TweenerTest, IgnoringTheTimeScaleAdvancesWhileTheGameIsFrozen) {
    auto* frozen = root->AddChild(Box("frozen", 0, 0, 10, 10));
    auto* dialog = root->AddChild(Box("dialog", 0, 0, 10, 10));
    Tweens::Fade(*frozen, 0, 1);
    Tweens::Fade(*dialog, 0, 1)->SetIgnoreEngineTimeScale(true);
    Engine::Time::SetTimeScale(0);
    // Longer than either fade, so the first one keeps alpha 1 because it is frozen, not because it
    // is short of time.
    RunFor(1.1);
    EXPECT_FLOAT_EQ(frozen->Alpha(), 1);
    EXPECT_FLOAT_EQ(dialog->Alpha(), 0);
}

TEST_F(TweenerTest, RepeatWithYoyoRunsBackAndForth) {
    std::vector<float> ends;
    // Two repeats follow the first pass, three passes in all, and every second one runs backwards.
    // The values are 0.5 at 1.5 s, 0.05 at 1.95 s and 0.55 at 2.55 s, and the third pass ends on
    // 1.
    Tweener* t = &Tweens::To(0.0f, 1.0f, 1.0f)->SetEase(Tween::Ease::Linear).SetRepeat(2, true);
    t->OnComplete([&] { ends.push_back(1); });
    RunFor(1.5);
    EXPECT_NEAR(t->Value(), 0.5f, 0.02f);  // on the way back
    RunFor(0.45);
    EXPECT_LT(t->Value(), 0.1f);
    RunFor(0.6);
    EXPECT_NEAR(t->Value(), 0.55f, 0.02f);  // third pass forward again
    RunFor(1.0);
    // The callback runs once after the last pass, not once per pass.
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(t->Value(), 1.0f);
}

TEST_F(TweenerTest, KillStopsOrCompletesAndKillByTargetReachesOnlyItsTarget) {
    auto* a = root->AddChild(Box("a", 0, 0, 10, 10));
    auto* b = root->AddChild(Box("b", 0, 0, 10, 10));
    int aDone = 0;
    int bDone = 0;
    Tweens::Move(*a, {100, 100}, 1)->OnComplete([&] { ++aDone; });
    Tweens::Move(*b, {100, 100}, 1)->OnComplete([&] { ++bDone; });
    RunFor(0.2);
    const float aBefore = a->X();
    // Killing without completing leaves the object where it is and drops the callback.
    Tweens::Kill(a, false);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    RunFor(0.2);
    EXPECT_FLOAT_EQ(a->X(), aBefore) << "a killed tween stops where it was";
    EXPECT_EQ(aDone, 0);
    // Killing with complete sets the end value and runs the callback within this call, before
    // another frame.
    Tweens::Kill(b, true);
    EXPECT_FLOAT_EQ(b->X(), 100) << "killed with complete: the end value";
    EXPECT_EQ(bDone, 1);
    RunFor(1);
    EXPECT_EQ(bDone, 1);
}

TEST_F(TweenerTest, AFinishedTweenerIsReusedAndItsOldHandleReadsNull) {
    Tweener* first = Tweens::To(0.0f, 1.0f, 0.1f);
    // Taken after the first tween is made, so it already counts that one; the second tween must
    // not raise it.
    const int made = Tweens::PoolSize();
    Toolkit::TweenHandle handle(first);
    EXPECT_EQ(handle.Get(), first);
    RunFor(0.2);
    EXPECT_EQ(handle.Get(), nullptr) << "finished";
    // The address is the same as before, so comparing pointers can't show that the first use is
    // over.
    Tweener* again = Tweens::To(0.0f, 1.0f, 1.0f);
    EXPECT_EQ(again, first) << "the pool hands the old tweener out again";
    EXPECT_EQ(handle.Get(), nullptr) << "a new use is not the old one";
    handle.Kill();  // must not kill the new use
    EXPECT_TRUE(again->IsRunning());
    EXPECT_EQ(Tweens::PoolSize(), made);
}

TEST_F(TweenerTest, SteadyStateMakesNoNewTweeners) {
    int made = 0;
    for (int round = 0; round < 20; ++round) {
        Tweens::To(0.0f, 1.0f, 0.05f);
        Tweens::To(Engine::Vector2{0, 0}, Engine::Vector2{1, 1}, 0.05f)->SetDelay(0.01f);
        // The longer tween takes 0.01 + 0.05 = 0.06 s, so both have finished and can be reused
        // before the next round.
        RunFor(0.1);
        if (round == 0) {
            // The first round may enlarge the pool; the 19 rounds after it must manage with what
            // is there.
            made = Tweens::PoolSize();
        }
    }
    EXPECT_EQ(Tweens::PoolSize(), made);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenerTest, AColourTweenInterpolatesEveryChannel) {
    Engine::Color seen;
    // The channels end at different values, so a mix-up between them shows: halfway they are 0.5,
    // 0.25, 0.125 and 0.5.
    Tweens::To(Engine::Color(0, 0, 0, 0), Engine::Color(1, 0.5f, 0.25f, 1), 1)
        ->SetEase(Tween::Ease::Linear)
        .OnUpdate([&](Tweener& t) { seen = t.ValueColor(); });
    RunFor(0.5);
    EXPECT_NEAR(seen.r, 0.5f, 0.01f);
    EXPECT_NEAR(seen.g, 0.25f, 0.01f);
    EXPECT_NEAR(seen.b, 0.125f, 0.01f);
    EXPECT_NEAR(seen.a, 0.5f, 0.01f);
}

TEST_F(TweenerTest, ACompletionCallbackMayStartAnotherTween) {
    float second = -1;
    Tweens::To(0.0f, 1.0f, 0.1f)->OnComplete([&] {
        // Starts a tween while the finished one is still being handled. Both take 0.1 s, so 0.3 s
        // is enough for the second to reach 6.
        Tweens::To(5.0f, 6.0f, 0.1f)->SetEase(Tween::Ease::Linear).OnUpdate([&](Tweener& t) {
            second = t.Value();
        });
    });
    RunFor(0.3);
    EXPECT_FLOAT_EQ(second, 6.0f);
}

}  // namespace

namespace {

// A widget with a tint, as images and texts have.
struct Tinted : Toolkit::Object {
    Engine::Color tint = Engine::Color::White();
    void SetColorValue(Engine::Color c) override { tint = c; }
    // Tint takes its starting colour from here, so a widget that is to be tinted needs the getter
    // as well as the setter.
    Engine::Color ColorValue() const override { return tint; }
};

TEST_F(TweenerTest, TintDrivesTheObjectsColourFromItsPresentValue) {
    auto* o = root->Add(std::make_unique<Tinted>());
    // From white, green goes from 1 to 0 and is 0.5 halfway, while red is 1 at both ends and must
    // not move.
    Tweens::Tint(*o, Engine::Color(1, 0, 0, 0), 1)->SetEase(Tween::Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(o->tint.g, 0.5f, 0.02f);
    EXPECT_NEAR(o->tint.r, 1.0f, 1e-5f);
    RunFor(0.6);
    EXPECT_EQ(o->tint, Engine::Color(1, 0, 0, 0));
}

TEST_F(TweenerTest, ATweenMayKillItselfFromItsOwnUpdate) {
    int updates = 0;
    int completions = 0;
    float last = -1;
    Tweens::To(0.0f, 10.0f, 1.0f)
        ->OnUpdate([&](Tweener& t) {
            ++updates;
            last = t.Value();
            if (updates == 3) {
                // Ends the tween from inside its own callback, three frames into a tween of 1 s.
                // The completion still runs once, but no further update follows with the end
                // value, so the last value seen stays below 10.
                t.Kill(true);
            }
        })
        .OnComplete([&] { ++completions; });
    RunFor(1.5);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(last, 10.0f) << "the update that killed it saw its own frame's value";
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

}  // namespace

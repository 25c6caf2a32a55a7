/*
 * Plays sequences of tweens over set spans of time and compares each child's value with its place
 * on the timeline. Progress builds children that climb linearly from 0 to 1, so a slot's value is
 * the share of that child's duration already played. The tests cover placing items, nesting,
 * looping, killing and completing, as well as additions that are refused. Frames last 0.25 s, so
 * the times used fall exactly on frames and float values can be compared closely.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tween/Shortcuts.h"

namespace {

using ::testing::ElementsAre;
using Tween::Ease;
using Tween::LoopType;
using Tween::Sequence;
using Tween::Tweener;

class SequenceTest : public BrixelTest::TweenFixture {
  protected:
    // Each progress value goes 0 -> 1 linearly over its tween.
    float a = 0, b = 0, c = 0, d = 0;
    // The getter and setter hold a reference to the slot, so it must outlive the tween; the
    // fixture's members do.
    Tweener Progress(float& slot, float duration) {
        return Tween::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, 1, duration)
            .SetEase(Ease::Linear);
    }
    std::string Frame() { return std::to_string(Engine::Time::FrameCount()); }
};

// At 0.25 s b is halfway through its 0.5 s while c and d have yet to start. At 1.25 s c has played
// 0.25 s since its start at 1, and d has played 0.75 s since its start at 0.5.
TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    Sequence s = Tween::CreateSequence()
                     .Append(Progress(a, 1))         // 0 .. 1
                     .Join(Progress(b, 0.5f))        // 0 .. 0.5
                     .Append(Progress(c, 1))         // 1 .. 2
                     .Insert(0.5f, Progress(d, 1));  // 0.5 .. 1.5
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0);
    EXPECT_FLOAT_EQ(d, 0);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_FLOAT_EQ(d, 0.75f);
    RunFor(0.75);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FLOAT_EQ(d, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, IntervalsShiftTheTweensAndCallbacksFireWhenReached) {
    Sequence s = Tween::CreateSequence();
    // Order matters here: the interval shifts what is already on the timeline, while the callback
    // inserted afterwards stays at 0.25 s. The closing callback sits at 0.5 + 1 + 0.5 = 2 s, which
    // is frame 8.
    s.Append(Progress(a, 1))
        .PrependInterval(0.5f)  // a now 0.5 .. 1.5
        .InsertCallback(0.25f, [this] { events.push_back("at 0.25 in frame " + Frame()); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { events.push_back("end in frame " + Frame()); });
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    RunFor(0.75);
    EXPECT_FLOAT_EQ(a, 0.25f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_THAT(events, ElementsAre("at 0.25 in frame 1"));
    RunFor(0.25);
    EXPECT_THAT(events, ElementsAre("at 0.25 in frame 1", "end in frame 8"));
}

// Prepending b moves a from 0 .. 1 to 0.5 .. 1.5, so at 1 s a is halfway.
TEST_F(SequenceTest, PrependPutsATweenFirstAndMovesTheRestLater) {
    Sequence s = Tween::CreateSequence().Append(Progress(a, 1)).Prepend(Progress(b, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(a, 0);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, AChildsDelayMovesItsPlaceOnTheTimeline) {
    Sequence s =
        Tween::CreateSequence().Append(Progress(a, 0.5f)).Append(Progress(b, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(b, 0);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, ANestedSequencePlaysAsOneItemOfItsParent) {
    Sequence inner = Tween::CreateSequence().Append(Progress(a, 0.5f)).Append(Progress(b, 0.5f));
    Sequence outer = Tween::CreateSequence().Append(Progress(c, 0.5f)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // The inner sequence starts at 0.5 s, so at 0.75 s its own clock reads 0.25 s: a is halfway
    // and b has not begun.
    RunFor(0.75);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    RunFor(0.75);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(Tween::TweenManager::Instance().SequencesInUse(), 0);
}

TEST_F(SequenceTest, MovesOfOneObjectRunOneAfterTheOtherFromWhereTheLastEnded) {
    Engine::SceneObject* o = Engine::SceneObject::Create("block");
    Engine::Transform& t = o->GetTransform();
    // Each move reads its starting point when its turn comes, not when it is created. The second
    // goes from 0.4 back to 0; had it read the start early, it would go from 0 to -0.4.
    Tween::CreateSequence()
        .Append(Tween::LocalMoveY(t, 0.4f, 0.5f).SetRelative().SetEase(Ease::Linear))
        .Append(Tween::LocalMoveY(t, -0.4f, 0.5f).SetRelative().SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(t, 2, 1).SetEase(Ease::Linear));
    RunFor(0.5);
    EXPECT_NEAR(t.LocalPosition().y, 0.4f, 1e-5);
    RunFor(0.5);
    EXPECT_NEAR(t.LocalPosition().y, 0, 1e-5);
    RunFor(0.5);
    EXPECT_NEAR(t.LocalPosition().x, 1, 1e-5);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacksButCompleteOnce) {
    int childCompletes = 0;
    int marks = 0;
    std::vector<float> aAtLoopStart;
    Sequence s = Tween::CreateSequence()
                     .Append(Progress(a, 0.5f).OnComplete([&] { ++childCompletes; }))
                     .InsertCallback(0.25f, [&] { ++marks; })
                     .SetLoops(3)
                     .OnStepComplete(Note("step"))
                     .OnComplete(Note("complete"));
    // A loop lasts 0.5 s, so 0.75 s is the middle of the second one, and a is back at 0.5 because
    // it started again from 0.
    RunFor(0.75);  // into the second loop
    EXPECT_FLOAT_EQ(a, 0.5f);
    RunFor(0.75);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(childCompletes, 3);
    EXPECT_EQ(marks, 3);
    // Each loop's end reports a step, the last one included, and the completion follows that last
    // step.
    EXPECT_THAT(events, ElementsAre("step", "step", "step", "complete"));
}

// Going back, the later child unwinds first: at 1.25 s b is down to 0.5 while a still holds 1, and
// a starts to fall only after 1.5 s, when b has reached 0.
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Tween::CreateSequence()
        .Append(Progress(a, 0.5f))
        .Append(Progress(b, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 1);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FLOAT_EQ(a, 0.5f);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(a, 0);
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildrenAndReturnsThemToThePools) {
    auto& manager = Tween::TweenManager::Instance();
    Tweener child = Progress(a, 1).OnKill(Note("child killed"));
    Sequence s = Tween::CreateSequence().Append(child).OnKill(Note("sequence killed"));
    RunFor(0.5);
    s.Kill();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(child.IsActive());
    // The parent's kill callback comes before the child's.
    EXPECT_THAT(events, ElementsAre("sequence killed", "child killed"));
    EXPECT_EQ(manager.TweensInUse(), 0);
    EXPECT_EQ(manager.SequencesInUse(), 0);
    RunFor(1);
    // Killing leaves the value where it was at 0.5 s instead of moving it to the end.
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, CompletingASequenceJumpsEveryChildToItsEnd) {
    Sequence s = Tween::CreateSequence()
                     .Append(Progress(a, 1))
                     .AppendCallback(Note("callback"))
                     .Append(Progress(b, 1))
                     .OnComplete(Note("complete"));
    RunFor(0.25);
    // The jump passes over the callback at 1 s and over b, which has not started. The callback
    // still fires, ahead of the completion, and b still gets its end value.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_THAT(events, ElementsAre("callback", "complete"));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildrenAreControlledThroughTheirSequenceOnly) {
    Tweener child = Progress(a, 1);
    Sequence s = Tween::CreateSequence().Append(child);
    // Neither call on the child has any effect. The count of 1 from KillAll shows that the
    // sequence was still alive and that children are not counted separately.
    child.Kill();
    child.Pause();
    EXPECT_EQ(Tween::KillAll(), 1);  // the sequence, its child with it
    EXPECT_FALSE(child.IsActive());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, BadAdditionsAreRefusedWithAWarning) {
    Tweener inOther = Progress(a, 1);
    Tween::CreateSequence().Append(inOther);
    Sequence s = Tween::CreateSequence().Append(Progress(b, 1));
    s.Append(inOther);  // already in a sequence
    s.Append(s);        // itself
    // A default-made handle refers to no tween and is refused like the others.
    s.Append(Tweener());
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    // One frame starts the sequence, and from then on its timeline is closed to new items.
    RunFrames(1);
    s.Append(Progress(c, 1));  // started
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    // The exact count shows that each of the four refusals warns once.
    EXPECT_EQ(Log().Texts(Engine::LogType::Warning).size(), 4u);
    EXPECT_TRUE(Log().Has("[Tween]Sequence: items cannot be added once it has started"));
}

TEST_F(SequenceTest, AChildWhoseObjectIsGoneIsSkippedWhileTheOthersPlayOn) {
    Engine::SceneObject* o = Engine::SceneObject::Create("gone");
    Sequence s = Tween::CreateSequence()
                     .Append(Tween::LocalMoveX(o->GetTransform(), 5, 0.5f))
                     .Join(Progress(a, 1));
    // The object goes before the first frame, so its move has no target when its turn comes. The
    // sequence must neither stop nor throw, and a plays its full second.
    Engine::Object::DestroyImmediate(o);
    RunFor(1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace

/*
 * Plays tweens through engine frames of 0.25 s and checks after chosen frames where the value
 * stands, which callbacks ran and whether the handle is still active. The first tests drive a
 * plain float through getter and setter lambdas; the later ones use the shortcuts on a Transform
 * and a SpriteRenderer in a small scene. Callbacks made with Note() leave their names in the
 * shared events list, so their order can be compared. Expected numbers follow from the frame
 * length, so a different frame rate would upset nearly all of them; the shake test sets its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tween/Shortcuts.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using ::testing::ElementsAre;
using Tween::Ease;
using Tween::LoopType;
using Tween::Tweener;

class TweenerTest : public BrixelTest::TweenFixture {
  protected:
    // The tween reads its start from here and writes each step back, so a test sets it before the
    // tween starts to choose the start value.
    float value = 0;
    // Linear ease makes progress proportional to time: from 0 to 10 in 1 s, each frame adds 2.5.
    // The lambdas hold this, so the tween must not run on after the fixture is gone.
    Tweener FloatTo(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenerTest, ValueFollowsTheEaseFrameByFrameAndTheTweenEndsItself) {
    Tweener t = FloatTo(10, 1).SetEase(Ease::InQuad);
    // InQuad squares the progress, so the frames at 0.25, 0.5, 0.75 and 1 s give 10 * 0.0625, 10 *
    // 0.25, 10 * 0.5625 and 10.
    const float expected[] = {0.625f, 2.5f, 5.625f, 10};
    for (float e : expected) {
        RunFrames(1);
        EXPECT_FLOAT_EQ(value, e);
    }
    EXPECT_FALSE(t.IsActive());
    // Frames after the end must write nothing more; the value stays at 10 and does not overshoot.
    RunFrames(2);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenerTest, DelayHoldsTheTweenAndItsStartIsTakenWhenTheDelayEnds) {
    // The delay lasts two frames. OnStart is heard when it runs out, not when the tween is made.
    Tweener t = FloatTo(10, 1).SetDelay(0.5f).OnStart(Note("start"));
    RunFrames(1);
    EXPECT_FLOAT_EQ(value, 0);
    value = 6;  // changed during the delay: the tween starts from here
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("start"));
    EXPECT_FLOAT_EQ(value, 6);
    // Two frames after the delay the tween is halfway from 6 to 10, so 6 + 4 * 0.5 = 8. Elapsed()
    // reads 0.5 and not 1, as the delay is not counted.
    RunFrames(2);
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(value, 10);
}

// One loop type with the values it must show. The loop runs from 0 to 10 in 1 s and is played
// twice, so Restart begins again at 0, Yoyo runs back from 10 and Incremental goes on from 10 to
// 20.
struct LoopCase {
    LoopType type;
    float at[4];  // values at 0.5, 1.25, 1.5 and 2 s
};

TEST_F(TweenerTest, TwoLoopsPlayAsTheirLoopTypeSays) {
    const LoopCase cases[] = {
        {LoopType::Restart, {5, 2.5f, 5, 10}},
        {LoopType::Yoyo, {5, 7.5f, 5, 0}},
        {LoopType::Incremental, {5, 12.5f, 15, 20}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The start is read from value, and the case before left it at 10, 0 or 20, so it has to
        // be put back.
        value = 0;
        Tweener t = FloatTo(10, 1).SetLoops(2, c.type);
        RunFrames(2);
        EXPECT_FLOAT_EQ(value, c.at[0]);
        // Three frames lead from 0.5 to 1.25 s, a quarter into the second loop. There the three
        // types differ: 2.5 for Restart, 10 - 2.5 = 7.5 for Yoyo and 10 + 2.5 = 12.5 for
        // Incremental.
        RunFrames(3);
        EXPECT_FLOAT_EQ(value, c.at[1]);
        EXPECT_EQ(t.CompletedLoops(), 1);
        RunFrames(1);
        EXPECT_FLOAT_EQ(value, c.at[2]);
        RunFrames(2);
        EXPECT_FLOAT_EQ(value, c.at[3]);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenerTest, InfiniteLoopsStepOnWithoutEverCompleting) {
    int steps = 0;
    bool completed = false;
    // A loop count of -1 means no end. Each pass of 0.5 s still counts as a step, so 10 s give 20
    // steps, while OnComplete is never reached.
    Tweener t = FloatTo(1, 0.5f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnStepComplete([&] { ++steps; })
                    .OnComplete([&] { completed = true; });
    RunFor(10);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_FALSE(completed);
    // With endless loops the full duration is reported as -1; passing false asks for the length of
    // a single loop.
    EXPECT_FLOAT_EQ(t.Duration(), -1);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
}

TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    // SetRelative turns the end value 2 into an offset, so the tween ends at 3 + 2 = 5 and not at
    // 2.
    FloatTo(2, 1).SetRelative();
    RunFor(1);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenerTest, FromJumpsToTheGivenValueAtOnceAndPlaysBackToThePresentOne) {
    value = 7;
    // From swaps the ends: the given 1 becomes the start and the present 7 becomes the end. The
    // value jumps within the call, before a frame has run, and halfway back it is (1 + 7) / 2 = 4.
    FloatTo(1, 1).From();
    EXPECT_FLOAT_EQ(value, 1);
    RunFrames(2);
    EXPECT_FLOAT_EQ(value, 4);
    RunFrames(2);
    EXPECT_FLOAT_EQ(value, 7);

    // With true the given value is an offset from the present one, so the jump goes to 7 + 2 = 9
    // and the tween returns to 7.
    FloatTo(2, 1).From(true);
    EXPECT_FLOAT_EQ(value, 9);
    RunFor(1);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenerTest, UnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneWaits) {
    float scaled = 0;
    bool scaledStarted = false;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f).OnStart([&] {
        scaledStarted = true;
    });
    Tweener unscaled = FloatTo(1, 0.5f).SetUnscaledTime();
    // At scale 0 scaled time stands still while unscaled time runs on. The scaled tween therefore
    // does not even start, and its OnStart stays silent.
    Engine::Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FALSE(scaledStarted);
    Engine::Time::SetTimeScale(1);
    // The scaled tween needs its whole 0.5 s from here, which shows that the second spent at scale
    // 0 was not counted.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(scaled, 1);
}

TEST_F(TweenerTest, CallbacksRunInOrderWithStartAndCompleteOnce) {
    // Two loops of 0.5 s last four frames, which gives four updates. The step that ends the first
    // loop is heard ahead of its frame's update, but the last step comes after the update and is
    // followed by complete and kill. Start, complete and kill are each heard once although there
    // are two loops.
    FloatTo(1, 0.5f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    RunFor(2);
    EXPECT_THAT(events, ElementsAre("start", "update", "step", "update", "update", "update", "step",
                                    "complete", "kill"));
}

// One way to stop a tween and the state it must leave behind. The stop action is a plain function
// pointer, so its lambda can capture nothing and gets the tween as its argument.
struct StopCase {
    const char* name;
    void (*stop)(Tweener&);
    bool autoKill;
    float value;
    bool active;
    // The exact callbacks in order, compared after further frames have run, so a late or repeated
    // one would show up.
    std::vector<std::string> events;
};

TEST_F(TweenerTest, KillAndCompleteLeaveTheValueAndCallbacksAsTheySay) {
    const StopCase cases[] = {
        {"Kill", [](Tweener& t) { t.Kill(); }, true, 2.5f, false, {"kill"}},
        {"KillCompleting", [](Tweener& t) { t.Kill(true); }, true, 10, false, {"complete", "kill"}},
        {"Complete", [](Tweener& t) { t.Complete(); }, true, 10, false, {"complete", "kill"}},
        {"CompleteKept", [](Tweener& t) { t.Complete(); }, false, 10, true, {"complete"}},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        // The Kill() that closes each round can add a "kill" to the list after it was compared, so
        // it is emptied before the next case.
        events.clear();
        Tweener t = FloatTo(10, 1)
                        .SetAutoKill(c.autoKill)
                        .OnComplete(Note("complete"))
                        .OnKill(Note("kill"));
        // One frame brings the value to 2.5. A plain Kill leaves it there, whereas completing
        // first moves it to 10.
        RunFrames(1);
        c.stop(t);
        EXPECT_FLOAT_EQ(value, c.value);
        // Only the case without auto-kill keeps its handle active after completing; none of the
        // four is still playing.
        EXPECT_EQ(t.IsActive(), c.active);
        EXPECT_FALSE(t.IsPlaying());
        RunFrames(4);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(events, c.events);
        // Frees the tween that was kept after completion, so that it does not live on into later
        // rounds.
        t.Kill();
    }
}

TEST_F(TweenerTest, ATweenKilledFromItsOwnUpdateStopsThere) {
    int updates = 0;
    int kills = 0;
    Tweener t = FloatTo(10, 1);
    // The callback kills the tween whose update is being run, so the manager has to cope with its
    // removal in the middle of its own pass. The second update falls at 0.5 s, which leaves the
    // value at 5; OnKill runs once and no tween stays in use.
    t.OnUpdate([&] {
         if (++updates == 2) {
             t.Kill();
         }
     }).OnKill([&] { ++kills; });
    RunFor(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(Tween::TweenManager::Instance().TweensInUse(), 0);
}

TEST_F(TweenerTest, PausePlayRestartAndGotoMoveThePlayHead) {
    // Without auto-kill the tween outlives its end, so that IsComplete() and IsActive() can both
    // be true at the bottom of this test.
    Tweener t = FloatTo(10, 1).SetAutoKill(false);
    RunFrames(1);
    t.Pause();
    RunFrames(2);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    RunFrames(1);
    EXPECT_FLOAT_EQ(value, 5);
    // Goto writes the value of the new position within the call, 10 * 0.75 = 7.5, and leaves the
    // tween paused although it was playing before.
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FALSE(t.IsPlaying());
    // Restart goes back to 0 at once and plays again, even from the pause that Goto left.
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(t.IsPlaying());
    RunFor(1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
}

// Makes a tween in its first Update, ahead of the tween library's pass.
class Maker : public Engine::Component {
  public:
    int ExecutionOrder() const override { return -1; }
    // Must be set before the first Update, as the getter and setter read and write through it. The
    // component does not own the float, which has to live as long as the tween.
    float* value = nullptr;
    void Update() override {
        // Update runs in each frame, but a second tween on the same float would spoil the measured
        // value.
        if (!made) {
            made = true;
            Tween::To([this] { return *value; }, [this](float v) { *value = v; }, 1, 1)
                .SetEase(Ease::Linear);
        }
    }
    bool made = false;
};

// Covers both moments at which a tween can be born in a frame: in a component's Update ahead of
// the library's pass, and in an OnComplete inside that pass. In both cases the frame's 0.25 s must
// not count for the new tween, so both values are 0 after the first frame and 0.25 after the
// second.
TEST_F(TweenerTest, ATweenMadeDuringAFrameFirstAdvancesInTheNextOne) {
    float made = 0;
    SceneObject::Create("maker")->AddComponent<Maker>()->value = &made;
    float chained = 0;
    FloatTo(1, 0.25f).OnComplete([&] {
        Tween::To([&] { return chained; }, [&](float v) { chained = v; }, 1, 1)
            .SetEase(Ease::Linear);
    });
    RunFrames(1);  // the maker's tween and the chained one are made in this frame
    EXPECT_FLOAT_EQ(made, 0);
    EXPECT_FLOAT_EQ(chained, 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(made, 0.25f);
    EXPECT_FLOAT_EQ(chained, 0.25f);
}

TEST_F(TweenerTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    // The exception must not leave the frame loop or stop the tween: its text goes to the log and
    // the value still reaches 1.
    FloatTo(1, 0.5f).OnStart([] { throw std::runtime_error("boom"); });
    RunFor(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(Log().HasContaining("boom"));
}

// --- engine objects

class ShortcutTest : public BrixelTest::TweenFixture {
  protected:
    // The parent stands at x = 10, so the object's local (1, 2, 3) is (11, 2, 3) in the world.
    // This lets the tests tell a world move from a local one.
    void SetUp() override {
        TweenFixture::SetUp();
        parent = SceneObject::Create("parent");
        parent->GetTransform().SetLocalPosition({10, 0, 0});
        object = SceneObject::Create("object", parent);
        object->GetTransform().SetLocalPosition({1, 2, 3});
        sprite = object->AddComponent<Engine::SpriteRenderer>();
        sprite->color = Color(1, 0.5f, 0, 1);
    }
    Engine::Transform& T() { return object->GetTransform(); }
    SceneObject* parent = nullptr;
    SceneObject* object = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
};

// Compares each component with a tolerance of 1e-4, as stepped float sums and rotations rarely
// land on exact values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(ShortcutTest, TransformTweensDriveTheirPropertyHalfwayAndToTheEnd) {
    using Engine::Transform;
    // One shortcut with the property it drives. The tween is made only when its case runs, because
    // its start must be the freshly reset transform.
    struct Case {
        const char* name;
        Tweener (*make)(Transform&);
        Vector3 (*read)(const Transform&);
        Vector3 half;
        Vector3 end;
    };
    auto position = [](const Transform& t) { return t.Position(); };
    auto local = [](const Transform& t) { return t.LocalPosition(); };
    auto scale = [](const Transform& t) { return t.LocalScale(); };
    // World cases start at (11, 2, 3), so Move to (13, 4, 5) is at (12, 3, 4) halfway. Local cases
    // start at (1, 2, 3) and scales at 1. Axis shortcuts must leave the other two components as
    // they were.
    const Case cases[] = {
        {"Move",
         [](Transform& t) {
             return Tween::Move(t, {13, 4, 5}, 1);
         },
         position,
         {12, 3, 4},
         {13, 4, 5}},
        {"MoveY keeps x and z",
         [](Transform& t) { return Tween::MoveY(t, 6, 1); },
         position,
         {11, 4, 3},
         {11, 6, 3}},
        {"LocalMove",
         [](Transform& t) {
             return Tween::LocalMove(t, {3, 2, 1}, 1);
         },
         local,
         {2, 2, 2},
         {3, 2, 1}},
        {"LocalMoveX",
         [](Transform& t) { return Tween::LocalMoveX(t, -1, 1); },
         local,
         {0, 2, 3},
         {-1, 2, 3}},
        {"Scale",
         [](Transform& t) { return Tween::Scale(t, 3.0f, 1); },
         scale,
         {2, 2, 2},
         {3, 3, 3}},
        {"ScaleX",
         [](Transform& t) { return Tween::ScaleX(t, 0, 1); },
         scale,
         {0.5f, 1, 1},
         {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves its end value on the shared object, so position and scale are put back
        // before the next tween reads its start.
        T().SetLocalPosition({1, 2, 3});
        T().SetLocalScale(Vector3::One());
        c.make(T()).SetEase(Ease::Linear);
        RunFor(0.5);
        ExpectNear(c.read(T()), c.half);
        RunFor(0.5);
        ExpectNear(c.read(T()), c.end);
    }
}

TEST_F(ShortcutTest, RotationTweensTurnHalfwayAndToTheEnd) {
    using Engine::Quaternion;
    using Engine::Transform;
    struct Case {
        const char* name;
        Tweener (*make)(Transform&);
        Vector3 half;  // Euler angles
        Vector3 end;
    };
    // For Rotate, the halfway turn is the midpoint of the Euler angles, (15, 0, 30) for an end of
    // (30, 0, 60). Interpolating the quaternions would give a slightly different turn there; with
    // a turn about one axis both ways agree.
    const Case cases[] = {
        {"LocalRotateZ",
         [](Transform& t) { return Tween::LocalRotateZ(t, 90, 1); },
         {0, 0, 45},
         {0, 0, 90}},
        {"LocalRotate about y",
         [](Transform& t) {
             return Tween::LocalRotate(t, {0, 90, 0}, 1);
         },
         {0, 45, 0},
         {0, 90, 0}},
        {"Rotate",
         [](Transform& t) {
             return Tween::Rotate(t, {30, 0, 60}, 1);
         },
         {15, 0, 30},
         {30, 0, 60}},
        {"RotateQuaternion",
         [](Transform& t) {
             return Tween::RotateQuaternion(t, Quaternion::Euler({0, 0, 120}), 1);
         },
         {0, 0, 60},
         {0, 0, 120}},
    };
    // Rotations compare by what they do to probe vectors, whatever Euler triple they read as.
    auto expectTurn = [](Quaternion actual, Vector3 euler) {
        // Where the three unit axes end up fixes a rotation completely, so agreeing on them means
        // the rotations are the same.
        for (Vector3 probe : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}) {
            ExpectNear(actual * probe, Quaternion::Euler(euler) * probe);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T().SetLocalRotation(Quaternion::Identity());
        c.make(T()).SetEase(Ease::Linear);
        RunFor(0.5);
        expectTurn(T().LocalRotation(), c.half);
        RunFor(0.5);
        expectTurn(T().LocalRotation(), c.end);
    }
}

TEST_F(ShortcutTest, FastRotationTakesTheShortWayAndBeyond360TurnsFully) {
    T().SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees forward through 360, so halfway the angle is 0.
    // Going the long way down would read 180 here.
    Tween::LocalRotateZ(T(), 10, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    // The angle may read as 0 or just under 360. Shifting by 180 before the remainder moves both
    // near 180, where one tolerance fits.
    EXPECT_NEAR(std::fmod(T().LocalEulerAngles().z + 180, 360), 180, 1e-3);  // 0 or 360
    // The first tween is only half done and would go on writing the same rotation as the next one.
    Tween::Kill(&T());

    T().SetLocalEulerAngles({0, 0, 0});
    // FastBeyond360 keeps the whole 540 degrees: after a quarter 540 / 4 = 135, and at the end 540
    // - 360 = 180, one full turn and a half.
    Tween::LocalRotate(T(), {0, 0, 540}, 1, Tween::RotateMode::FastBeyond360).SetEase(Ease::Linear);
    RunFor(0.25);
    EXPECT_NEAR(T().LocalEulerAngles().z, 135, 1e-3);
    RunFor(0.75);
    EXPECT_NEAR(T().LocalEulerAngles().z, 180, 1e-3);
}

TEST_F(ShortcutTest, RendererColourAndFade) {
    Tween::ColorTo(*sprite, Color(0, 0.5f, 1, 0), 1).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_EQ(sprite->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Lets the colour tween finish, so that it cannot write over the colour set for the fade.
    RunFor(0.5);

    sprite->color = Color(1, 0.5f, 0, 1);
    Tween::Fade(*sprite, 0, 1).SetEase(Ease::Linear);
    // Fade touches alpha alone: a quarter of the way from 1 to 0 it is 0.75, and the other
    // channels keep their values.
    RunFor(0.25);
    EXPECT_EQ(sprite->color, Color(1, 0.5f, 0, 0.75f));
}

TEST_F(ShortcutTest, ATweenWhoseObjectIsDestroyedIsKilledWithoutWriting) {
    int kills = 0;
    Tweener move = Tween::LocalMove(T(), {9, 9, 9}, 1).OnKill([&] { ++kills; });
    Tweener fade = Tween::Fade(*sprite, 0, 1);
    RunFrames(1);
    // Destroying the parent takes the child and its sprite along, so the tweens on the Transform
    // and on the renderer must both go. The count is 1 because only the move has an OnKill.
    Engine::Object::Destroy(parent);
    RunFrames(1);  // destroyed at this frame's end
    RunFrames(3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tween::TweenManager::Instance().TweensInUse(), 0);
}

TEST_F(ShortcutTest, AGetterTweenLinkedToAnObjectDiesWithIt) {
    float v = 0;
    // A tween made from lambdas names no engine object, so SetLink is what ties its life to one.
    // The object goes before the first frame, hence v must stay at 0.
    Tweener t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetLink(object);
    Engine::Object::DestroyImmediate(object);
    RunFrames(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(ShortcutTest, KillByTargetAndByIdTouchOnlyThoseTweens) {
    SceneObject* other = SceneObject::Create("other");
    Tweener a = Tween::Move(T(), {0, 0, 0}, 1);
    Tweener b = Tween::Scale(T(), 2.0f, 1);
    Tweener c = Tween::Move(other->GetTransform(), {0, 0, 0}, 1);
    Tweener d = Tween::Move(other->GetTransform(), {1, 1, 1}, 1).SetId(7);
    // Two tweens have this Transform as their target. The call returns how many it killed, and
    // those on the other object play on.
    EXPECT_EQ(Tween::Kill(&T()), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(Tween::KillById(7), 1);
    EXPECT_FALSE(d.IsActive());
    EXPECT_TRUE(c.IsActive());
    // Of the four, a and b went by target and d by its id, so c is the one left.
    EXPECT_EQ(Tween::KillAll(), 1);
}

TEST_F(ShortcutTest, SpeedBasedTweenTakesItsLengthFromTheDistance) {
    T().SetLocalPosition({0, 0, 0});
    // With SetSpeedBased the 5 is units per second. The way to (6, 8, 0) is 10 units long, so the
    // tween lasts 10 / 5 = 2 s.
    Tweener t = Tween::LocalMove(T(), {6, 8, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);
    // The start value is read when the tween starts, so the length is checked after the first
    // frame; the 1.75 s that follow make up the full 2 s.
    RunFrames(1);
    EXPECT_FLOAT_EQ(t.Duration(), 2);
    RunFor(1.75);
    ExpectNear(T().LocalPosition(), {6, 8, 0});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(ShortcutTest, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    // Short frames sample the shake at many points; at 0.25 s a frame there would be just a few.
    Engine::Application::SetTargetFrameRate(60);
    const Vector3 start = T().Position();
    Tween::ShakePosition(T(), 1, {0.2f, 0.2f, 0}, 20, 90);
    float furthest = 0;
    // 59 frames of 1/60 s stop just short of the end, so each offset is taken while the shake is
    // running. The whole offset, not each axis, is held to 0.2, and z must not move since its
    // strength is 0.
    for (int i = 0; i < 59; ++i) {
        RunFrames(1);
        Vector3 offset = T().Position() - start;
        EXPECT_LE(offset.Magnitude(), 0.2f + 1e-4f);
        EXPECT_FLOAT_EQ(offset.z, 0);
        furthest = std::max(furthest, offset.Magnitude());
    }
    // Without this a shake that never moved the object would pass the limits above.
    EXPECT_GT(furthest, 0.05f);
    RunFor(0.5);
    ExpectNear(T().Position(), start);
}

}  // namespace

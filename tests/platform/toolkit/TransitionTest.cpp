/*
 * Plays timed transitions on a small widget tree and checks positions, hooks and completion
 * callbacks at chosen moments of the manual clock. The shared setup gives every test an owner, a
 * box and a transition of one second, which tests replay, stop, reverse or extend with more items.
 * The checks sit a few frames before or after a keyframe, so rounding in the frame steps doesn't
 * decide the result. Items that set a value, items that tween and labels with hooks all run on the
 * same timeline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/time/Time.h"
#include "toolkit/Config.h"
#include "toolkit/Controller.h"
#include "toolkit/Transition.h"

namespace {

using Toolkit::Transition;
using Toolkit::TransitionAction;
using Toolkit::TransitionItem;
using ToolkitTest::Box;
using ToolkitTest::Group;

// Frames at 1/60 s (the manual clock's default step).
constexpr int kFramesPerSecond = 60;

class TransitionTest : public ToolkitTest::ToolkitFixture {
  protected:
    // The base setup must come first because it creates the root. The fields below are plain
    // pointers into the tree: the root owns the owner, and the owner takes the box and the
    // transition.
    void SetUp() override {
        ToolkitFixture::SetUp();
        owner = static_cast<Toolkit::Component*>(root->AddChild(Group("owner", 0, 0, 100, 100)));
        box = owner->AddChild(Box("box", 0, 0, 10, 10));
        t = owner->AddTransition(std::make_unique<Transition>("move"));
        // x: 0 -> 100 over [0, 1] s; alpha set to 0.5 at 0.5 s; a label at 0.25 s.
        TransitionItem move;
        move.time = 0;
        move.target = box;
        move.action = TransitionAction::Position;
        move.tween = true;
        move.duration = 1;
        move.from = {0, 0};
        move.to = {100, 0};
        t->AddItem(move);
        TransitionItem fade;
        fade.time = 0.5f;
        fade.target = box;
        fade.action = TransitionAction::Alpha;
        // Without the tween flag the item sets its value in one step when its time comes.
        fade.to = {0.5f};
        t->AddItem(fade);
        TransitionItem label;
        // This item has no target or action; it marks a moment at which the hook runs.
        label.time = 0.25f;
        label.label = "quarter";
        t->AddItem(label);
        t->SetHook("quarter", [this] { ++hooks; });
    }
    Toolkit::Component* owner = nullptr;
    Toolkit::Object* box = nullptr;
    Transition* t = nullptr;
    int hooks = 0;
    int completions = 0;
};

TEST_F(TransitionTest, PlayRunsTheKeyframesAndCompletesOnce) {
    EXPECT_FLOAT_EQ(t->TotalDuration(), 1);
    t->Play(1, 0, [this] { ++completions; });
    EXPECT_TRUE(t->Playing());
    EXPECT_FLOAT_EQ(box->X(), 0);  // the start values at once
    // 27 frames are 0.45 s: x is near 45, the hook at 0.25 s has run, and the alpha step at 0.5 s
    // has not.
    RunFrames(kFramesPerSecond / 2 - 3);
    EXPECT_NEAR(box->X(), 45, 1.0f);
    EXPECT_FLOAT_EQ(box->Alpha(), 1);
    EXPECT_EQ(hooks, 1);
    // 33 frames in total are 0.55 s, just past the alpha step.
    RunFrames(6);
    EXPECT_FLOAT_EQ(box->Alpha(), 0.5f);
    RunFrames(kFramesPerSecond);
    EXPECT_FALSE(t->Playing());
    EXPECT_FLOAT_EQ(box->X(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hooks, 1);
}

TEST_F(TransitionTest, TimesAndDelayGiveThePassesAndTheStart) {
    // The delay comes once, before the first pass, so the passes start at 0.5, 1.5 and 2.5 s.
    // Their hooks run at 0.75, 1.75 and 2.75 s, and the end is at 3.5 s. The checks are at 0.45,
    // 1.45, 2.45 and 3.55 s.
    t->Play(3, 0.5f, [this] { ++completions; });
    RunFrames(kFramesPerSecond / 2 - 3);
    EXPECT_EQ(hooks, 0) << "still in the delay";
    RunFor(1.0);
    EXPECT_EQ(hooks, 1);
    RunFor(1.0);
    EXPECT_EQ(hooks, 2);
    EXPECT_TRUE(t->Playing());
    RunFor(1.1);
    EXPECT_EQ(hooks, 3) << "one hook per pass";
    EXPECT_FALSE(t->Playing());
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, MinusOneLoopsUntilStopped) {
    t->Play(-1, 0, [this] { ++completions; });
    RunFor(10.1);
    EXPECT_TRUE(t->Playing());
    EXPECT_EQ(hooks, 10);  // passes begun at 0 s .. 10 s, hooks at 0.25 s .. 9.25 s
    EXPECT_EQ(completions, 0);
    // An endless transition reaches no end by itself, so the callback runs here because the second
    // flag asks for it.
    t->Stop(true, true);
    EXPECT_FALSE(t->Playing());
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, StopLandsOnTheFinalKeyframeAndRunsTheCallbackByTheFlag) {
    struct Case {
        bool setToComplete, processCallback;
        // A negative x means that the box must stay where it was when stopped, a place known only
        // while the test runs.
        float x, alpha;
        int completions;
    };
    const Case cases[] = {
        {true, false, 100, 0.5f, 0},
        {true, true, 100, 0.5f, 1},
        {false, true, -1, 1, 1},  // x stays where it was (checked below)
        {false, false, -1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setToComplete << c.processCallback);
        // The cases share one box, and stopping at the end leaves alpha at 0.5, so it is put back
        // before each case.
        box->SetAlpha(1);
        completions = 0;
        t->Play(1, 0, [this] { ++completions; });
        // 0.1 s into the pass, before the alpha step. An alpha of 0.5 afterwards can therefore
        // come from the stop alone.
        RunFrames(6);
        const float xBefore = box->X();
        t->Stop(c.setToComplete, c.processCallback);
        EXPECT_FALSE(t->Playing());
        EXPECT_FLOAT_EQ(box->X(), c.x < 0 ? xBefore : c.x);
        EXPECT_FLOAT_EQ(box->Alpha(), c.alpha);
        EXPECT_EQ(completions, c.completions);
        // A full second more would finish the pass if the stop had left it running.
        RunFrames(kFramesPerSecond);
        EXPECT_EQ(completions, c.completions) << "nothing more after a stop";
        EXPECT_FLOAT_EQ(box->X(), c.x < 0 ? xBefore : c.x);
    }
}

TEST_F(TransitionTest, AHookThatStopsTheTransitionEndsThePass) {
    // Replaces the hook from the setup, so each run counts once. It stops the transition while
    // that transition is running its items; x is then near 25.
    t->SetHook("quarter", [this] {
        ++hooks;
        t->Stop(false, false);
    });
    t->Play();
    RunFor(2);
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(t->Playing());
    EXPECT_LT(box->X(), 50);
}

TEST_F(TransitionTest, ReplayingFromTheCompletionCallbackStartsAFreshPass) {
    int plays = 0;
    // The function passes itself on as the next callback, so it must outlive the last pass. The
    // count goes up at each completion: the first two start a new pass and the third does not,
    // which makes three passes in 3 s.
    std::function<void()> again = [&] {
        if (++plays < 3) {
            t->Play(again);
        }
    };
    t->Play(again);
    RunFor(3.5);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(hooks, 3);
    EXPECT_FALSE(t->Playing());
}

TEST_F(TransitionTest, TimeScaleAndIgnoringTheEngineTimeScale) {
    Engine::Time::SetTimeScale(0);
    t->Play();
    RunFor(2);
    EXPECT_TRUE(t->Playing()) << "frozen with the game";
    // Both settings act on a transition that is already playing. At double speed the 1 s pass
    // takes 0.5 s of real time, so 0.55 s is enough.
    t->ignoreEngineTimeScale = true;
    t->timeScale = 2;
    RunFor(0.55);
    EXPECT_FALSE(t->Playing());
    EXPECT_FLOAT_EQ(box->X(), 100);
}

TEST_F(TransitionTest, VisibleAndControllerPageItems) {
    auto* c = owner->AddController(std::make_unique<Toolkit::Controller>("state"));
    c->AddPage("p0", "a");
    c->AddPage("p1", "b");
    auto* t2 = owner->AddTransition(std::make_unique<Transition>("show"));
    TransitionItem hide;
    hide.time = 0.1f;
    hide.target = box;
    hide.action = TransitionAction::Visible;
    hide.flag = false;
    t2->AddItem(hide);
    TransitionItem page;
    page.time = 0.2f;
    // The item needs no target: text names the controller and text2 gives the page by its first
    // AddPage argument, so "p1" is index 1.
    page.action = TransitionAction::ControllerPage;
    page.text = "state";
    page.text2 = "p1";
    t2->AddItem(page);
    t2->Play();
    // The checks fall at 0.05, 0.15 and 0.35 s, around the two items at 0.1 and 0.2 s, so each
    // change is seen on its own.
    RunFrames(3);
    EXPECT_TRUE(box->Visible());
    EXPECT_EQ(c->SelectedIndex(), 0);
    RunFor(0.1);
    EXPECT_FALSE(box->Visible());
    EXPECT_EQ(c->SelectedIndex(), 0);
    RunFor(0.2);
    EXPECT_EQ(c->SelectedIndex(), 1);
}

TEST_F(TransitionTest, DisposingTheOwnerStopsItAndForgetsTheChildren) {
    // Loops without end, so that nothing but the disposal can stop it.
    t->Play(-1);
    RunFrames(3);
    owner->Dispose();
    EXPECT_FALSE(t->Playing());
    RunFrames(3);  // frees the owner; later frames must not reach it
    RunFrames(3);
}

}  // namespace

namespace {

// Keeps the last colour that the transition passed through the virtual setter, for the test to
// read.
struct Tinted : Toolkit::Object {
    Engine::Color tint = Engine::Color::White();
    void SetColorValue(Engine::Color c) override { tint = c; }
};

TEST_F(TransitionTest, ColourItemsTintTheTargetAndSoundItemsPlayOnce) {
    auto* tinted = owner->Add(std::make_unique<Tinted>());
    auto* t2 = owner->AddTransition(std::make_unique<Transition>("flash"));
    TransitionItem colour;
    colour.target = tinted;
    colour.action = TransitionAction::Color;
    colour.tween = true;
    colour.duration = 1;
    colour.from = {1, 1, 1, 1};
    colour.to = {1, 0, 0, 1};
    t2->AddItem(colour);
    TransitionItem sound;
    sound.time = 0.5f;
    sound.action = TransitionAction::Sound;
    sound.text = "ui://common/ding";
    // A sound item has no position or colour to reach; the first number of its end value is the
    // volume.
    sound.to = {0.4f};
    t2->AddItem(sound);
    std::vector<std::string> played;
    Toolkit::Config::soundPlayer = [&](std::string_view url, float volume) {
        // to_string gives "0.400000", and cutting it to three characters makes an exact comparison
        // possible.
        played.push_back(std::string(url) + " " + std::to_string(volume).substr(0, 3));
    };
    t2->Play(2);
    RunFor(0.5);
    EXPECT_NEAR(tinted->tint.g, 0.5f, 0.02f);
    // 2.25 s in total covers both passes of 1 s, with the sound at 0.5 and 1.5 s.
    RunFor(1.75);
    EXPECT_FALSE(t2->Playing());
    EXPECT_EQ(tinted->tint, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(played, (std::vector<std::string>{"ui://common/ding 0.4", "ui://common/ding 0.4"}));
    t2->Play();
    // Stopping at the end applies final values, but a sound is an event and is skipped, so the
    // count stays 2.
    t2->Stop(true, false);
    EXPECT_EQ(played.size(), 2u) << "stopping to the end plays no sound";
}

}  // namespace

namespace {

TEST_F(TransitionTest, AMovedTargetStaysAnimatedAndAFreedOneIsSkipped) {
    auto* elsewhere =
        static_cast<Toolkit::Component*>(root->AddChild(Group("elsewhere", 0, 0, 10, 10)));
    // The box now has another parent, yet the transition still moves it: the item follows the
    // object, not its place under the owner.
    elsewhere->AdoptChild(box);
    t->Play();
    RunFor(0.5);
    EXPECT_NEAR(box->X(), 50, 1.5f);
    // Removing hands the ownership back, so the reset frees the box in the middle of the pass.
    std::unique_ptr<Toolkit::Object> gone = elsewhere->RemoveChild(box);
    gone.reset();
    RunFor(1);  // the transition runs on without its target (ASan would catch a stale one)
    EXPECT_FALSE(t->Playing());
    EXPECT_EQ(hooks, 1);
}

}  // namespace

namespace {

TEST_F(TransitionTest, PlayReverseRunsTheTweensBackToTheirStart) {
    // Time runs backwards over the same items: a moment s on the timeline is reached at 1 - s. The
    // checks come at 0.5, 0.8 and 1.1 s, on both sides of the label and past the end.
    t->PlayReverse([this] { ++completions; });
    EXPECT_FLOAT_EQ(box->X(), 100) << "starts from the end";
    RunFor(0.5);
    EXPECT_NEAR(box->X(), 50, 1.5f);
    EXPECT_EQ(hooks, 0);
    RunFor(0.3);
    EXPECT_EQ(hooks, 1) << "the label at 0.25 s is reached at 0.75 s going back";
    RunFor(0.3);
    EXPECT_FALSE(t->Playing());
    EXPECT_FLOAT_EQ(box->X(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hooks, 1);
}

}  // namespace

namespace {

// A tween whose end label is hooked and moved: the box flies to the value set by the program and
// the hook runs once, when it gets there, in either direction.
TEST_F(TransitionTest, AnEndLabelRunsOnArrivalAtTheValueTheProgramSet) {
    TransitionItem fly;
    fly.time = 0;
    fly.target = box;
    fly.action = TransitionAction::Position;
    fly.tween = true;
    fly.duration = 0.5f;
    fly.from = {0, 0};
    fly.to = {1, 1};
    fly.label = "leave";
    fly.endLabel = "land";
    t->AddItem(fly);
    // A value set through the end label replaces the tween's end, and one set through the start
    // label its beginning. A label that no item has gives false.
    EXPECT_TRUE(t->SetValue("land", 40, 60));
    EXPECT_TRUE(t->SetValue("leave", 10, 20));
    EXPECT_FALSE(t->SetValue("nowhere", 1, 1));
    int landed = 0;
    std::vector<float> landedAt;
    t->SetHook("land", [&] {
        ++landed;
        // Y tells this tween from the one in the setup, which has y 0 at both ends.
        landedAt.push_back(box->Y());
    });
    t->Play();
    EXPECT_FLOAT_EQ(box->Y(), 20);
    // 0.45 s, just short of the arrival at 0.5 s; the next six frames pass it.
    RunFrames(kFramesPerSecond / 2 - 3);
    EXPECT_EQ(landed, 0);
    RunFrames(6);
    EXPECT_EQ(landed, 1);
    RunFrames(kFramesPerSecond);
    EXPECT_FALSE(t->Playing());
    EXPECT_EQ(landed, 1);
    t->PlayReverse();
    RunFrames(2 * kFramesPerSecond);
    EXPECT_EQ(landed, 2);
    // Forward, the box arrives at y 60. Backwards, it arrives at the tween's beginning, so the
    // same hook reads 20.
    EXPECT_EQ(landedAt, (std::vector<float>{60, 20}));
}

}  // namespace

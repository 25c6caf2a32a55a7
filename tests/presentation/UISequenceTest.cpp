/*
 * Checks that a sequence opens its screens one at a time by priority and moves on when the current
 * one is reported closed. No real screen is shown: the fixture listens for the open ids on the
 * screen bus and records what was asked for and when, and Destroyed sends the close event on the
 * app bus in the screen's place. Delays run on the timer manager, which the fixture initialises
 * before any sequence runs.
 */
#include "presentation/screens/UISequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/timer/TimerMgr.h"
#include "engine/time/Time.h"
#include "presentation/ScreenTestSupport.h"

namespace {

using QuorelCore::Payload;
using QuorelCore::UISequence;

// Open ids 701 to 703 on the screen bus, journaled as "open:<id>:<param>" with the time; screens
// are "destroyed" by sending the close event with a screen object of the given name.
class UISequenceTest : public BrixelTest::EngineSingletonFixture {
  protected:
    UISequenceTest() {
        QuorelCore::TimerMgr::Instance()->Init();
        for (uint32_t id : {701u, 702u, 703u}) {
            auto listener =
                QuorelCore::Listener<Payload>::FromFunction([this, id](const Payload& p) {
                    // The pointer form of any_cast gives null instead of throwing, so a screen
                    // added without a parameter is journaled as "open:701:-".
                    const int32_t* param = std::any_cast<int32_t>(&p);
                    opened.push_back("open:" + std::to_string(id) + ":" +
                                     (param != nullptr ? std::to_string(*param) : "-"));
                    // Pushed together with the entry in opened, so the same index in both lists
                    // means the same screen.
                    openTimes.push_back(Engine::Time::ScaledTime());
                });
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(id, listener);
        }
    }

    void Destroyed(const std::string& uiName) {
        auto ui =
            std::make_shared<BrixelTest::JournalUI>(ctrl, uiName, QuorelCore::UIInfo{}, nullptr);
        // The payload is matched by its exact type, so the pointer is cast to BaseUI* before it is
        // wrapped. The screen lives only until this method returns, so a listener must not keep
        // the pointer.
        QuorelCore::AppDispatcher::Instance()->Dispatch(
            QuorelCore::AppMsg::UIEvent_UIClose,
            Payload(static_cast<QuorelCore::BaseUI*>(ui.get())));
    }
    QuorelCore::Action CountFinish() {
        // Counts instead of setting a flag, so a finish reported twice would show.
        return QuorelCore::Action::FromFunction([this] { ++finished; });
    }

    BrixelTest::JournalUICtrl ctrl{"SeqUI", QuorelCore::UIInfo{}};
    std::vector<std::string> opened;
    std::vector<float> openTimes;
    int finished = 0;
};

TEST_F(UISequenceTest, ScreensOpenByPriorityEachAfterTheOneBeforeIsDestroyed) {
    UISequence sequence;
    // Added in the order 1, 5, 3 but opened as 5, 3, 1, so the highest priority goes first.
    sequence.Add("LowUI", 1, 701, Payload(int32_t{1}))
        .Add("HighUI", 5, 702, Payload(int32_t{5}))
        .Add("MidUI", 3, 703, Payload(int32_t{3}));
    sequence.Run(CountFinish());
    EXPECT_TRUE(Log().HasHead("UISequence Run 0"));
    EXPECT_EQ(std::vector<std::string>({"open:702:5"}), opened);

    // Another screen's end, and the next screen's own end before it is shown, move nothing.
    Destroyed("LowUI");
    Destroyed("MidUI");
    EXPECT_EQ(1u, opened.size());
    Destroyed("HighUI");
    EXPECT_EQ(std::vector<std::string>({"open:702:5", "open:703:3"}), opened);
    Destroyed("MidUI");
    EXPECT_EQ(0, finished);
    Destroyed("LowUI");
    EXPECT_EQ(std::vector<std::string>({"open:702:5", "open:703:3", "open:701:1"}), opened);
    EXPECT_EQ(1, finished);
    // The index ends one past the last screen: 3 for a sequence of three.
    EXPECT_EQ(3, sequence.CurUIIndex());
    EXPECT_TRUE(Log().HasHead("UISequence Finished 0"));

    // No longer listening.
    Destroyed("LowUI");
    EXPECT_EQ(1, finished);
    EXPECT_EQ(3, sequence.CurUIIndex());
}

TEST_F(UISequenceTest, DelayedScreenOpensItsDelayAfterTheDestructionBeforeIt) {
    UISequence sequence;
    sequence.Add("FirstUI", 2, 701).Add("LaterUI", 1, 702, {}, 0.5f);
    sequence.Run();
    ASSERT_EQ(1u, opened.size());
    // The wait is longer than the 0.5 s delay, so a delay counted from Run would already be over
    // and LaterUI would open too early.
    RunFor(1.0);
    const float destroyedAt = Engine::Time::ScaledTime();
    Destroyed("FirstUI");
    RunFor(0.4);
    EXPECT_EQ(1u, opened.size());
    RunFor(0.2);
    ASSERT_EQ(2u, opened.size());
    // The tolerance allows for the timer firing on a frame, not at the exact moment.
    EXPECT_NEAR(0.5f, openTimes[1] - destroyedAt, 0.05f);
}

TEST_F(UISequenceTest, StartDelayPostponesTheFirstScreen) {
    UISequence sequence;
    sequence.Add("OnlyUI", 0, 701);
    sequence.Run({}, 1.0f);
    // The runs fall on both sides of the start delay: 0.9 s is too early and 1.1 s in total is
    // past it.
    RunFor(0.9);
    EXPECT_TRUE(opened.empty());
    RunFor(0.2);
    EXPECT_EQ(1u, opened.size());
}

TEST_F(UISequenceTest, EmptySequenceDoesNothingNotEvenItsEnd) {
    UISequence sequence;
    sequence.Run(CountFinish());
    RunFor(1.0);
    // With no screens there is no end to report, so a caller that waits for the callback is not
    // called back.
    EXPECT_EQ(0, finished);
    EXPECT_FALSE(Log().HasHead("UISequence Run 0"));
}

TEST_F(UISequenceTest, CompletingByHandMovesToTheNextScreen) {
    UISequence first;
    UISequence second;
    EXPECT_EQ(first.mId + 1, second.mId);
    second.Add("AUI", 1, 701).Add("BUI", 0, 702);
    second.Run(CountFinish());
    // Stands in for the close event: the next screen opens at once, and completing the last one
    // reports the finish.
    second.CompleteCurTask();
    EXPECT_EQ(2u, opened.size());
    second.CompleteCurTask();
    EXPECT_EQ(1, finished);
    // It ran once: a second Run opens nothing.
    second.Run(CountFinish());
    EXPECT_EQ(2u, opened.size());
    EXPECT_EQ(1, finished);
}

TEST_F(UISequenceTest, ASequenceGoneMidwayHearsNoMoreCloses) {
    {
        // The scope destroys the sequence while AUI is still open, so the close event below must
        // no longer reach it; BUI stays unopened and the finish is not reported.
        UISequence sequence;
        sequence.Add("AUI", 1, 701).Add("BUI", 0, 702);
        sequence.Run(CountFinish());
    }
    Destroyed("AUI");
    EXPECT_EQ(1u, opened.size());
    EXPECT_EQ(0, finished);
}

}  // namespace

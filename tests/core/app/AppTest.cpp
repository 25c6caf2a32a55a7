/*
 * Checks the loading screen and dialog requests that App sends as messages over AppDispatcher.
 * SetUp listens to each message id used here and stores id, payload and arrival time in heard.
 * Undelayed messages are there as soon as the call returns; delayed ones need StepUntil, which
 * moves the clock and runs frames. Delayed progress updates add to App::LoadingProgressDelayTime,
 * which keeps them one step apart.
 */
#include "core/app/App.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/timer/TimerMgr.h"
#include "core/timer/WaitTimeActionClass.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::App;
using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::Payload;
using QuorelCore::ProgressState;

// One message heard on the application bus, with the scaled time of its arrival.
struct Heard {
    uint32_t id;
    Payload payload;
    float time;
};

class AppTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override {
        QuorelCore::TimerMgr::Instance()->Init();
        for (uint32_t id :
             {AppMsg::UI_DisplayLoadingUI, AppMsg::UI_HideLoadingUI, AppMsg::UI_SetLoadingUIInfo,
              AppMsg::UI_SetLoadingUIProgress, AppMsg::UI_LoadingUIProgressComplete,
              AppMsg::UI_DisplayWaitTimeUI, AppMsg::UI_ShowAffirmUI}) {
            // The id is copied into each listener, because the payload alone does not tell which
            // message arrived.
            AppDispatcher::Instance()->AddListener(
                id, AppDispatcher::ListenerType::FromFunction([this, id](const Payload& payload) {
                    heard.push_back({id, payload, Engine::Time::ScaledTime()});
                }));
        }
    }

    // Frames one millisecond apart until `seconds`, so an arrival's time is its due time to
    // within a millisecond.
    void StepUntil(double seconds) {
        // The clock moves before the frame runs, so the last frame sees a time at or just past the
        // requested one.
        while (Clock().Now() < seconds) {
            Clock().Advance(0.001);
            Runtime().RunFrame();
        }
    }

    // Returns copies in arrival order and leaves heard as it is.
    std::vector<Heard> Of(uint32_t id) const {
        std::vector<Heard> found;
        for (const Heard& h : heard) {
            if (h.id == id) {
                found.push_back(h);
            }
        }
        return found;
    }

    std::vector<Heard> heard;
};

// About 0.0222 seconds, the gap between two delayed updates.
constexpr float Step = 1.0f / 45.0f;
// One frame of a millisecond plus half a millisecond to spare.
constexpr float Tolerance = 0.0015f;

TEST_F(AppTest, DelayedStateSendsCaptionAtOnceAndPercentOneStepLater) {
    App::SetLoadingUI(ProgressState::ConfigInit, true);
    EXPECT_EQ(ProgressState::ConfigInit, App::GetCurrProgressState());
    EXPECT_EQ(70, App::GetCurrProgressStateValue());
    // Only the caption has been sent so far; the percent waits for its delay even though the state
    // is already set.
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ(AppMsg::UI_SetLoadingUIInfo, heard[0].id);
    EXPECT_EQ("ConfigInit", std::any_cast<std::string>(heard[0].payload));

    StepUntil(0.1);
    std::vector<Heard> progress = Of(AppMsg::UI_SetLoadingUIProgress);
    ASSERT_EQ(1u, progress.size());
    EXPECT_EQ(70, std::any_cast<int32_t>(progress[0].payload));
    EXPECT_NEAR(Step, progress[0].time, Tolerance);
}

TEST_F(AppTest, DelayedUpdatesArriveOneStepApartAndTheCompletionLast) {
    for (int32_t percent : {20, 25, 30}) {
        App::SetLoadingUIProgress(percent, true);
    }
    App::SetLoadingUIProgressComplete(true);
    EXPECT_TRUE(heard.empty());
    // The three updates take one step each, and the completion adds two more and half a second:
    // 0.5 + 5/45, about 0.611 seconds.
    EXPECT_NEAR(0.5f + 5 * Step, App::LoadingProgressDelayTime, 1e-5f);

    StepUntil(1.0);
    std::vector<Heard> progress = Of(AppMsg::UI_SetLoadingUIProgress);
    ASSERT_EQ(3u, progress.size());
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(std::vector<int32_t>({20, 25, 30})[i],
                  std::any_cast<int32_t>(progress[i].payload));
        // The updates are due after 1, 2 and 3 steps, at about 0.022, 0.044 and 0.067 seconds.
        EXPECT_NEAR(Step * static_cast<float>(i + 1), progress[i].time, Tolerance);
    }
    std::vector<Heard> complete = Of(AppMsg::UI_LoadingUIProgressComplete);
    ASSERT_EQ(1u, complete.size());
    EXPECT_EQ(100, std::any_cast<int32_t>(complete[0].payload));
    EXPECT_NEAR(0.5f + 5 * Step, complete[0].time, Tolerance);
    // The completion sets the sum back to zero, so later updates start from a fresh delay.
    EXPECT_EQ(0.0f, App::LoadingProgressDelayTime);
}

TEST_F(AppTest, UndelayedUpdatesGoOutAtOnceAndLeaveTheRunningDelay) {
    App::SetLoadingUIProgress(40, true);
    App::SetLoadingUIProgress(50, false);
    App::SetLoadingUIProgressComplete(false);
    // The delayed 40 is still waiting, so the 50 overtakes it.
    ASSERT_EQ(2u, heard.size());
    EXPECT_EQ(50, std::any_cast<int32_t>(heard[0].payload));
    EXPECT_EQ(AppMsg::UI_LoadingUIProgressComplete, heard[1].id);
    // Only the delayed call has added a step; the undelayed completion does not reset the sum.
    EXPECT_NEAR(Step, App::LoadingProgressDelayTime, 1e-6f);
}

TEST_F(AppTest, DelayedHideWaitsHalfASecond) {
    App::HideLoadingUI(true);
    EXPECT_TRUE(heard.empty());
    StepUntil(0.6);
    std::vector<Heard> hidden = Of(AppMsg::UI_HideLoadingUI);
    ASSERT_EQ(1u, hidden.size());
    EXPECT_NEAR(0.5f, hidden[0].time, Tolerance);

    App::HideLoadingUI(false);
    // The undelayed hide is heard without a further frame, as the second one.
    EXPECT_EQ(2u, Of(AppMsg::UI_HideLoadingUI).size());
}

TEST_F(AppTest, WaitAndAffirmRequestsCarryTheirArguments) {
    int affirmed = 0;
    App::DisplayWaitTimeUI(2.5f, QuorelCore::Action::FromFunction([&affirmed] { ++affirmed; }));
    App::ShowAffirmUI("Quit?", "Yes", "No",
                      QuorelCore::Action::FromFunction([&affirmed] { affirmed += 10; }), nullptr);
    ASSERT_EQ(2u, heard.size());
    // Casting to a const reference reads the payload in place and throws if it holds another type.
    const auto& wait = std::any_cast<const QuorelCore::WaitTimeActionClass&>(heard[0].payload);
    EXPECT_EQ(2.5f, wait.waitTime);
    wait.action();
    const auto& affirm = std::any_cast<const QuorelCore::AffirmUIData&>(heard[1].payload);
    EXPECT_EQ("Quit?", affirm.contentInfo);
    EXPECT_EQ("Yes", affirm.affirmInfo);
    EXPECT_EQ("No", affirm.cancelInfo);
    affirm.affirmFunc();
    // The null cancel action arrives as an empty one, so a receiver has to test it before calling.
    EXPECT_FALSE(affirm.cancelFunc);
    // 1 from the wait action and 10 from the affirm action: App ran neither itself, or the sum
    // would be higher.
    EXPECT_EQ(11, affirmed);
}

TEST_F(AppTest, HooksRunOnlyWhenSet) {
    std::vector<std::string> ran;
    // No hook is set yet, so this call must pass without running anything.
    App::AppFacadeInit();
    QuorelCore::AppFacade_Frame::InitFunc = [&ran] { ran.push_back("init"); };
    QuorelCore::AppFacade_Frame::GameStartFunc = [&ran] { ran.push_back("game"); };
    App::AppFacadeInit();
    // The start-up hook is left unset, so this call adds nothing to the list.
    App::AppFacadeStartUp();
    App::AppFacadeGameStart();
    EXPECT_EQ(std::vector<std::string>({"init", "game"}), ran);
}

}  // namespace

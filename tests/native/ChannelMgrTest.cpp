/*
 * Checks how ChannelMgr turns timed and plain statistics events and video requests into bridge
 * calls. RecordingChannel writes what reaches the bridge into sent as text, so an empty sent means
 * that the manager held the call back. Time comes from a fixed DeviceClock that moves only through
 * AdvanceWallClock, which makes the elapsed milliseconds exact. SetUp fixes the clock and installs
 * the channel, and TearDown undoes both.
 */
#include "native/ChannelMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "engine/time/DeviceClock.h"
#include "native/Channel.h"
#include "support/RecordingChannel.h"

namespace {

using ProjectApp::ChannelMgr;

class ChannelMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override {
        Engine::DeviceClock::SetFixed(1'700'000'000'000'000);
        // The channel writes into the fixture's sent, so TearDown disposes of it while that vector
        // still exists.
        QuorelCore::Channel::Init(std::make_unique<BrixelTest::RecordingChannel>(sent));
    }
    void TearDown() override {
        QuorelCore::Channel::Dispose();
        Engine::DeviceClock::UseReal();
    }

    static void AdvanceWallClock(double seconds) {
        // The clock counts microseconds: 1.5 seconds become 1500000 here and are reported as 1500
        // milliseconds.
        Engine::DeviceClock::Advance(static_cast<int64_t>(seconds * 1'000'000));
    }

    ChannelMgr& Mgr() { return *ChannelMgr::Instance(); }
    std::vector<std::string> sent;
};

TEST_F(ChannelMgrTest, TimedEventSendsTheElapsedMillisecondsWithinItsCeiling) {
    Mgr().StartStatisticTimeEvent("loading_time");
    AdvanceWallClock(1.5);
    Mgr().EndStatisticTimeEvent("loading_time", 120000, true);
    EXPECT_EQ(std::vector<std::string>({"loading_time=1500 log"}), sent);
    EXPECT_FALSE(Mgr().HasStatisticTimeEvent("loading_time"));

    // The first end used up the start, so a repeated end finds no running clock and sends nothing.
    Mgr().EndStatisticTimeEvent("loading_time", 120000, true);
    EXPECT_EQ(1u, sent.size());
}

TEST_F(ChannelMgrTest, TimedEventOutsideZeroToCeilingIsDroppedSilently) {
    Mgr().StartStatisticTimeEvent("too_long");
    Mgr().StartStatisticTimeEvent("instant");
    // 121 seconds are 121000 ms, above the ceiling of 120000. The event is dropped, but its clock
    // is removed all the same.
    AdvanceWallClock(121);
    Mgr().EndStatisticTimeEvent("too_long", 120000, true);
    Mgr().EndStatisticTimeEvent("never_started", 120000, true);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Mgr().HasStatisticTimeEvent("too_long"));
    // Restarting just before the end makes the elapsed time 0 ms, and zero is dropped too.
    Mgr().StartStatisticTimeEvent("instant");
    Mgr().EndStatisticTimeEvent("instant", 120000, false);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ChannelMgrTest, RestartedClockMeasuresFromTheSecondStart) {
    Mgr().StartStatisticTimeEvent("login_succeed");
    AdvanceWallClock(2);
    // The second start replaces the first, so the result is 250 ms and not 2250.
    Mgr().StartStatisticTimeEvent("login_succeed");
    AdvanceWallClock(0.25);
    Mgr().EndStatisticTimeEvent("login_succeed", 4294967295.0, false);
    EXPECT_EQ(std::vector<std::string>({"login_succeed=250"}), sent);
}

TEST_F(ChannelMgrTest, PlainEventsReachTheBridgeAndNothingWithoutOne) {
    Mgr().SendStatisticEvent("init_loading_page");
    QuorelCore::Channel::Dispose();
    Mgr().SendStatisticEvent("init_main_page");
    EXPECT_EQ(std::vector<std::string>({"init_loading_page"}), sent);
}

TEST_F(ChannelMgrTest, WhenTheDesktopBridgeHasNoVideoARewardedVideoIsRefusedAtOnceWithTheTip) {
    // This flag is static and outlives the test, so it is set back to true at the end.
    QuorelCore::AppConst::ChannelTest_isPreLoadVideoAdSuccess = false;
    std::vector<std::string> tips;
    auto listener = QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
        [&tips](const QuorelCore::Payload& payload) {
            // The pointer form of any_cast yields null for another payload type instead of
            // throwing, so a wrong payload shows up as "?".
            const auto* text = std::any_cast<std::string>(&payload);
            tips.push_back(text != nullptr ? *text : "?");
        });
    QuorelCore::AppDispatcher::Instance()->AddListener(QuorelCore::AppMsg::UI_ShowPlatformTipsUI,
                                                       listener);
    std::vector<bool> answers;
    Mgr().ShowMMVideoAd([&answers](bool isEarned) { answers.push_back(isEarned); },
                        std::string("LUCKY_SPIN"));
    // No frame has run: both the refusal and the tip must arrive inside the ShowMMVideoAd call.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(tips, std::vector<std::string>{"Watch video loading, Please try again."});
    EXPECT_TRUE(sent.empty());
    // The listener holds a reference to the local tips, so it has to be removed before the test
    // returns.
    QuorelCore::AppDispatcher::Instance()->RemoveListener(QuorelCore::AppMsg::UI_ShowPlatformTipsUI,
                                                          listener);
    QuorelCore::AppConst::ChannelTest_isPreLoadVideoAdSuccess = true;
}

}  // namespace

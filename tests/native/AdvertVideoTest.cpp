/*
 * Follows rewarded videos from the request to the answer of the simulated host, and checks the
 * caller's callback, the counters, the statistics events and the preload poll. A request for a
 * ready video counts it and calls the host. A later reward, close or load failure answers the one
 * pending callback and empties its slot. Script decides how the host behaves and must be set
 * before the request it is meant for. Answers need frames to arrive, so each test runs some before
 * it looks.
 */
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "native/AdsConst.h"
#include "native/AdvertFixture.h"

namespace {

using BrixelTest::AdvertFixture;
using Host::AndroidHost;
using Host::HostScript;
using ProjectApp::PreferencesField;
using Show = HostScript::VideoShow;

class AdvertVideoTest : public AdvertFixture {
  protected:
    // The statistics events sent to the host, in order: "name" or "name=param".
    static std::vector<std::string> Events() {
        // Reads the two statistics methods and passes over other host calls. An onEvent call must
        // carry at least one argument and an onEventParam call two, because they are read by
        // index; one that is not text shows as "?".
        std::vector<std::string> events;
        for (const Host::HostCall& call : AndroidHost::Calls()) {
            auto text = [&call](std::size_t i) {
                const auto* t = std::get_if<std::string>(&call.args[i]);
                return t != nullptr ? *t : std::string("?");
            };
            if (call.method == "vanto_onEvent") {
                events.push_back(text(0));
            } else if (call.method == "vanto_onEventParam") {
                events.push_back(text(0) + "=" + text(1));
            }
        }
        return events;
    }

    void AddOrder(int32_t state) {
        ProjectApp::Data::PaypalRedeemData order;
        order.finishTask = state;
        PrefsMgr().Get(PreferencesField::paypalRedeemDataList)->push_back(order);
    }
};

// A single watched video moves many counters at different moments. The active-day count rises when
// the video starts and the reward does not raise it again, so it is 1 both before and after the
// frames.
TEST_F(AdvertVideoTest, WatchedVideoAnswersTrueOnceAndMovesEveryCounter) {
    PrefsMgr().Set(PreferencesField::isGetPaypal, true);
    AddOrder(0);  // processing
    AddOrder(1);  // pending
    AddOrder(2);  // sending: not counted
    // Together with isGetPaypal above, this lets the video variety count move. The new-player test
    // sets neither and finds 0.
    ProjectApp::Data::AppCommonVOStatic::bigGift1TimeOrGift2Time = 1;
    int flightRefreshes = 0;
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        ProjectApp::UICtrlMsg::FilghtRefreshTime,
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [&flightRefreshes](const QuorelCore::Payload&) { ++flightRefreshes; }));

    std::vector<bool> answers;
    Ads().ShowMMVideoAd(Recorder(answers), std::string("LUCKY_SPIN"));
    // Counted when the video starts, before any answer.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(1, PrefsMgr().activeDayCount());
    RunFrames(2);

    EXPECT_EQ(std::vector<bool>{true}, answers);
    EXPECT_EQ(std::vector<std::string>{"INDEX_REWARD"}, ArgsOf("showVideoAd"));
    EXPECT_EQ((std::vector<std::string>{"video_ad_play=LUCKY_SPIN", "video_ad_complete"}),
              Events());
    // Exactly 90, even after the frames, because this fixture has no IntersitalCD component to
    // tick the cool-down.
    EXPECT_FLOAT_EQ(90.0f, ProjectApp::IntersitalCD::canShowInterstitial);
    EXPECT_EQ(1, PrefsMgr().videoVariety());
    const auto& orders = *PrefsMgr().Get(PreferencesField::paypalRedeemDataList);
    // A video adds to the count that matches the order's state: the order in state 0 gains a
    // processing video, the one in state 1 a pending video, and the one in state 2 neither.
    EXPECT_EQ(1, orders[0].processing_videoCount);
    EXPECT_EQ(0, orders[0].pending_videoCount);
    EXPECT_EQ(1, orders[1].pending_videoCount);
    EXPECT_EQ(0, orders[2].processing_videoCount + orders[2].pending_videoCount);
    EXPECT_EQ(1, PrefsMgr().propUseCount());
    EXPECT_EQ(1, PrefsMgr().propUseCountInDaily());
    EXPECT_EQ(1, PrefsMgr().activeDayCount());
    EXPECT_EQ(1, flightRefreshes);
    EXPECT_EQ("INDEX_REWARD", ProjectApp::AdsConst::Video_AdId);
}

// No tag is passed here, so the play event is sent without a parameter. A tagged request sends it
// with one, as in video_ad_play=LUCKY_SPIN.
TEST_F(AdvertVideoTest, ANewPlayersEventsCarryTheirPrefixAndTheTimedPayoutGatesTheVarietyCount) {
    loginModel->isNewUser = true;
    EXPECT_EQ(std::vector<bool>{true}, WatchVideo());
    EXPECT_EQ((std::vector<std::string>{"new_user_video_ad_play", "new_user_video_ad_complete"}),
              Events());
    EXPECT_EQ(0, PrefsMgr().videoVariety());
}

TEST_F(AdvertVideoTest, NotReadyIsRefusedAtOnceWithOnePreloadAndTheTipAndNothingCounted) {
    Script().videoReady = false;
    // The preload that follows the refusal does not make a video ready either, so the request
    // cannot turn into a show later.
    Script().videoLoads = false;
    std::vector<std::string> tips;
    QuorelCore::AppDispatcher::Instance()->AddListener(
        QuorelCore::AppMsg::UI_ShowPlatformTipsUI,
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [&tips](const QuorelCore::Payload& p) {
                tips.push_back(std::any_cast<std::string>(p));
            }));
    std::vector<bool> answers;
    Ads().ShowMMVideoAd(Recorder(answers), std::nullopt);
    // The refusal is given within the call, before a frame has run. The same check after two
    // frames shows that no second answer follows.
    EXPECT_EQ(std::vector<bool>{false}, answers);
    RunFrames(2);
    EXPECT_EQ(std::vector<bool>{false}, answers);
    EXPECT_EQ(std::vector<std::string>{"INDEX_REWARD"}, ArgsOf("preLoadVideoAd"));
    EXPECT_EQ(std::vector<std::string>{"Watch video loading, Please try again."}, tips);
    // The tip reaches the player as the host's toast.
    EXPECT_EQ(std::vector<std::string>{"Watch video loading, Please try again."}, ArgsOf("toast"));
    EXPECT_EQ(0u, CountOf("showVideoAd"));
    EXPECT_EQ(0, PrefsMgr().activeDayCount());
    EXPECT_EQ(0, PrefsMgr().propUseCount());
    // A refused video must not start the cool-down, which would hold interstitials back although
    // the player saw nothing.
    EXPECT_FLOAT_EQ(0.0f, ProjectApp::IntersitalCD::canShowInterstitial);
    EXPECT_TRUE(Events().empty());
}

// One way the host can end a shown video, with the complete list of answers the caller should get.
// An empty list means that the callback is not called at all.
struct ShownCase {
    // Used as the test name's suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    Show show;
    std::vector<bool> answers;
};

void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << c.name;
}

class AdvertVideoAnswerTest : public AdvertVideoTest,
                              public ::testing::WithParamInterface<ShownCase> {};

// Whatever the host answers, and however often, the caller hears at most once; the first of a
// reward or a close (or a load failure) decides.
TEST_P(AdvertVideoAnswerTest, ShownVideoEndsInAtMostOneAnswer) {
    // For example, with RewardedAfterClose the close arrives first and answers false, so the
    // reward behind it finds the slot empty and changes nothing.
    Script().videoShow = GetParam().show;
    EXPECT_EQ(GetParam().answers, WatchVideo());
    RunFrames(3);
    EXPECT_EQ(1u, CountOf("showVideoAd"));
    // A shown video is counted whatever its end.
    EXPECT_EQ(1, PrefsMgr().activeDayCount());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AdvertVideoAnswerTest,
    ::testing::Values(ShownCase{"Rewarded", Show::Rewarded, {true}},
                      ShownCase{"ClosedEarly", Show::ClosedEarly, {false}},
                      ShownCase{"FailsToLoad", Show::FailsToLoad, {false}},
                      ShownCase{"NoAnswer", Show::NoAnswer, {}},
                      ShownCase{"RewardedTwice", Show::RewardedTwice, {true}},
                      ShownCase{"ClosedTwice", Show::ClosedTwice, {false}},
                      ShownCase{"RewardedAfterClose", Show::RewardedAfterClose, {false}}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// The reward still sends its completion event when no caller is waiting, because the event does
// not depend on the pending callback. The close and the load failure send none.
TEST_F(AdvertVideoTest, AnswersWithNothingPendingCallNobody) {
    for (const char* answer : {"onVideoAdRewarded", "onVideoAdClosed", "onVideoAdFaiToLoaded"}) {
        AndroidHost::SendCallback(answer, std::string("admob"));
    }
    RunFrames(2);
    EXPECT_EQ(std::vector<std::string>{"video_ad_complete"}, Events());
    // The slot is still empty: the next video hears only its own answer.
    EXPECT_EQ(std::vector<bool>{true}, WatchVideo());
}

// There is one slot for a pending callback. The second request takes it over without telling the
// first caller, so the close that follows reaches the second alone.
TEST_F(AdvertVideoTest, AnUnansweredVideoIsReplacedByTheNextWithoutACall) {
    Script().videoShow = Show::NoAnswer;
    std::vector<bool> first;
    Ads().ShowMMVideoAd(Recorder(first), std::nullopt);
    RunFrames(2);
    Script().videoShow = Show::ClosedEarly;
    std::vector<bool> second;
    Ads().ShowMMVideoAd(Recorder(second), std::nullopt);
    RunFrames(2);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(std::vector<bool>{false}, second);
}

// The slot is emptied before the caller hears, so a caller that asks again at once (a refused
// player trying another video) is answered by the new video's own answers.
TEST_F(AdvertVideoTest, ACallbackThatAsksForTheNextVideoKeepsBothAnswersApart) {
    Script().videoShow = Show::ClosedEarly;
    std::vector<bool> first;
    std::vector<bool> second;
    Ads().ShowMMVideoAd(
        [this, &first, &second](bool earned) {
            first.push_back(earned);
            Script().videoShow = Show::Rewarded;
            Ads().ShowMMVideoAd(Recorder(second), std::nullopt);
        },
        std::nullopt);
    RunFrames(4);
    EXPECT_EQ(std::vector<bool>{false}, first);
    EXPECT_EQ(std::vector<bool>{true}, second);
    EXPECT_EQ(2u, CountOf("showVideoAd"));
}

// ShowVideoAd names no placement and uses the current default. The first call therefore uses
// RewardVideo_fs_mediation. WatchVideo then goes through the reward-screen entry, which leaves
// INDEX_REWARD as the default for the third call.
TEST_F(AdvertVideoTest, TheDefaultPlacementIsTheMediationOneUntilTheFirstRewardScreenVideo) {
    std::vector<bool> answers;
    Ads().ShowVideoAd(Recorder(answers));
    RunFrames(2);
    WatchVideo();
    Ads().ShowVideoAd(Recorder(answers));
    RunFrames(2);
    EXPECT_EQ(
        (std::vector<std::string>{"RewardVideo_fs_mediation", "INDEX_REWARD", "INDEX_REWARD"}),
        ArgsOf("showVideoAd"));
    EXPECT_EQ((std::vector<bool>{true, true}), answers);
}

// Videos 1 to 9 leave both day totals at 0, and the tenth raises them to 1 and sets isCurDayAdd.
// The eleventh finds the day already added, so the totals stay at 1 while the video count goes on
// to 11.
TEST_F(AdvertVideoTest, TheTenthVideoOfADayMakesItActiveAndTheEleventhAddsNothing) {
    for (int video = 1; video <= 11; ++video) {
        WatchVideo();
        const bool active = video >= 10;
        EXPECT_EQ(active ? 1 : 0, PrefsMgr().activeDay()) << "video " << video;
        EXPECT_EQ(active ? 1 : 0, PrefsMgr().activeCoinDay()) << "video " << video;
        EXPECT_EQ(active, PrefsMgr().isCurDayAdd()) << "video " << video;
    }
    EXPECT_EQ(11, PrefsMgr().activeDayCount());
}

// Counted from the video, the poll ticks at about 5, 10 and 15 seconds. The tick at 5 makes the
// third preload and finds nothing loaded, the one at 10 makes the fourth, and the one at 15 sees a
// ready video and stops.
TEST_F(AdvertVideoTest, AfterAVideoThePollPreloadsEveryFiveSecondsUntilOneIsReadyThenStops) {
    Script().videoLoads = false;
    WatchVideo();
    // The refreshes after the reward and after the close found nothing loaded: one preload each.
    EXPECT_EQ(2u, CountOf("preLoadVideoAd"));
    RunFor(4.9);
    EXPECT_EQ(2u, CountOf("preLoadVideoAd"));
    RunFor(0.2);
    EXPECT_EQ(3u, CountOf("preLoadVideoAd"));
    Script().videoLoads = true;
    RunFor(5);
    // This preload loads the video; the next tick finds it ready and switches the poll off.
    EXPECT_EQ(4u, CountOf("preLoadVideoAd"));
    // Loading during a tick does not end the poll; the flag changes when the following tick asks
    // for readiness again.
    EXPECT_FALSE(Ads().isVideoAdFinish);
    RunFor(5);
    EXPECT_TRUE(Ads().isVideoAdFinish);
    // Thirty seconds would hold six more ticks, so an unchanged count shows that the poll is off.
    RunFor(30);
    EXPECT_EQ(4u, CountOf("preLoadVideoAd"));
}

// The first video starts the poll, and the second then occupies the pending slot without an
// answer. Twenty seconds span about four ticks, and none of them may preload while that slot is
// taken.
TEST_F(AdvertVideoTest, ThePollWaitsWhileAVideoIsPending) {
    Script().videoLoads = false;
    WatchVideo();
    Script().videoShow = Show::NoAnswer;
    // Set by hand because loading is switched off, and a request with no ready video would be
    // refused rather than left pending.
    Script().videoReady = true;
    std::vector<bool> answers;
    Ads().ShowMMVideoAd(Recorder(answers), std::nullopt);
    const std::size_t before = CountOf("preLoadVideoAd");
    RunFor(20);
    EXPECT_EQ(before, CountOf("preLoadVideoAd"));
    EXPECT_TRUE(answers.empty());
}

}  // namespace

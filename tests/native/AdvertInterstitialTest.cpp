/*
 * Drives interstitial requests from the game-back entry through the gates, the countdown screen
 * and the simulated host, and checks what the caller hears. A passed request opens the countdown;
 * when that ends the host is asked for the advert, and the host's close callback answers true. A
 * refused request answers false within the call and asks for a preload. The tests share static
 * state with the facade: the cool-down in IntersitalCD, the request counter countCur and the
 * tuning values in AppCommonVOStatic. Time moves just through RunFor and RunFrames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/UIMgrRegister.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/app/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"
#include "native/AdvertFixture.h"
#include "native/InterstitialData.h"
#include "native/common/CommonGlobal.h"
#include "native/services/InterstitialUI.h"
#include "native/services/InterstitialUICtrl.h"
#include "native/services/binders/D115_interstitialAnim/com_InterstitialAnim.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/TextField.h"

namespace {

using Host::AndroidHost;
using ProjectApp::ChannelMgr;
using ProjectApp::IntersitalCD;
using ProjectApp::PreferencesField;
using Common = ProjectApp::Data::AppCommonVOStatic;

// The facade with the countdown screen over the game's own package and the cool-down ticking, as
// the start-up makes them.
class AdvertInterstitialTest : public BrixelTest::AdvertFixture {
  public:
    // Open to the gate cases' arrangements.
    using AdvertFixture::Ads;
    using AdvertFixture::PrefsMgr;

    // The resource root and the binders are set before the screen manager starts, and the
    // countdown controller is initialised before a test can dispatch an open message to it. The
    // IntersitalCD component makes the cool-down tick. The fixed seed makes random draws repeat
    // between runs. Host calls from the start-up frame are cleared so that tests count their own.
    AdvertInterstitialTest() {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        ProjectApp::UIMgrRegister::AutoRegisterBinder();
        QuorelCore::UIMgr* screens = QuorelCore::UIMgr::Instance();
        screens->RegisterCommonPackages({"A000_common", "A001_commonModule"});
        screens->Init();
        QuorelCore::CameraMgr::Instance()->SetWorldRaycasterEnabled(true);
        countdown.ctrlName = "InterstitialUICtrl";
        countdown.Init();
        Engine::SceneObject::Create("IntersitalCD")->AddComponent<IntersitalCD>();
        Engine::Random::InitState(7);
        RunFrames(1);
        AndroidHost::ClearCalls();
    }
    // The countdown controller goes before the base class disposes of the facade. The time scale
    // is engine-wide, so it is put back to 1 for the tests that follow the one that stops time.
    ~AdvertInterstitialTest() override {
        countdown.Dispose();
        Engine::Time::SetTimeScale(1);
    }

    static bool PreRollOpen() { return QuorelCore::UIMgr::Instance()->IsExistUI("InterstitialUI"); }
    // Gives "<closed>" when the screen, its view or its text field is missing, so a test can
    // compare the text without checking each pointer first.
    std::string CountText() const {
        ProjectApp::InterstitialUI* screen = countdown.ui();
        return screen != nullptr && screen->ui != nullptr && screen->ui->timeText != nullptr
                   ? screen->ui->timeText->Text()
                   : std::string("<closed>");
    }
    // Asks for the game-back interstitial and records each answer.
    void AskGameBack(std::vector<bool>& answers) {
        Ads().ShowMMGameBackInterstitialAd(Recorder(answers));
    }
    // Being a VIP is expressed as a purchased item with the id "vip" in the info data.
    // CommonGlobal is pointed at the fixture's own model, which is a member so that it lasts
    // through the whole test.
    void SetVip() {
        vipInfo.infoData = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
        auto basic = std::make_shared<ProjectApp::Protocol::Basic>();
        QuorelCore::Data::IAPItem item;
        item.id = "vip";
        basic->IAP_items = std::make_shared<std::vector<QuorelCore::Data::IAPItem>>(1, item);
        vipInfo.infoData->basic = basic;
        ProjectApp::CommonGlobal::Instance()->infoModel = &vipInfo;
    }

    ProjectApp::InterstitialUICtrl countdown;
    ProjectApp::InfoModel vipInfo;
};

// The countdown takes about two seconds: after 1.9 seconds the host has not been asked, and after
// 2.1 it has. The caller's answer waits for the close, which arrives in the frames after the show.
TEST_F(AdvertInterstitialTest, APassedRequestCountsDownThenShowsTheAdvertAndHearsItsClose) {
    std::vector<bool> answers;
    AskGameBack(answers);
    EXPECT_TRUE(PreRollOpen());
    EXPECT_EQ("3", CountText());
    EXPECT_TRUE(answers.empty());
    // The constructor switched the world raycast on, so this shows that the open countdown
    // switched it off.
    EXPECT_FALSE(QuorelCore::CameraMgr::Instance()->IsEnabledWorldRaycast());
    RunFor(1.9);
    EXPECT_EQ(0u, CountOf("showInterstitialAd"));
    RunFor(0.2);
    EXPECT_EQ(std::vector<std::string>{"interstitial_game_back"}, ArgsOf("showInterstitialAd"));
    EXPECT_FALSE(PreRollOpen());
    // Restarted at the show, a few frames ago.
    EXPECT_NEAR(90.0f, IntersitalCD::canShowInterstitial, 0.2f);
    EXPECT_EQ(1, PrefsMgr().maxCountInterstitial());
    RunFrames(2);
    EXPECT_EQ(std::vector<bool>{true}, answers);
    // The request raised the counter to 1, and the close set it back to 0.
    EXPECT_EQ(0, ChannelMgr::countCur);
    // Preloaded again before the caller heard.
    EXPECT_EQ(std::vector<std::string>{"interstitial_game_back"}, ArgsOf("preLoadInterstitialAd"));
    EXPECT_EQ(std::vector<std::string>{"interstitial_ad_show"}, ArgsOf("onEvent"));
}

TEST_F(AdvertInterstitialTest, TheCountShowsWholeSecondsFromThreeToZero) {
    std::vector<bool> answers;
    AskGameBack(answers);
    std::vector<std::string> shown{CountText()};
    // The limit of 200 frames turns a screen that stays open into a failed comparison rather than
    // an endless loop. The screen is checked again after the frame because that frame may have
    // closed it.
    for (int frame = 0; frame < 200 && countdown.ui() != nullptr; ++frame) {
        RunFrames(1);
        if (countdown.ui() != nullptr && CountText() != shown.back()) {
            shown.push_back(CountText());
        }
    }
    EXPECT_EQ((std::vector<std::string>{"3", "2", "1", "0"}), shown);
    EXPECT_EQ(1u, CountOf("showInterstitialAd"));
}

// One reason for refusing a request. The arrangement runs on a ready fixture whose request would
// otherwise pass, so the named condition alone causes the refusal.
struct GateCase {
    // Also becomes the suffix of the test name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    void (*arrange)(AdvertInterstitialTest&);
    // Gates before the readiness probe stop before the host is asked.
    bool readinessAsked;
    // Advert shows later on: only the pre-roll that was already open.
    std::size_t showsLater = 0;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const GateCase& c, std::ostream* out) {
    *out << c.name;
}

class AdvertGateTest : public AdvertInterstitialTest,
                       public ::testing::WithParamInterface<GateCase> {};

// Whichever gate refuses, the outcome for the caller is the same: one false before the call
// returns, the request counter up by one and one preload. The gates differ in whether the host was
// asked for readiness.
TEST_P(AdvertGateTest, ARefusedRequestAnswersFalseAtOnceAndPreloadsFirst) {
    GetParam().arrange(*this);
    // Read after the arrangement, so that the comparison measures this request alone.
    const int32_t before = ChannelMgr::countCur;
    std::vector<bool> answers;
    AskGameBack(answers);
    EXPECT_EQ(std::vector<bool>{false}, answers);
    EXPECT_EQ(before + 1, ChannelMgr::countCur);
    EXPECT_EQ(std::vector<std::string>{"interstitial_game_back"}, ArgsOf("preLoadInterstitialAd"));
    EXPECT_EQ(GetParam().readinessAsked ? 1u : 0u, CountOf("isPreLoadIntersititialAd"));
    // Three seconds outlast the countdown of about two, so a screen opened in spite of the refusal
    // would have shown its advert by now. In the PreRollOpen case the earlier request's advert
    // shows here.
    RunFor(3);
    EXPECT_EQ(GetParam().showsLater, CountOf("showInterstitialAd"));
    EXPECT_EQ(std::vector<bool>{false}, answers);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, AdvertGateTest,
    ::testing::Values(
        GateCase{"DailyMaximumReached",
                 [](AdvertInterstitialTest& t) {
                     // 1000 is refused while 999 still passes, as the boundary test below checks.
                     t.PrefsMgr().Set(PreferencesField::maxCountInterstitial, 1000);
                 },
                 false},
        GateCase{"CoolingDown",
                 [](AdvertInterstitialTest&) { IntersitalCD::canShowInterstitial = 1; }, false},
        GateCase{"ChanceZero", [](AdvertInterstitialTest&) { Common::PercentShowInterstitial = 0; },
                 false},
        GateCase{"NotLoaded",
                 [](AdvertInterstitialTest&) { AndroidHost::Script().interstitialReady = false; },
                 true},
        GateCase{"TooFewRequests",
                 [](AdvertInterstitialTest&) { Common::CounterShowInterstitial = 2; }, true},
        GateCase{"Vip", [](AdvertInterstitialTest& t) { t.SetVip(); }, true},
        GateCase{"PreRollOpen",
                 [](AdvertInterstitialTest& t) {
                     // This request passes and opens the countdown. It has no callback, so the
                     // recorded answers belong to the second request alone.
                     t.Ads().ShowInterstitialAd("interstitial_game_back", nullptr);
                     ASSERT_TRUE(t.PreRollOpen());
                     // Removes the first request's calls, because the test counts the preloads and
                     // readiness questions of the refused one.
                     AndroidHost::ClearCalls();
                 },
                 true, 1}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// A stored count of 999 is the last that passes. Empty answers mean that the request was neither
// refused nor finished yet.
TEST_F(AdvertInterstitialTest, TheDailyMaximumIsComparedByLessOrEqual) {
    PrefsMgr().Set(PreferencesField::maxCountInterstitial, 999);
    std::vector<bool> answers;
    AskGameBack(answers);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(PreRollOpen());
}

// With the threshold at 2, the first request brings the counter to 1 and is refused. The second
// brings it to 2 and passes, and its close sets the counter back to 0, so the count starts again.
TEST_F(AdvertInterstitialTest, TheRequestCounterPassesOnTheSecondRequestAndRestartsAtTheClose) {
    Common::CounterShowInterstitial = 2;
    std::vector<bool> answers;
    AskGameBack(answers);
    EXPECT_EQ(std::vector<bool>{false}, answers);
    AskGameBack(answers);
    EXPECT_TRUE(PreRollOpen());
    RunFor(2.5);
    EXPECT_EQ((std::vector<bool>{false, true}), answers);
    EXPECT_EQ(0, ChannelMgr::countCur);
}

// The cool-down starts at 90 when the video is shown. After 89.8 seconds the request is still
// refused, and 0.3 seconds later it passes. The two refusals in between must not restart the
// cool-down, or the last request would fail too.
TEST_F(AdvertInterstitialTest, ARewardedVideoHoldsInterstitialsBackForNinetySeconds) {
    WatchVideo();
    std::vector<bool> answers;
    AskGameBack(answers);
    RunFor(89.8);
    AskGameBack(answers);
    EXPECT_EQ((std::vector<bool>{false, false}), answers);
    EXPECT_FALSE(PreRollOpen());
    RunFor(0.3);
    AskGameBack(answers);
    EXPECT_TRUE(PreRollOpen());
}

// The cool-down counts scaled time. With a scale of 0, 200 seconds of frames take nothing off it,
// though they are more than twice its length.
TEST_F(AdvertInterstitialTest, TheCoolDownStandsStillWhileTimeIsStopped) {
    WatchVideo();
    const float left = IntersitalCD::canShowInterstitial;
    // Makes sure a cool-down is really running before time stops; otherwise an unchanged value
    // would prove nothing.
    EXPECT_GT(left, 89.0f);
    Engine::Time::SetTimeScale(0);
    RunFor(200);
    std::vector<bool> answers;
    AskGameBack(answers);
    EXPECT_EQ(std::vector<bool>{false}, answers);
    EXPECT_FLOAT_EQ(left, IntersitalCD::canShowInterstitial);
}

TEST_F(AdvertInterstitialTest, ADoubledCloseAnswersOnceAndAnUnansweredShowNever) {
    AndroidHost::Script().interstitialClosesTwice = true;
    std::vector<bool> first;
    AskGameBack(first);
    RunFor(2.5);
    EXPECT_EQ(std::vector<bool>{true}, first);

    // The first show restarted the cool-down at 90 seconds, which would refuse the second request
    // before it reached the host.
    IntersitalCD::canShowInterstitial = 0;
    AndroidHost::Script().interstitialClosesTwice = false;
    AndroidHost::Script().interstitialShows = false;
    std::vector<bool> second;
    AskGameBack(second);
    RunFor(2.5);
    EXPECT_TRUE(second.empty());
    // The counter goes back to 0 at a close, not at the show, so the unanswered advert leaves it
    // at 1.
    EXPECT_EQ(1, ChannelMgr::countCur);
    // A late close answers the show still pending; one more reaches nobody.
    AndroidHost::SendCallback("onInterstitialAdClose", std::string("admob"));
    RunFrames(2);
    EXPECT_EQ(std::vector<bool>{true}, second);
    // The close before this one emptied the pending slot, so this one finds no callback to run.
    AndroidHost::SendCallback("onInterstitialAdClose", std::string("admob"));
    RunFrames(2);
    EXPECT_EQ(std::vector<bool>{true}, first);
    EXPECT_EQ(std::vector<bool>{true}, second);
    EXPECT_EQ(0, ChannelMgr::countCur);
}

// An open message with an empty payload still opens the screen and counts down. With no action to
// run at the end, it tells the player through a toast and closes, and the host is not asked for an
// advert.
TEST_F(AdvertInterstitialTest, CountdownWithoutDataToastsTheFailureAndCloses) {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(ProjectApp::UICtrlMsg::InterstitialUI_Open,
                                                       QuorelCore::Payload());
    EXPECT_TRUE(PreRollOpen());
    RunFor(2.2);
    EXPECT_FALSE(PreRollOpen());
    EXPECT_EQ(std::vector<std::string>{"Interstitial fail to load"}, ArgsOf("toast"));
    EXPECT_EQ(0u, CountOf("showInterstitialAd"));
}

// The first screen opens at 0 seconds and closes at 1.0, and the second opens at 1.5. By 2.2 the
// first countdown has ended and run its action, while the second needs until about 3.5. The check
// at 4.2 finds each action run once.
TEST_F(AdvertInterstitialTest, ClosedEarlyTheCountdownStillRunsItsActionOnceAndSparesANewScreen) {
    int runs = 0;
    auto data = std::make_shared<ProjectApp::InterstitialData>([&runs] { ++runs; });
    QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance();
    bus->Dispatch(ProjectApp::UICtrlMsg::InterstitialUI_Open, QuorelCore::Payload(data));
    RunFor(1);
    bus->Dispatch(ProjectApp::UICtrlMsg::InterstitialUI_Close, QuorelCore::Payload());
    EXPECT_FALSE(PreRollOpen());
    RunFor(0.5);
    int laterRuns = 0;
    bus->Dispatch(ProjectApp::UICtrlMsg::InterstitialUI_Open,
                  QuorelCore::Payload(std::make_shared<ProjectApp::InterstitialData>(
                      [&laterRuns] { ++laterRuns; })));
    RunFor(0.7);
    EXPECT_EQ(1, runs);
    // The action is emptied once it has run, so the same data cannot run it again.
    EXPECT_FALSE(data->action);
    // The first countdown's end left the second screen open.
    EXPECT_TRUE(PreRollOpen());
    RunFor(2);
    EXPECT_EQ(1, runs);
    EXPECT_EQ(1, laterRuns);
    EXPECT_FALSE(PreRollOpen());
}

}  // namespace

/*
 * Checks what the common start controller does once the player's preferences are ready and when
 * the game starts. The fixture registers it with the real info and login models, and Ready fills
 * those models from a Player before it initialises the preferences. Listeners on the controller
 * bus stand in for the pop-ups and record each one opened. The tests then send game-start messages
 * and compare the opened pop-ups, the stored counts and the step the chain is waiting on.
 */
#include "core/startup/CommonInitCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/wakeup/InvitedWakeUpGlobal.h"
#include "core/EngineSingletonFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/TimerMgr.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/Random.h"
#include "engine/time/DeviceClock.h"
#include "native/common/CommonGlobal.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "presentation/media/VibrationHelper.h"

namespace {

using ProjectApp::CommonGlobal;
using ProjectApp::CommonInitCtrl;
using ProjectApp::CtrlMsg;
using ProjectApp::PreferencesMgr;
using QuorelCore::CtrlDispatcher;
namespace Protocol = ProjectApp::Protocol;

// The player as the game-start steps see them.
struct Player {
    // The count stored before this start. The chain adds one first and decides on the result, so 4
    // counts as odd and 5 as even. The test cases name these fields in designated initialisers,
    // which must follow the order of declaration.
    int32_t gameStartCount = 0;
    bool giftSwitch = false;
    bool vip = false;
    bool invited = false;
    // The raffle cases use 2, the second login of the day.
    int32_t loginGameTodayTimes = 0;
    // Seconds between the stored offline time and the server clock; 0: none stored.
    int64_t offlineAgo = 0;
    int32_t inviteCount = 0;
};

class CommonInitCtrlTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override {
        // The server clock moves only when told, and the draw between the two offers repeats.
        Engine::DeviceClock::SetFixed(1'766'800'000'000'000);
        Engine::Random::InitState(7);
        QuorelCore::TimerMgr::Instance()->Init();
        QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
        auto info = std::make_unique<ProjectApp::InfoModel>();
        auto login = std::make_unique<ProjectApp::LoginModel>();
        auto ctrl = std::make_unique<CommonInitCtrl>();
        // Raw pointers are taken before the moves below; the manager owns the modules from then
        // on.
        infoModel = info.get();
        loginModel = login.get();
        commonInit = ctrl.get();
        modules->AddModel("InfoModel", std::move(info));
        modules->AddModel("LoginModel", std::move(login));
        modules->AddCtrl("CommonInitCtrl", std::move(ctrl));
        modules->Init();
        // Listening for a message is what makes its pop-up count as shown. The list is read here,
        // so a derived fixture has to change it before SetUp runs.
        for (uint32_t id : shownPopUps) {
            CtrlDispatcher::Instance()->AddListener(
                id, CtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const QuorelCore::Payload&) { opened.push_back(Name(id)); }));
        }
    }

    // Every id other than the first three ends up as "Raffle", so only the four pop-up ids may be
    // passed in.
    static std::string Name(uint32_t id) {
        if (id == CtrlMsg::OpenOffline) {
            return "Offline";
        }
        if (id == CtrlMsg::OpenSubscribe) {
            return "Subscribe";
        }
        return id == CtrlMsg::OpenReferralCode ? "ReferralCode" : "Raffle";
    }

    // The fixed clock is global and would otherwise stay fixed for later tests.
    void TearDown() override { Engine::DeviceClock::UseReal(); }

    // The login reply and user info of the player, then their preferences ready.
    void Ready(const Player& player) {
        auto data = std::make_shared<Protocol::S2C_reg_login_data>();
        data->invite_code = "BRX42";
        data->preferences = std::make_shared<ProjectApp::Data::Preferences>();
        data->preferences->gameStartCount = player.gameStartCount;
        data->preferences->loginGameTodayTimes = player.loginGameTodayTimes;
        QuorelCore::DateTimeMgr* clock = QuorelCore::DateTimeMgr::Instance();
        // The same moment as the fixed device clock, which takes microseconds where this takes
        // seconds.
        clock->SetServerCurrTimestamp(1'766'800'000);
        // With offlineAgo at 301 the stored time is 1'766'799'699. With 0 the field is left alone,
        // which means no offline time is known.
        if (player.offlineAgo > 0) {
            data->preferences->offline_timestamp =
                clock->GetServerCurrTimestamp() - player.offlineAgo;
        }
        loginModel->loginData = data;
        auto info = std::make_shared<Protocol::S2C_info_data>();
        info->basic = std::make_shared<Protocol::Basic>();
        info->basic->gifts_switch = player.giftSwitch;
        // A subscriber is a player whose purchases contain an item with the id "vip". For others
        // the list is not created at all.
        if (player.vip) {
            info->basic->IAP_items = std::make_shared<std::vector<QuorelCore::Data::IAPItem>>(1);
            info->basic->IAP_items->front().id = "vip";
        }
        info->personal = std::make_shared<Protocol::Personal>();
        info->personal->invited = player.invited ? 1 : 0;
        info->invite = std::make_shared<Protocol::Invite>();
        info->invite->count = player.inviteCount;
        infoModel->infoData = info;
        // Has to come last: the set-up it triggers in the controller reads the login and info data
        // assigned above.
        PreferencesMgr::Instance()->InitPreferences();
    }

    // The pop-ups the game-start chain opens, each closed as soon as it opens.
    std::vector<std::string> WalkGameStart() {
        CtrlDispatcher::Instance()->Dispatch(CtrlMsg::GameStartProcess);
        // A step that opened a pop-up leaves a waiting procedure, and each pass closes one. The
        // loop ends when nothing waits, and the limit of ten keeps a chain that never finishes
        // from hanging the test.
        for (int guard = 0; guard < 10 && commonInit->WaitingProcedure() != nullptr; ++guard) {
            CtrlDispatcher::Instance()->Dispatch(CtrlMsg::NextGameStartProcess);
        }
        return opened;
    }

    // The recorded number of invited friends, or -1 if there is no record. The record is kept in a
    // daily and a lifetime map, which must either both have it or both lack it; the value comes
    // from the daily one.
    int32_t InviteRecord() {
        const auto* prefs = PreferencesMgr::Instance()->GetPreferences();
        auto daily = prefs->daily->find("Invite_N_Friends");
        auto life = prefs->life->find("Invite_N_Friends");
        EXPECT_EQ(daily == prefs->daily->end(), life == prefs->life->end());
        return daily == prefs->daily->end() ? -1 : daily->second;
    }

    // The pop-ups some module of the build shows.
    std::vector<uint32_t> shownPopUps{CtrlMsg::OpenOffline, CtrlMsg::OpenSubscribe,
                                      CtrlMsg::OpenReferralCode, CtrlMsg::OpenRaffle};
    ProjectApp::InfoModel* infoModel = nullptr;
    ProjectApp::LoginModel* loginModel = nullptr;
    CommonInitCtrl* commonInit = nullptr;
    // Grows over the whole test, so later expectations include the pop-ups opened earlier.
    std::vector<std::string> opened;
};

TEST_F(CommonInitCtrlTest, PreferencesReadySetsUpTheCommonFacades) {
    // Written before Ready, because the vibration setting is taken over from the stored value
    // during that set-up.
    QuorelCore::PrefsUtil::WriteBool(QuorelCore::PrefsKeys::Common_isOpenVibration, false);
    Ready(Player{.giftSwitch = true});
    CommonGlobal* common = CommonGlobal::Instance();
    EXPECT_TRUE(common->isInit);
    EXPECT_EQ(infoModel, common->infoModel);
    EXPECT_EQ(loginModel, common->loginModel);
    EXPECT_EQ(PreferencesMgr::Instance(), common->preferencesMgr);
    EXPECT_TRUE(common->GiftSwitch());
    EXPECT_FALSE(QuorelCore::VibrationHelper::IsOpenVibration());
    EXPECT_EQ("BRX42", ProjectApp::InvitedWakeUpGlobal::Instance()->InvitedCode());
}

// Traces the maximum: 3 is recorded, 2 does not lower it, and at Game_Start the count of 5 from
// the info data raises it to 5.
TEST_F(CommonInitCtrlTest, InviteCountsAreKeptAsTheirMaximum) {
    Ready(Player{.inviteCount = 5});
    // The info data already says 5, but getting the preferences ready records nothing by itself.
    EXPECT_EQ(-1, InviteRecord());
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_InviteCountChange, int32_t{3});
    EXPECT_EQ(3, InviteRecord());
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_InviteCountChange, int32_t{2});
    EXPECT_EQ(3, InviteRecord());
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_EQ(5, InviteRecord());
}

TEST_F(CommonInitCtrlTest, ZeroInvitesRecordNothing) {
    Ready(Player{});
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_InviteCountChange, int32_t{0});
    // Still -1 and not 0: a count of zero creates no entry in either map.
    EXPECT_EQ(-1, InviteRecord());
}

// One player together with the pop-ups expected for them, in order. The name becomes part of the
// test name, so it may hold only letters and digits.
struct GameStartCase {
    const char* name;
    Player player;
    std::vector<std::string> opened;
};

class GameStartChainTest : public CommonInitCtrlTest,
                           public ::testing::WithParamInterface<GameStartCase> {};

TEST_P(GameStartChainTest, OpensThePopUpsTheirConditionsAllowInOrder) {
    const GameStartCase& c = GetParam();
    Ready(c.player);
    EXPECT_EQ(c.opened, WalkGameStart());
    // However many steps the chain has, the count goes up by exactly one per game start.
    EXPECT_EQ(c.player.gameStartCount + 1, PreferencesMgr::Instance()->gameStartCount());
    EXPECT_EQ(nullptr, commonInit->WaitingProcedure());
    EXPECT_TRUE(Log().Has("游戏启动弹窗流程结束"));
}

// The cases from the raffle on start from 5 with the gift switch on. The count becomes 6, so no
// subscription is offered, and the code step skips itself, which leaves the raffle or offline step
// alone to decide. The offline limit is strict: 301 seconds open the pop-up and 300 do not.
INSTANTIATE_TEST_SUITE_P(
    CommonInitCtrl, GameStartChainTest,
    ::testing::Values(
        // The count becomes odd: the subscription offer.
        GameStartCase{"OddCountOffersTheSubscription", Player{.gameStartCount = 4}, {"Subscribe"}},
        // Even, gift switch off, not invited: the referral code.
        GameStartCase{
            "EvenCountAsksForAReferralCode", Player{.gameStartCount = 5}, {"ReferralCode"}},
        // A subscriber is asked for a code, whatever the count.
        GameStartCase{"SubscriberIsAskedForACode",
                      Player{.gameStartCount = 4, .vip = true},
                      {"ReferralCode"}},
        // An invited player is offered the subscription even on an even count.
        GameStartCase{"InvitedPlayerIsOfferedTheSubscription",
                      Player{.gameStartCount = 5, .invited = true},
                      {"Subscribe"}},
        // With the gift switch on, the code step skips itself; the second login of the day
        // shows the raffle.
        GameStartCase{"GiftSwitchOnSecondLoginShowsTheRaffle",
                      Player{.gameStartCount = 5, .giftSwitch = true, .loginGameTodayTimes = 2},
                      {"Raffle"}},
        GameStartCase{"OfflineForMoreThanFiveMinutes",
                      Player{.gameStartCount = 5, .giftSwitch = true, .offlineAgo = 301},
                      {"Offline"}},
        GameStartCase{"OfflineForExactlyFiveMinutesShowsNothing",
                      Player{.gameStartCount = 5, .giftSwitch = true, .offlineAgo = 300},
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The count becomes 5, so the subscription opens and the chain stops there. Closing it passes over
// the code step, because the gift switch is on, and opens the raffle for the second login. Closing
// the raffle ends the chain.
TEST_F(CommonInitCtrlTest, AStepWaitsForItsPopUpToClose) {
    Ready(Player{.gameStartCount = 4, .giftSwitch = true, .loginGameTodayTimes = 2});
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::GameStartProcess);
    EXPECT_EQ(std::vector<std::string>({"Subscribe"}), opened);
    EXPECT_NE(nullptr, commonInit->WaitingProcedure());
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::NextGameStartProcess);
    EXPECT_EQ(std::vector<std::string>({"Subscribe", "Raffle"}), opened);
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::NextGameStartProcess);
    EXPECT_EQ(nullptr, commonInit->WaitingProcedure());
    // Nothing waits any more: a further close is ignored.
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::NextGameStartProcess);
    EXPECT_EQ(2u, opened.size());
}

// A build without the subscription offer.
class CommonInitCtrlWithoutSubscriptionTest : public CommonInitCtrlTest {
  protected:
    // Removes the second entry, OpenSubscribe. The constructor runs before SetUp, so no listener
    // is ever added for it.
    CommonInitCtrlWithoutSubscriptionTest() { shownPopUps.erase(shownPopUps.begin() + 1); }
};

// The count becomes 5, so the subscription is due, but nobody listens for its message and no close
// would ever come. The chain must therefore go on within the same dispatch and stop at the raffle.
TEST_F(CommonInitCtrlWithoutSubscriptionTest, APopUpNobodyShowsDoesNotHoldUpTheSteps) {
    Ready(Player{.gameStartCount = 4, .giftSwitch = true, .loginGameTodayTimes = 2});
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::GameStartProcess);
    EXPECT_EQ(std::vector<std::string>({"Raffle"}), opened);
    EXPECT_NE(nullptr, commonInit->WaitingProcedure()) << "the raffle waits for its close";
}

TEST_F(CommonInitCtrlTest, DisposeRemovesEveryListener) {
    Ready(Player{.gameStartCount = 4});
    QuorelCore::ModuleMgr::Instance()->DisposeAllModule();
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::GameStartProcess);
    EXPECT_TRUE(opened.empty());
    // The count would be 5 if the controller had still heard the message, even with no pop-up
    // opened.
    EXPECT_EQ(4, PreferencesMgr::Instance()->gameStartCount());
}

}  // namespace

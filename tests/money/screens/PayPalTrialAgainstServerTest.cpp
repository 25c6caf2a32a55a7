// The PayPal trial with its switch turned on, against the local game server: the settings and
// the online time come from the server, a watched advert's time cut is granted once and refused
// within the cool-down, and the screen follows the server's numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "money/binders/CS610_paypalTrial/btn_cutTime.h"
#include "money/binders/CS610_paypalTrial/com_paypalTrial.h"
#include "money/roads/PayPalTrialModel.h"
#include "money/roads/PayPalTrialProxy.h"
#include "money/screens/PayPalTrialUI.h"
#include "money/screens/PayPalTrialUICtrl.h"
#include "native/common/CommonGlobal.h"
#include "net/session/LoginModel.h"
#include "net/session/SessionFixture.h"
#include "support/ServerContentCopy.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::PayPalTrialModel;
using ProjectApp::PayPalTrialUICtrl;
using ProjectApp::UICtrlMsg;
using UI::CS610_paypalTrial::com_paypalTrial;

// Runs the trial's controller and model against a server process of its own: patched settings go
// into the server's content, the login and the game start bring them to the client, and later
// requests fetch the trial info. A test reports an advert or gives the server a command, then uses
// Refresh to ask again and wait for numbers that meet a condition. The server counts online time
// in real seconds while the test runs, so times are compared as ranges with Slack for the upper
// end.
constexpr int32_t Hour = 3600;
// Real seconds the test may take between two readings of the online time.
constexpr int32_t Slack = 60;

class PayPalTrialAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    // The order matters: the switch and the patched content come before the server and the client
    // start, and the controller and model are fetched once the game start has run. The last wait
    // ends when the first trial info has set the time stamp, so each test begins with the server's
    // numbers.
    void SetUp() override {
        ProjectApp::DormantSwitches::PayPalTrialUI = true;
        // Ten hours online, cuts of two hours, five minutes between adverts.
        content.PatchConf(QuorelCore::Json{{"paypal_trial",
                                            {{"ads_cooldown_time", 300},
                                             {"ads_daily_limit", 3},
                                             {"ads_cooling_time_threshold", 1.0},
                                             {"ads_reduce_time", 2.0},
                                             {"first_redeem_usd", 5},
                                             {"require_friends_count", 2},
                                             {"require_online_time", 10.0}}}});
        ASSERT_TRUE(
            server.Start({.plain = false, .configSet = "content", .extraArgs = content.Args()}));
        UseServer();
        Start(0.1);
        ASSERT_TRUE(Wait([this] {
            return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
        }));
        ctrl = UICtrl<PayPalTrialUICtrl>("PayPalTrialUICtrl");
        model = Model<PayPalTrialModel>("PayPalTrialModel");
        ASSERT_TRUE(ctrl && model && ctrl->proxy);
        // The game start's own request for the trial info.
        ASSERT_TRUE(Wait([this] { return model->PayPalCoolingTimeStamp != 0; }));
    }
    // The base goes first, so the client is taken down with the switch as it ran. The switch is a
    // static that outlives the fixture and has to be put back for later tests.
    void TearDown() override {
        SessionFixture::TearDown();
        ProjectApp::DormantSwitches::PayPalTrialUI = false;
    }
    template <class Condition>
    bool Wait(Condition done) {
        // The 30s bounds the wait, so an answer that does not come fails the surrounding
        // ASSERT_TRUE instead of hanging the run.
        return RunUntil(done, 60, 1.0 / 45, 30s);
    }
    // Asks for the trial info and waits for an answer that `fresh` accepts.
    template <class Condition>
    bool Refresh(Condition fresh) {
        ctrl->proxy->SendPayPalTrialInfoReq();
        return Wait(fresh);
    }
    std::string Uid() const { return *Model<ProjectApp::LoginModel>("LoginModel")->loginData->uid; }

    BrixelTest::ServerContentCopy content;
    PayPalTrialUICtrl* ctrl = nullptr;
    PayPalTrialModel* model = nullptr;
};

TEST_F(PayPalTrialAgainstServerTest, TheGameStartTakesTheServersSettingsAndOnlineTime) {
    // The settings are given in hours and kept in seconds: 10.0 becomes 36000 and the threshold of
    // 1.0 becomes 3600. The cool-down is in seconds already and stays 300.
    EXPECT_EQ(10 * Hour, model->RequireOnlineTime);
    EXPECT_EQ(Hour, model->AdCanReduceTimeThreshold);
    EXPECT_EQ(300, model->AdCoolingSeconds);
    EXPECT_LT(model->PlayerValidOnlineTime, Slack);
    EXPECT_EQ(0, model->TodayWatchAdCount);
    EXPECT_EQ(0, model->CurrentCoolingCount());

    ASSERT_EQ("ok", server.Command("clock 1000"));
    // The online time was below 60 a moment ago, so a value of 1000 or more has to come from the
    // answer to this request.
    ASSERT_TRUE(Refresh([this] { return model->PlayerValidOnlineTime >= 1000; }));
    EXPECT_LT(model->PlayerValidOnlineTime, 1000 + Slack);
}

TEST_F(PayPalTrialAgainstServerTest, AWatchedAdvertCutsTheTimeOnceAndTheCoolDownRefusesTheNext) {
    const int32_t before = model->PlayerValidOnlineTime;
    ctrl->OnWatchVideoFinish(true);
    ASSERT_TRUE(Refresh([this] { return model->TodayWatchAdCount == 1; }));
    const int32_t cut = model->PlayerValidOnlineTime;
    // The cut is granted as extra online time: two hours are 7200 seconds, and the few real
    // seconds since the first reading have to stay below Slack.
    EXPECT_GE(cut, before + 2 * Hour);
    EXPECT_LT(cut, before + 2 * Hour + Slack);

    // This report follows at once, well within the 300 seconds of cool-down. The client still
    // asks, and it is the server that refuses.
    ctrl->OnWatchVideoFinish(true);
    ASSERT_TRUE(server.WaitForLine("Refused C2S_paypaltrial_reduce_time"));
    ASSERT_TRUE(Refresh([this, cut] { return model->PlayerValidOnlineTime >= cut; }));
    EXPECT_EQ(1, model->TodayWatchAdCount);
    EXPECT_LT(model->PlayerValidOnlineTime, cut + Slack);
    EXPECT_EQ(1u, ServerLines("Refused C2S_paypaltrial_reduce_time"));
}

TEST_F(PayPalTrialAgainstServerTest, AfterACutTheOpenScreenShowsTheCoolDownAndTheShorterWait) {
    ASSERT_EQ("ok", server.Command("gifts-switch on " + Uid()));
    // The open request does nothing while the client's gift switch is off, so the test waits until
    // the server's change has arrived.
    ASSERT_TRUE(Wait([] { return ProjectApp::CommonGlobal::Instance()->GiftSwitch(); }));
    ctrl->OnWatchVideoFinish(true);
    ASSERT_TRUE(Refresh([this] { return model->TodayWatchAdCount == 1; }));
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PayPalTrialUI_Open);
    ASSERT_TRUE(Wait([this] { return ctrl->ui() != nullptr; }));
    const com_paypalTrial& view = *ctrl->ui()->com_paypalTrial;
    EXPECT_EQ(com_paypalTrial::Cont_button_2hTimeGray, view.cont_button->SelectedIndex());
    EXPECT_FALSE(view.btn_watchAdCooling->Touchable());
    EXPECT_EQ("-2H Time", view.btn_watchAdCooling->text_buttonReduce->Text());
    // Ten hours are required and two were cut, so at most 28800 seconds remain. The seconds
    // already spent online make it a little less, hence a range down to 28740.
    const int64_t left = model->PayPalCoolingTimeStamp - PayPalTrialModel::ServerNow();
    EXPECT_LE(left, 8 * Hour);
    EXPECT_GT(left, 8 * Hour - Slack);
}

}  // namespace

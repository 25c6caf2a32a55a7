// The timed payout and the forfeit started from the phone screen, against the local game server:
// the server pays or takes the balance, and the screens follow its answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/module/ModuleMgr.h"
#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "engine/app/LogConsole.h"
#include "money/binders/MM511_PaypalByTimer/com_emailDesc.h"
#include "money/binders/MM511_PaypalByTimer/com_paypalinputEmail.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/screens/EmailDescUI.h"
#include "money/screens/EmailDescUICtrl.h"
#include "money/screens/PaypalinputEmailUI.h"
#include "money/screens/PaypalinputEmailUICtrl.h"
#include "net/session/SessionFixture.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextInput.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::GpCardCtrl;
using ProjectApp::MMCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using QuorelCore::ModuleMgr;

constexpr int64_t Day = 86400;

class TimedCashAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        ASSERT_TRUE(server.Start());
        UseServer();
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        ctrl = MMCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        prefs = PreferencesMgr::Instance();
    }
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    static ProjectApp::PaypalinputEmailUI* PhoneScreen() {
        return ModuleMgr::Instance()
            ->GetUICtrl<ProjectApp::PaypalinputEmailUICtrl>("PaypalinputEmailUICtrl")
            ->ui();
    }
    static ProjectApp::EmailDescUI* BoundScreen() {
        return ModuleMgr::Instance()
            ->GetUICtrl<ProjectApp::EmailDescUICtrl>("EmailDescUICtrl")
            ->ui();
    }
    static ProjectApp::CommonWindowUI* Window() {
        return ModuleMgr::Instance()
            ->GetUICtrl<ProjectApp::CommonWindowUICtrl>("CommonWindowUICtrl")
            ->ui();
    }
    void Tap(Toolkit::Button* button) {
        ASSERT_NE(button, nullptr);
        button->DispatchEvent(Toolkit::EventType::Click);
        RunUntil([] { return false; }, 0.3, 1.0 / 45, 2s);
    }
    void Earn(double dollars) {
        const auto& row = *ProjectApp::Data::MMGpCardConstVOModel::Instance()->GetVO("rewardRange");
        const double target = GpCardCtrl::CurReward() + dollars;
        for (double left = dollars; left > 0; left -= 5) {
            GpCardCtrl::SavePPSpecCoin(static_cast<float>(std::min(5.0, left)), row, "staticValue",
                                       "SPIN", {});
        }
        ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() >= target - 1e-6; }));
    }
    // Past the timed period without a bound number, from the start of a server day; the
    // end-of-period check opens the phone screen.
    void PastThePeriodUnbound() {
        const int64_t now = QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp();
        const int64_t days = ProjectApp::Data::MMPaypalConstVOStatic::ActiveTime;
        ASSERT_EQ(server.Command("clock " + std::to_string(days * Day + Day - now % Day)), "ok");
        prefs->Set(PreferencesField::isOpenThisModel, 1);
        prefs->Set(PreferencesField::newTime, static_cast<int32_t>(days * Day));
        prefs->Set(PreferencesField::paypalEmail, std::string());
        prefs->Set(PreferencesField::isInputEmail, false);
        ctrl->isTimeOver = false;
        ctrl->Redeem();
        ASSERT_TRUE(Wait([] { return PhoneScreen() != nullptr; }));
        EXPECT_TRUE(PhoneScreen()->isOver3day);
    }

    MMCtrl* ctrl = nullptr;
    PreferencesMgr* prefs = nullptr;
};

TEST_F(TimedCashAgainstServerTest, TheNumberTypedAtThePeriodsEndIsPaidAndTheEndPageOpens) {
    Earn(3.0);
    PastThePeriodUnbound();
    PhoneScreen()->ui->intputEmailText->SetText("081234567890");
    PhoneScreen()->ui->intputEmailTextAgain->SetText("081234567890");
    Tap(PhoneScreen()->ui->btn_ok);
    EXPECT_EQ(PhoneScreen(), nullptr);
    ASSERT_TRUE(Wait([this] { return prefs->isGetPaypal(); }));
    ASSERT_TRUE(Wait([] { return GpCardCtrl::CurReward() == 0.0; }));
    EXPECT_EQ(prefs->paypalEmail(), "081234567890");
    EXPECT_NEAR(prefs->newModelPaypalValue(), 3.0, 1e-5);
    ASSERT_TRUE(Wait([] { return BoundScreen() != nullptr; }));
    EXPECT_EQ(BoundScreen()->ui->isInputEmail->SelectedIndex(), 1);
    EXPECT_EQ(ServerLines("Refused redeem_spec_coin"), 0u);
}

TEST_F(TimedCashAgainstServerTest, YesInTheForfeitWindowEmptiesTheServersBalance) {
    Earn(3.0);
    PastThePeriodUnbound();
    Tap(PhoneScreen()->ui->btn_close);
    ASSERT_NE(Window(), nullptr);
    Tap(Window()->btn_negative);
    EXPECT_EQ(PhoneScreen(), nullptr);
    EXPECT_TRUE(prefs->isOverModel());
    ASSERT_TRUE(Wait([] { return GpCardCtrl::CurReward() == 0.0; }));
    // The server's own record follows: a later info reply brings no balance back.
    RunUntil([] { return false; }, 2, 1.0 / 45, 5s);
    EXPECT_EQ(GpCardCtrl::CurReward(), 0.0);
    EXPECT_EQ(ServerLines("Refused redeem_spec_coin"), 0u);
}

}  // namespace

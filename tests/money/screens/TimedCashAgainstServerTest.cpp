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
#include "money/CashServerFixture.h"
#include "money/binders/MM511_PaypalByTimer/com_emailDesc.h"
#include "money/binders/MM511_PaypalByTimer/com_paypalinputEmail.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/screens/EmailDescUI.h"
#include "money/screens/EmailDescUICtrl.h"
#include "money/screens/PaypalinputEmailUI.h"
#include "money/screens/PaypalinputEmailUICtrl.h"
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

// The screen getters ask ModuleMgr on every call and give null while a screen is closed. Call them
// again after each tap instead of keeping a pointer, because a tap can close the screen it was
// made on.
class TimedCashAgainstServerTest : public BrixelTest::CashServerFixture {
  protected:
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
    // The condition never holds, so RunUntil only lets frames pass until its limit, and the caller
    // then sees the screens after the click. A null button ends this helper alone, not the test
    // that called it.
    void Tap(Toolkit::Button* button) {
        ASSERT_NE(button, nullptr);
        button->DispatchEvent(Toolkit::EventType::Click);
        RunUntil([] { return false; }, 0.3, 1.0 / 45, 2s);
    }
    // Past the timed period without a bound number, from the start of a server day; the
    // end-of-period check opens the phone screen.
    void PastThePeriodUnbound() {
        // A fatal assertion inside PastThePeriod returns from that helper only, so the failure has
        // to be checked here before the state is changed further.
        PastThePeriod();
        if (HasFatalFailure()) {
            return;
        }
        // The number, its flag and isTimeOver are reset before Redeem runs, since this helper
        // wants the branch that asks for a number.
        prefs->Set(PreferencesField::paypalEmail, std::string());
        prefs->Set(PreferencesField::isInputEmail, false);
        ctrl->isTimeOver = false;
        ctrl->Redeem();
        ASSERT_TRUE(Wait([] { return PhoneScreen() != nullptr; }));
        EXPECT_TRUE(PhoneScreen()->isOver3day);
    }
};

// The tap closes the phone screen at once, while the payout is settled later by the server's
// reply. That is why the paid flag, the empty balance and the end page are each waited for.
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
    // The paid amount is kept after the balance has dropped to zero: 3.0 earned gives 3.0 here.
    EXPECT_NEAR(prefs->newModelPaypalValue(), 3.0, 1e-5);
    ASSERT_TRUE(Wait([] { return BoundScreen() != nullptr; }));
    // Page 1 is the page for a finished payout; binding a number during the period shows page 0.
    EXPECT_EQ(BoundScreen()->ui->isInputEmail->SelectedIndex(), 1);
    EXPECT_EQ(ServerLines("Refused redeem_spec_coin"), 0u);
}

// "YES" is btn_negative. The mode's end is already set when Tap returns, but the zero balance
// needs the server's answer and is waited for.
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

/*
 * Plays a new player's first sign-in claim against a server and checks both sides of it. The test
 * starts the game, waits for the sign-in window, presses its claim button and waits until the
 * window is gone and the cash has grown. It then compares the payment, the count of refusals and
 * the recorded day with what they were before.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "activities/GameAgainstServerFixture.h"
#include "activities/binders/MM302_dailySignIn/btn_doubleCoins.h"
#include "activities/binders/MM302_dailySignIn/com_box.h"
#include "activities/binders/MM302_dailySignIn/com_checkIn.h"
#include "activities/binders/MM302_dailySignIn/com_map.h"
#include "activities/signin/SignInUI.h"
#include "activities/signin/SignInUICtrl.h"
#include "data/state/PreferencesMgr.h"
#include "net/session/InfoModel.h"
#include "toolkit/Controller.h"

namespace {

using namespace std::chrono_literals;

class SignInAgainstServerTest : public BrixelTest::GameAgainstServerFixture {
  protected:
    static ProjectApp::SignInUICtrl* Ctrl() {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::SignInUICtrl>(
            "SignInUICtrl");
    }
    static UI::MM302_dailySignIn::com_checkIn* Window() {
        ProjectApp::SignInUI* screen = Ctrl()->ui();
        return screen != nullptr && !screen->isClose ? screen->ui : nullptr;
    }
    // Gives -1 when the model or its coin entry is missing, which a balance of zero cannot be
    // mistaken for.
    static double Cash() {
        auto* info = dynamic_cast<ProjectApp::InfoModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
        return info != nullptr && info->basic().SPEC_COIN ? info->basic().SPEC_COIN->PP : -1;
    }
};

// A new player's first lobby shows day 1 waiting for its claim; the claim flies and the server
// pays it, and the day is recorded.
TEST_F(SignInAgainstServerTest, ANewPlayersFirstLobbyShowsDayOneAndTheServerPaysItsClaim) {
    StartAndLaunch();
    ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, 60s));
    ASSERT_TRUE(RunUntil([] { return Window() != nullptr; }, 20s));
    EXPECT_EQ(Window()->com_map->com_box0->cont_showStatus->SelectedIndex(), 2);
    EXPECT_EQ(Window()->com_map->com_box1->cont_showStatus->SelectedIndex(), 0);
    const double before = Cash();
    const int refusals = Refusals();
    Window()->btn_doubleCoins->FireClick(false);
    // The 0.05 is half of the expected 0.1, so rounding cannot hold up the wait; the exact amount
    // is checked below.
    ASSERT_TRUE(RunUntil([&] { return Window() == nullptr && Cash() > before + 0.05; }, 30s))
        << "cash " << Cash();
    // Day 1 of the content pays 0.1 dollars.
    EXPECT_NEAR(Cash(), before + 0.1, 1e-4);
    // Compared with the count taken before the press, so that refusals during the start do not
    // matter.
    EXPECT_EQ(Refusals(), refusals);
    ProjectApp::PreferencesMgr* prefs = ProjectApp::PreferencesMgr::Instance();
    // The claim moves curSignDay on to 2 at once, while the finished flag still speaks of today.
    EXPECT_EQ(prefs->curSignDay(), 2);
    EXPECT_TRUE(prefs->isFinishSignCurDay());
}

}  // namespace

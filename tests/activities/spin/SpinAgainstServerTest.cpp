/*
 * Follows one coin spin through the lobby, the wheel, the reward window and the server's payment.
 * The test loads a wheel on which each cell pays the same, listens for the reward window's opening
 * message, presses the lobby's spin button and then the wheel's. It collects by calling the second
 * button's callback from the message, and waits for the player's credit to rise.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <vector>

#include "activities/GameAgainstServerFixture.h"
#include "activities/binders/MM504_spin/btn_startSpin.h"
#include "activities/binders/MM504_spin/com_spin.h"
#include "activities/binders/MM504_spin/com_spinPanel.h"
#include "activities/spin/SpinUI.h"
#include "activities/spin/SpinUICtrl.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/MMSpinVOModel.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/Button.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::CommonCongratulateData;

class SpinAgainstServerTest : public BrixelTest::GameAgainstServerFixture {
  protected:
    static ProjectApp::SpinUICtrl* Ctrl() {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::SpinUICtrl>("SpinUICtrl");
    }
    // Null while the screen is missing, closing or without its view, which lets RunUntil poll it
    // from the moment the button is pressed.
    static UI::MM504_spin::com_spin* Screen() {
        ProjectApp::SpinUI* screen = Ctrl()->ui();
        return screen != nullptr && !screen->isClose && screen->ui != nullptr ? screen->ui->com_spin
                                                                              : nullptr;
    }
    static ProjectApp::MainUI* Lobby() {
        auto* lobby =
            QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::MainUICtrl>("MainUICtrl");
        return lobby != nullptr ? lobby->ui() : nullptr;
    }
};

// The lobby's spin button opens the wheel; a spin whose coins are collected is paid by the server.
TEST_F(SpinAgainstServerTest, TheLobbysSpinButtonOpensTheWheelAndCollectedCoinsArePaid) {
    StartAndLaunch();
    ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, 60s));
    // The first lobby opens the sign-in window by itself, so it is closed before the spin button
    // is used.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(ProjectApp::UICtrlMsg::MM_SignInUI_Close);
    // Every cell pays 300 coins.
    std::string rows = "[";
    // With nine equal cells the result does not depend on the draw. The comma goes before each row
    // but the first, which keeps the array valid JSON.
    for (int i = 0; i < 9; ++i) {
        rows += std::string(i > 0 ? "," : "") +
                R"({"weightGiftOpen":1,"weightGiftClose":1,"type":1,"rewardCoin":300})";
    }
    BrixelTest::LoadRows(*ProjectApp::Data::MMSpinVOModel::Instance(), rows + "]");
    std::vector<std::shared_ptr<CommonCongratulateData>> windows;
    // Added before the spin starts, so that the opening message cannot be missed.
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        ProjectApp::UICtrlMsg::CongratulationUI_Open,
        QuorelCore::UICtrlDispatcher::ListenerType::FromFunction([&](const std::any& payload) {
            // The pointer form of any_cast gives null for a payload of another type instead of
            // throwing.
            if (const auto* data =
                    std::any_cast<std::shared_ptr<CommonCongratulateData>>(&payload)) {
                windows.push_back(*data);
            }
        }));
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->ui != nullptr; }, 20s));
    Lobby()->ui->btn_spin->FireClick(false);
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; }, 10s));
    ProjectApp::PreferencesMgr* prefs = ProjectApp::PreferencesMgr::Instance();
    // Read before the press, because the payment is checked as a difference from it.
    const int32_t before = prefs->credit;
    const int refusals = Refusals();
    Screen()->btn_rotation->FireClick(false);
    ASSERT_TRUE(RunUntil([&] { return !windows.empty(); }, 20s));
    auto* window =
        QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::CommonCongratulationUICtrl>(
            "CommonCongratulationUICtrl");
    // The second button is the plain collect, so the rise expected is 300 and not the doubled 600.
    // The callback takes the window's controller as its argument.
    windows.back()->secondBtnData->cb(*window);
    // Waits for the exact sum, so a payment of any other size ends in a timeout that prints the
    // credit reached.
    ASSERT_TRUE(RunUntil([&] { return prefs->credit == before + 300; }, 30s)) << prefs->credit;
    EXPECT_EQ(Refusals(), refusals);
}

}  // namespace

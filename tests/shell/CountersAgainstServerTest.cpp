#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "activities/GameAgainstServerFixture.h"
#include "activities/binders/MM302_dailySignIn/com_checkIn.h"
#include "activities/signin/SignInUI.h"
#include "activities/signin/SignInUICtrl.h"
#include "core/bus/GameDispatcher.h"
#include "data/state/PreferencesMgr.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/screens/HelpUI.h"
#include "puzzle/screens/HelpUICtrl.h"
#include "puzzle/screens/binders/G007_help/com_help.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/TitleBarUI.h"
#include "shell/TitleBarUICtrl.h"
#include "shell/ui/MM101_basicInfo/com_coins.h"
#include "shell/ui/MM101_basicInfo/com_gpCard.h"
#include "shell/ui/MM101_basicInfo/com_propertyInfo.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/Button.h"
#include "toolkit/TextField.h"

namespace {

using namespace std::chrono_literals;
using QuorelCore::ModuleMgr;

template <class Ctrl>
Ctrl* Find(const char* name) {
    return ModuleMgr::Instance()->GetUICtrl<Ctrl>(name);
}

// A new player against the local game server goes from the lobby into play, passes level 1 by
// tapping its largest groups and collects the level's chest; the counters on screen are read
// against the balances the server reported.
class CountersAgainstServerTest : public BrixelTest::GameAgainstServerFixture {
  protected:
    static ProjectApp::TitleBarUI* Bar() {
        auto* ctrl = Find<ProjectApp::TitleBarUICtrl>("TitleBarUICtrl");
        return ctrl != nullptr ? ctrl->ui() : nullptr;
    }
    static std::string CoinText() { return Bar()->Info()->com_coins->text_coin->Text(); }
    static std::string CashText() { return Bar()->Info()->com_gpCard->text_coin->Text(); }
    static std::string CoinBalance() {
        return std::to_string(ProjectApp::PreferencesMgr::Instance()->credit);
    }
    static std::string CashBalance() {
        return "Rp" + ProjectApp::MMCtrl::GetString(ProjectApp::GpCardCtrl::CurReward());
    }
    static ProjectApp::CommonCongratulationUI* Chest() {
        auto* ctrl = Find<ProjectApp::CommonCongratulationUICtrl>("CommonCongratulationUICtrl");
        ProjectApp::CommonCongratulationUI* ui = ctrl != nullptr ? ctrl->ui() : nullptr;
        return ui != nullptr && !ui->isClose ? ui : nullptr;
    }
    static bool ChestOffersCash() { return Chest()->text_reward->Text().starts_with("Rp"); }

    // The day's sign-in closed, then the lobby's play button.
    bool IntoPlay() {
        return RunUntil(
            [] {
                auto* signIn = Find<ProjectApp::SignInUICtrl>("SignInUICtrl");
                if (signIn != nullptr && signIn->ui() != nullptr && !signIn->ui()->isClose &&
                    signIn->ui()->ui != nullptr) {
                    signIn->ui()->ui->btn_close->FireClick(false);
                    return false;
                }
                auto* lobby = Find<ProjectApp::MainUICtrl>("MainUICtrl");
                if (lobby == nullptr || lobby->ui() == nullptr || !lobby->ui()->isOpen ||
                    lobby->ui()->ui == nullptr) {
                    return false;
                }
                lobby->ui()->ui->btn_play->FireClick(false);
                return true;
            },
            30s);
    }
    // Taps the largest group whenever the board is still, until the level's chest opens.
    bool PassLevel() {
        return RunUntil(
            [] {
                if (Chest() != nullptr) {
                    return true;
                }
                auto* help = Find<ProjectApp::HelpUICtrl>("HelpUICtrl");
                if (help != nullptr && help->ui() != nullptr && help->ui()->ui != nullptr &&
                    !help->ui()->isClose) {
                    help->ui()->ui->btn_ok->FireClick(false);
                }
                ProjectApp::GamePlayWorld* world = ProjectApp::GamePlayWorld::Instance();
                if (world == nullptr || world->Level().IsPlayingStartAni()) {
                    return false;
                }
                const std::vector<ProjectApp::Vector2Int> group = world->Level().GetMaxCells();
                if (group.size() >= 2) {
                    QuorelCore::GameDispatcher::Instance()->Dispatch(
                        ProjectApp::GamePlayMsg::BlockClick, QuorelCore::Payload(group.front()));
                }
                return false;
            },
            120s);
    }
};

TEST_F(CountersAgainstServerTest, ALevelPassShowsTheServersBalancesOnTheTitleBar) {
    StartAndLaunch();
    ASSERT_TRUE(RunUntil([&] { return GameStarted() && Bar() != nullptr; }, 60s));
    ASSERT_TRUE(IntoPlay());
    ASSERT_TRUE(PassLevel()) << "level 1 did not end in its chest";
    const int32_t before = ProjectApp::PreferencesMgr::Instance()->credit;
    EXPECT_EQ(CoinText(), CoinBalance());
    // The chest offers cash in place of its coins first; the player declines it for the coins.
    if (ChestOffersCash()) {
        Chest()->btn_close->FireClick(false);
        ASSERT_TRUE(RunUntil([] { return Chest() != nullptr && !ChestOffersCash(); }, 10s));
    }
    ProjectApp::CommonCongratulationUI* chest = Chest();
    ASSERT_TRUE(RunUntil([&] { return chest->btn_second->Visible(); }, 10s));
    chest->btn_second->FireClick(false);
    // The server's reply, then the coins' flight landing at the counter.
    ASSERT_TRUE(RunUntil(
        [&] { return ProjectApp::PreferencesMgr::Instance()->credit > before && !Chest(); }, 30s))
        << "credit " << ProjectApp::PreferencesMgr::Instance()->credit;
    RunReal(500ms);
    EXPECT_EQ(CoinText(), CoinBalance()) << "from " << before;
    EXPECT_EQ(CashText(), CashBalance());
    EXPECT_EQ(Refusals(), 0);

    // Cash the server pushes reaches the cash counter in the frame that reads it.
    const std::string cash = CashText();
    ASSERT_EQ(server.Command("cash 2"), "ok");
    ASSERT_TRUE(RunUntil([&] { return CashBalance() != cash; }, 10s));
    EXPECT_EQ(CashText(), CashBalance());
}

}  // namespace

#pragma once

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

namespace BrixelTest {

template <class Ctrl>
inline Ctrl* Find(const char* name) {
    return QuorelCore::ModuleMgr::Instance()->GetUICtrl<Ctrl>(name);
}

// A new player against the local game server: from the lobby into play, level 1 passed by
// tapping its largest groups, the level's chest collected as a player collects it.
class PlayAgainstServerFixture : public GameAgainstServerFixture {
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
            std::chrono::seconds(30));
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
            std::chrono::seconds(120));
    }
    // The chest offers cash in place of its coins first; the player declines it for the coins,
    // and collects them once the collect button shows.
    // The chest's coins; a chest that offers cash has none (declining its cash pays nothing).
    bool CollectChestCoins() {
        if (ChestOffersCash()) {
            return false;
        }
        ProjectApp::CommonCongratulationUI* chest = Chest();
        if (!RunUntil([&] { return chest->btn_second->Visible(); })) {
            return false;
        }
        chest->btn_second->FireClick(false);
        return true;
    }
};

}  // namespace BrixelTest

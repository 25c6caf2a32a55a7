#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/GameAgainstServerFixture.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "money/cash/GpCardCtrl.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/GoldFlySystem.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/Vector2Int.h"
#include "puzzle/rewards/ChestUI.h"
#include "puzzle/rewards/RandomChestUICtrl.h"
#include "puzzle/screens/PropPushUI.h"
#include "puzzle/screens/PropPushUICtrl.h"
#include "puzzle/screens/binders/G008_propPush/com_propPush.h"
#include "puzzle/screens/binders/G502_randomChest/com_chest.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ui/MM508_main/com_main.h"
#include "support/ServerLedger.h"
#include "toolkit/Button.h"

namespace BrixelTest {

// The game against the local game server, played as a player plays: into a level from the
// lobby's play button, a tap on the largest group each time the board is free, and an answer to
// every reward screen that shows. What the screens showed and the player took is counted by
// kind of ledger row, to be held against the server's own rows.
class PlayAgainstServerFixture : public GameAgainstServerFixture {
  protected:
    using Data = ProjectApp::CommonCongratulateData;

    // What the player took, as ledger rows the server should hold.
    struct Taken {
        int goldCash = 0;
        int goldCoins = 0;
        int drawnCash = 0;
        int coins = 0;
    };

    ~PlayAgainstServerFixture() override {
        for (const auto& remove : removers_) {
            remove();
        }
    }

    // Launched, past the login, the sign-in closed; low targets so that every level passes.
    void StartPlayer() {
        ASSERT_NO_FATAL_FAILURE(StartAndLaunch());
        ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, std::chrono::seconds(60)));
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(
            ProjectApp::UICtrlMsg::MM_SignInUI_Close);
        std::string rows = "[";
        for (int level = 1; level <= 20; ++level) {
            rows += std::string(level > 1 ? "," : "") + R"({"id":)" + std::to_string(level) +
                    R"(,"targetScores":50})";
        }
        LoadRows(*ProjectApp::Data::TargetScoresVOModel::Instance(), rows + "]");
        Prefs()->Set(ProjectApp::PreferencesField::hasPropTutorial, true);
        Record();
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr; }, std::chrono::seconds(20)));
        baseline = ReadLedger(server.DataDir()).size();
    }

    void EnterPlay() {
        Click(Lobby()->ui->btn_play);
        ASSERT_TRUE(RunUntil([] { return ProjectApp::GamePlayWorld::Instance() != nullptr; }));
    }

    // Plays until the level has passed and the next one began; false when it took too long.
    bool PlayLevel() {
        const int levels = nextLevels;
        for (int rounds = 0; rounds < 4000 && nextLevels == levels && !stuck; ++rounds) {
            if (AnswerScreens()) {
                Run(0.3);
                continue;
            }
            if (!TapLargestGroup()) {
                Run(0.2);
            }
        }
        return nextLevels > levels;
    }

    // Waits until the server's new rows hold what was taken (or the time passes), then a while
    // longer, so that a row paid twice shows too.
    std::vector<LedgerRow> SettledLedger() {
        RunUntil(
            [this] {
                const std::vector<LedgerRow> rows = NewRows();
                return CountRows(rows, IsGoldCash) >= taken.goldCash &&
                       CountRows(rows, IsGoldCoins) >= taken.goldCoins;
            },
            std::chrono::seconds(20));
        RunReal(std::chrono::seconds(2));
        return NewRows();
    }
    std::vector<LedgerRow> NewRows() const {
        std::vector<LedgerRow> rows = ReadLedger(server.DataDir());
        rows.erase(rows.begin(),
                   rows.begin() + static_cast<std::ptrdiff_t>(std::min(baseline, rows.size())));
        return rows;
    }
    static int CountRows(const std::vector<LedgerRow>& rows,
                         const std::function<bool(const LedgerRow&)>& which) {
        int n = 0;
        for (const LedgerRow& row : rows) {
            n += which(row) ? 1 : 0;
        }
        return n;
    }
    // A gold block's cash is justified by the fixed cash cell; a drawn cash reward by a table's
    // reward range.
    static bool IsGoldCash(const LedgerRow& row) {
        return row.kind == "spec_coin" && row.source.rfind("MMGpCardConst_", 0) == 0;
    }
    static bool IsDrawnCash(const LedgerRow& row) {
        return row.kind == "spec_coin" && row.source.find("_rewardRange") != std::string::npos;
    }
    // A gold block's coins are justified by the AppCommon table; a reward window's by its own.
    static bool IsGoldCoins(const LedgerRow& row) {
        return row.kind == "credit" && row.source.rfind("AppCommon_", 0) == 0;
    }
    static bool IsWindowCoins(const LedgerRow& row) {
        return row.kind == "credit" && row.change > 0 && !IsGoldCoins(row);
    }

    static ProjectApp::MainUI* Lobby() {
        auto* lobby =
            QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::MainUICtrl>("MainUICtrl");
        ProjectApp::MainUI* shown = lobby != nullptr ? lobby->ui() : nullptr;
        return shown != nullptr && shown->ui != nullptr ? shown : nullptr;
    }
    static ProjectApp::PreferencesMgr* Prefs() { return ProjectApp::PreferencesMgr::Instance(); }
    static void Click(Toolkit::Button* button) {
        ASSERT_NE(button, nullptr);
        button->DispatchEvent(Toolkit::EventType::Click);
    }

    // How the next cash offers are answered, in turn; once used up, cash is collected.
    std::vector<bool> declineCash;
    // Every reward button is tapped twice, as a hurried player does.
    bool doubleTap = true;
    Taken taken;
    int goldBlocks = 0;
    int cashDeclined = 0;
    int chestsGivenUp = 0;
    int offersClosed = 0;
    int nextLevels = 0;
    int clears = 0;

  private:
    void Record() {
        Listen(QuorelCore::UICtrlDispatcher::Instance(),
               ProjectApp::UICtrlMsg::CongratulationUI_Open, [this](const std::any& payload) {
                   if (const auto* data = std::any_cast<std::shared_ptr<Data>>(&payload)) {
                       lastWindow = *data;
                   }
               });
        using ProjectApp::GamePlayMsg;
        Listen(
            QuorelCore::GameDispatcher::Instance(), GamePlayMsg::EliminateGoldBlock,
            [this](const std::any&) {
                ++goldBlocks;
                ++(ProjectApp::GoldFlySystem::IsPaypleReward() ? taken.goldCash : taken.goldCoins);
            });
        Listen(QuorelCore::GameDispatcher::Instance(), GamePlayMsg::NextLevel,
               [this](const std::any&) { ++nextLevels; });
        Listen(QuorelCore::GameDispatcher::Instance(), GamePlayMsg::EliminateEnd,
               [this](const std::any&) { ++clears; });
    }
    template <class Bus>
    void Listen(Bus* bus, uint32_t id, std::function<void(const std::any&)> f) {
        const auto listener = Bus::ListenerType::FromFunction(std::move(f));
        bus->AddListener(id, listener);
        removers_.push_back([id, listener] {
            if (Bus* now = Bus::Instance()) {
                now->RemoveListener(id, listener);
            }
        });
    }

    // One tap on the largest group once the board is free; false when there was none to make.
    bool TapLargestGroup() {
        ProjectApp::GamePlayWorld* world = ProjectApp::GamePlayWorld::Instance();
        if (world == nullptr || world->Level().IsPlayingStartAni() ||
            world->Level().GetAllEliminateCell().empty()) {
            return false;
        }
        const ProjectApp::Vector2Int cell = world->Level().GetMaxCells().front();
        const int before = clears;
        QuorelCore::GameDispatcher::Instance()->Dispatch(ProjectApp::GamePlayMsg::BlockClick,
                                                         std::any(cell));
        RunUntil([this, before] { return clears > before; }, std::chrono::seconds(10));
        return true;
    }

    // Answers the reward screen that shows; false when none does.
    bool AnswerScreens() {
        if (ProjectApp::CommonCongratulationUI* window = RewardWindow()) {
            if (lastWindow == answered) {
                ADD_FAILURE() << "a reward window stays after its answer";
                stuck = true;
                return false;
            }
            answered = lastWindow;
            AnswerReward(*window);
            return true;
        }
        auto* chests = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::RandomChestUICtrl>(
            "RandomChestUICtrl");
        if (ProjectApp::ChestUI* chest = chests != nullptr ? chests->chestUi() : nullptr) {
            Click(chest->ui->btn_giveUp);
            ++chestsGivenUp;
            return true;
        }
        auto* offers = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::PropPushUICtrl>(
            "PropPushUICtrl");
        if (ProjectApp::PropPushUI* offer = offers != nullptr ? offers->ui() : nullptr) {
            Click(offer->ui->btn_close);
            ++offersClosed;
            return true;
        }
        return false;
    }
    static ProjectApp::CommonCongratulationUI* RewardWindow() {
        auto* ctrl =
            QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::CommonCongratulationUICtrl>(
                "CommonCongratulationUICtrl");
        ProjectApp::CommonCongratulationUI* ui = ctrl != nullptr ? ctrl->ui() : nullptr;
        return ui != nullptr && ui->isOpen && !ui->isClose ? ui : nullptr;
    }
    void AnswerReward(ProjectApp::CommonCongratulationUI& window) {
        const bool cash = lastWindow != nullptr && lastWindow->iconUrl == Data::CashIconUrl;
        // From the fourth cash reward on, collecting needs a video, which this host has none of.
        const bool needsVideo = ProjectApp::GpCardCtrl::RewardCount() > 2;
        if (cash &&
            ((nextCashOffer < declineCash.size() && declineCash[nextCashOffer++]) || needsVideo)) {
            Tap(window.btn_close);
            ++cashDeclined;
        } else if (cash) {
            Tap(window.btn_first);
            ++taken.drawnCash;
        } else {
            // The coin window's COLLECT shows after a second and a half.
            RunUntil([&window] { return window.isClose || window.btn_second->Visible(); },
                     std::chrono::seconds(5));
            Tap(window.btn_second);
            ++taken.coins;
        }
        // The flight lands and the window closes before the next answer.
        RunUntil([] { return RewardWindow() == nullptr; }, std::chrono::seconds(15));
    }
    void Tap(Toolkit::Button* button) {
        Click(button);
        if (doubleTap) {
            Click(button);
        }
    }

    std::shared_ptr<Data> lastWindow;
    std::shared_ptr<Data> answered;
    bool stuck = false;
    std::size_t nextCashOffer = 0;
    std::size_t baseline = 0;
    std::vector<std::function<void()>> removers_;
};

}  // namespace BrixelTest

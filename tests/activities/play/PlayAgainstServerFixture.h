#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstddef>
#include <deque>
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
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "money/cash/GpCardCtrl.h"
#include "native/common/CommonGlobal.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/GoldFlySystem.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/Vector2Int.h"
#include "puzzle/rewards/ChestUI.h"
#include "puzzle/rewards/PassLevelRewardUI.h"
#include "puzzle/rewards/PassLevelRewardUICtrl.h"
#include "puzzle/rewards/RandomChestUICtrl.h"
#include "puzzle/screens/FlightItemUI.h"
#include "puzzle/screens/FlightItemUICtrl.h"
#include "puzzle/screens/PropPushUI.h"
#include "puzzle/screens/PropPushUICtrl.h"
#include "puzzle/screens/binders/G008_propPush/com_propPush.h"
#include "puzzle/screens/binders/G105_passLevel/btn_passItem.h"
#include "puzzle/screens/binders/G105_passLevel/btn_rewardItem.h"
#include "puzzle/screens/binders/G105_passLevel/com_passLevelReward.h"
#include "puzzle/screens/binders/G502_randomChest/com_chest.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_FlightItem.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_Item.h"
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
    using Common = ProjectApp::Data::AppCommonVOStatic;

    // What the player took, as ledger rows the server should hold.
    struct Taken {
        int goldCash = 0;
        int goldCoins = 0;
        int drawnCash = 0;
        int coins = 0;
        int giftCash = 0;
    };
    // A flying gift's surprise window as the run answered it: the prizes its cards revealed and
    // the server's cash rows written while it was answered (no board is played meanwhile).
    struct GiftWindow {
        bool giftSwitch = false;
        std::vector<float> prizes;
        std::vector<LedgerRow> cashRows;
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
            if (takeGifts && FlyingGift() != nullptr) {
                TakeGift();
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
                return CountRows(rows, IsFixedCash) >= taken.goldCash + taken.giftCash &&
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
    // A gold block's cash and a surprise window's prize are justified by the fixed cash cell; a
    // drawn cash reward by a table's reward range.
    static bool IsFixedCash(const LedgerRow& row) {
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

    // The player stays on the board, answering what shows, until a flying gift comes; false when
    // none came within two of its intervals on the game's clock.
    bool WaitForGift() {
        const double limit = 2.0 * std::max(Common::bigGiftTime1, Common::bigGiftTime2) + 10.0;
        for (double waited = 0; waited < limit && FlyingGift() == nullptr && !stuck;) {
            if (!AnswerScreens()) {
                Run(0.25);
                waited += 0.25;
            }
        }
        return FlyingGift() != nullptr;
    }
    // The flying gift is left alone until its flight across the board ends.
    void LetGiftGo() {
        for (int steps = 0; steps < 200 && FlyingGift() != nullptr; ++steps) {
            Run(0.1);
        }
        EXPECT_EQ(FlyingGift(), nullptr) << "a flight that does not end";
        ++giftsIgnored;
    }
    // Taps the flying gift (twice, when hurried) and answers the surprise window it opens.
    void TakeGift() {
        ProjectApp::FlightItemUI* gift = FlyingGift();
        ASSERT_NE(gift, nullptr);
        Tap(gift->flightAnim->btn_getReward);
        ASSERT_TRUE(RunUntil([] { return GiftWindowShown() != nullptr; }, std::chrono::seconds(5)))
            << "the tapped gift opens no surprise window";
        AnswerGiftWindow(*GiftWindowShown());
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
    // A flying gift that comes during play is tapped.
    bool takeGifts = false;
    int giftsIgnored = 0;
    int giftWindowsOpened = 0;
    // Prizes revealed while the gift switch was off, which the server refuses.
    int giftCashRefused = 0;
    std::vector<GiftWindow> giftWindows;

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
        Listen(QuorelCore::UICtrlDispatcher::Instance(),
               ProjectApp::UICtrlMsg::MM_PassLevelRewardUI_Open,
               [this](const std::any&) { ++giftWindowsOpened; });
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
        if (ProjectApp::PassLevelRewardUI* surprise = GiftWindowShown()) {
            AnswerGiftWindow(*surprise);
            return true;
        }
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
    static ProjectApp::FlightItemUI* FlyingGift() {
        auto* ctrl = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::FlightItemUICtrl>(
            "FlightItemUICtrl");
        ProjectApp::FlightItemUI* ui = ctrl != nullptr ? ctrl->ui() : nullptr;
        return ui != nullptr && ui->IsHasReward() ? ui : nullptr;
    }
    static ProjectApp::PassLevelRewardUICtrl* GiftWindowCtrl() {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::PassLevelRewardUICtrl>(
            "PassLevelRewardUICtrl");
    }
    static ProjectApp::PassLevelRewardUI* GiftWindowShown() {
        ProjectApp::PassLevelRewardUICtrl* ctrl = GiftWindowCtrl();
        return ctrl != nullptr ? ctrl->ui() : nullptr;
    }
    // Every card is tapped once the cards take taps; those behind a video open if the host's
    // video answers in time. The bonus chest is tapped too (it pays only once all four are open),
    // then the window is closed: every other window once its prizes' flights have landed, the
    // others at once, with the cards still turning. The prizes shown are the first of the reveal
    // order, one per card opened.
    void AnswerGiftWindow(ProjectApp::PassLevelRewardUI& window) {
        GiftWindow record;
        record.giftSwitch = ProjectApp::CommonGlobal::Instance()->GiftSwitch();
        RunUntil([&window] { return window.isClose || window.IsReady(); },
                 std::chrono::seconds(10));
        // Gold trails still flying when the window opened land before its prizes are counted.
        RunUntil(
            [this] { return CountRows(NewRows(), IsFixedCash) >= taken.goldCash + taken.giftCash; },
            std::chrono::seconds(10));
        const std::size_t before = NewRows().size();
        const std::deque<ProjectApp::PassItemData> order = GiftWindowCtrl()->passItemDataQueue;
        for (int32_t card = 0; card < ProjectApp::PassLevelRewardUI::Cards && !window.isClose;
             ++card) {
            const int32_t opened = window.count();
            Tap(window.Card(card));
            EXPECT_LE(window.count(), opened + 1) << "one tap on a card opens it once";
        }
        const auto cashSince = [this, before] {
            std::vector<LedgerRow> rows = NewRows();
            rows.erase(rows.begin(),
                       rows.begin() + static_cast<std::ptrdiff_t>(std::min(before, rows.size())));
            std::erase_if(rows, [](const LedgerRow& row) { return row.kind != "spec_coin"; });
            return rows;
        };
        const auto opened = [&window, &record] {
            return record.giftSwitch && !window.isClose ? static_cast<std::size_t>(window.count())
                                                        : 0;
        };
        if (giftWindows.size() % 2 == 0) {
            RunReal(std::chrono::seconds(3));
            RunUntil([&] { return cashSince().size() >= opened(); }, std::chrono::seconds(15));
            RunReal(std::chrono::seconds(2));
        }
        if (!window.isClose) {
            for (int32_t i = 0; i < window.count() && i < static_cast<int32_t>(order.size()); ++i) {
                record.prizes.push_back(order[static_cast<std::size_t>(i)].reward);
            }
            Tap(window.ui->btn_rewardItem);
            Tap(window.ui->btn_close);
        }
        EXPECT_TRUE(RunUntil([] { return GiftWindowShown() == nullptr; }, std::chrono::seconds(5)))
            << "the surprise window stays after its close";
        (record.giftSwitch ? taken.giftCash : giftCashRefused) +=
            static_cast<int>(record.prizes.size());
        const std::size_t paid = record.giftSwitch ? record.prizes.size() : 0;
        RunUntil([&] { return cashSince().size() >= paid; }, std::chrono::seconds(15));
        RunReal(std::chrono::seconds(2));
        record.cashRows = cashSince();
        giftWindows.push_back(std::move(record));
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

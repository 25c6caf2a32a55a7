/*
 * Runs one chest visit at a time, from the open request to the completion of the task step that
 * may come with it. A tap on get shows a video; once earned, a row is drawn and the window shows a
 * prop or coins, the coins being paid when their flight lands. mVisit identifies the current
 * visit, so late video and flight callbacks can tell whether their chest is still there. CloseUI
 * is the common way out: it schedules the step's completion, ends the visit and closes the window.
 */
#include "puzzle/rewards/RandomChestUICtrl.h"

#include <any>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TaskProcedure.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/BaseRandomChestVO.h"
#include "native/ChannelMgr.h"
#include "native/services/StatisticCtrl.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/rewards/ChestUI.h"
#include "puzzle/rewards/RandomChestModel.h"
#include "puzzle/screens/HandedStep.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

using QuorelCore::Payload;
using Util = PuzzleScreenUtil;

constexpr const char* VideoTag = "INGAME_RANDOMCHEST";

}  // namespace

// Tests isClose but not isOpen, so a held window counts even before it is marked open.
ChestUI* RandomChestUICtrl::chestUi() const {
    auto* window = static_cast<ChestUI*>(HeldUI());
    return window != nullptr && !window->isClose ? window : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> RandomChestUICtrl::MakeUI() {
    return CreateUI<ChestUI>();
}

void RandomChestUICtrl::OnInit() {
    // Null when the module manager is missing or the model has another type. A prop row can still
    // be shown then, but coins are not paid, because GetChest reads its row from the model.
    model = moduleMgr != nullptr
                ? dynamic_cast<RandomChestModel*>(moduleMgr->GetModel("RandomChestModel"))
                : nullptr;
}

void RandomChestUICtrl::OnDispose() {
    model = nullptr;
    mTask.reset();
    mVisit.reset();
}

void RandomChestUICtrl::AddListener() {
    using Self = RandomChestUICtrl;
    listeners.Add<&Self::OnOpenRequest>(uiCtrlDispatcher, UICtrlMsg::RandomChestUI_Open, this);
    listeners.Add<&Self::OnCloseRequest>(uiCtrlDispatcher, UICtrlMsg::RandomChestUI_Close, this);
    listeners.Add<&Self::OnNewDayStart>(ctrlDispatcher, CtrlMsg::MM_NewDayStart, this);
    listeners.Add<&Self::OnUIClose>(QuorelCore::AppDispatcher::Instance(),
                                    QuorelCore::AppMsg::UIEvent_UIClose, this);
}

void RandomChestUICtrl::OpenUI(const Payload& payload) {
    // A second chest while one is pending must not take over the held step.
    if (mTask != nullptr || chestUi() != nullptr) {
        LogUtil::LogWarning("[RandomChestUICtrl] a chest is already pending");
        CompleteHandedStep(payload);
        return;
    }
    const auto* step = std::any_cast<std::shared_ptr<QuorelCore::TaskProcedure>>(&payload);
    mTask = step != nullptr ? *step : nullptr;
    // The task and visit must be in place before the base open, because OnOpenUIFailed completes
    // the one and clears the other.
    mVisit = std::make_shared<Visit>();
    BaseUICtrl::OpenUI(payload);
    mWindow = chestUi();
}

void RandomChestUICtrl::OnOpenUIFailed() {
    mVisit.reset();
    // Moving the task out empties mTask first, so the step is completed once and a new chest
    // requested during completion does not find the old one pending.
    if (std::shared_ptr<QuorelCore::TaskProcedure> task = std::move(mTask)) {
        task->InvokeComplete();
    }
}

void RandomChestUICtrl::CloseUI(const Payload& payload) {
    // The payload may carry the delay, but it must hold exactly a float: a double would not match
    // and CompleteDelay would be used.
    const auto* seconds = std::any_cast<float>(&payload);
    FinishTask(seconds != nullptr ? *seconds : CompleteDelay);
    mVisit.reset();
    // Cleared before the base close, so a close event raised by it no longer matches in OnUIClose
    // and cannot start a second CloseUI.
    mWindow = nullptr;
    BaseUICtrl::CloseUI(payload);
}

void RandomChestUICtrl::FinishTask(float seconds) {
    // A second call finds mTask empty and does nothing.
    if (std::shared_ptr<QuorelCore::TaskProcedure> task = std::move(mTask)) {
        task->DelayInvokeComplete(seconds);
    }
}

void RandomChestUICtrl::OnNewDayStart(const Payload& /*payload*/) {
    RandomChestModel::ResetCoinOutput();
}

void RandomChestUICtrl::OnUIClose(const Payload& payload) {
    // The window went another way (its screen layer closed): nothing more will come from it.
    const auto* closed = std::any_cast<QuorelCore::BaseUI*>(&payload);
    if (closed != nullptr && mWindow != nullptr && *closed == mWindow) {
        CloseUI({});
    }
}

void RandomChestUICtrl::OnClickGet() {
    // The callback holds its own reference to this visit, so comparing it with mVisit shows
    // whether the chest was closed or replaced during the video.
    const std::shared_ptr<Visit> visit = mVisit;
    if (visit == nullptr || visit->videoPending || visit->opened) {
        return;
    }
    visit->videoPending = true;
    Util::ShowVideo(
        [this, visit](bool isEarned) {
            // Cleared before the checks, so after an unearned video the player can tap again.
            visit->videoPending = false;
            if (!isEarned || visit != mVisit || visit->opened || chestUi() == nullptr) {
                return;
            }
            visit->opened = true;
            WorldMoneyGate::AllowCashFreeReward();
            OpenChest();
        },
        VideoTag);
}

// Expects an open window, which OnClickGet has checked: the prop and coin branches use it without
// a test.
void RandomChestUICtrl::OpenChest() {
    if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
        statistic->PayPal_click();
    }
    const Data::BaseRandomChestVO* row = RandomChestModel::GetRandomChest();
    // Stored even when null, so the row of an earlier chest does not stay current.
    if (model != nullptr) {
        model->SetCurrentChestVO(row);
    }
    ChestUI* window = chestUi();
    if (row == nullptr) {
        // Nothing can be drawn today: the chest closes empty.
        CloseUI({});
        return;
    }
    if (row->type == RandomChestModel::TYPE_PROP) {
        window->SetRewardStatus(ChestUI::PageProp);
        RandomChestModel::GetPropHintText(*row);
        Util::Statistic("random_chest_ad_click");
        window->ProduceProp(*row);
    } else if (row->type == RandomChestModel::TYPE_CHEST) {
        // Drawn once and passed on, so the amount shown, counted toward the cap and paid is the
        // same.
        const int32_t coins = row->DrawCoins();
        if (model != nullptr) {
            model->SetCurrentCoin(coins);
        }
        window->SetCoin(coins);
        window->SetRewardStatus(ChestUI::PageChest);
        GetChest(coins);
        Util::Statistic("random_chest_ad_click");
    } else {
        LogUtil::LogWarning("[RandomChestUICtrl] a chest row of an unknown type pays nothing");
        if (mVisit != nullptr) {
            // Both click handlers return while opened is set, so clearing it lets the player try
            // again or give up.
            mVisit->opened = false;
        }
    }
}

void RandomChestUICtrl::GetChest(int32_t coins) {
    const Data::BaseRandomChestVO* row = model != nullptr ? model->GetCurrentChestVO() : nullptr;
    if (row == nullptr) {
        LogUtil::LogError("[RandomChestUICtrl] no chest row to justify the coins");
        CloseUI({});
        return;
    }
    // Counted at launch rather than on landing, so a draw made during the flight already sees it:
    // with a limit of 100, 80 plus 30 gives 110 and the next draw is capped.
    PreferencesMgr& prefs = Util::Prefs();
    prefs.Set(PreferencesField::todayGetCoinFromRandomChest,
              prefs.todayGetCoinFromRandomChest() + coins);
    // The flight may outlive the window; the coins are paid when it lands whatever closed it,
    // and only this visit's window is closed by it.
    std::weak_ptr<Visit> visit = mVisit;
    // The row is captured because the model's current row may have changed by the time the coins
    // land.
    WorldMoneyGate::FlyCoins(coins, [this, coins, row, visit] {
        Util::Prefs().UnsafeSaveCredit(coins, *row);
        if (const std::shared_ptr<Visit> current = visit.lock(); current && current == mVisit) {
            CloseUI({});
        }
    });
}

void RandomChestUICtrl::OnClickGiveUp() {
    // Once a chest is opened its prize is under way, so giving up is ignored. A video still
    // pending does not block it: CloseUI drops the visit, and the late callback then opens
    // nothing.
    if (mVisit == nullptr || mVisit->opened) {
        return;
    }
    Util::Statistic("random_chest_give_up_click");
    CloseUI({});
    if (ChannelMgr* channel = Util::Channel()) {
        channel->ShowMMGameBackInterstitialAd(nullptr);
    }
}

void RandomChestUICtrl::OnClickPropGet() {
    Util::ShowVideo(
        [this](bool isEarned) {
            if (!isEarned) {
                return;
            }
            Util::Statistic("random_chest_ad_click");
            // The 1.5f suffix matters, since CloseUI looks for a float; it delays the step's
            // completion by 1.5 seconds in place of CompleteDelay.
            CloseUI(Payload(1.5f));
        },
        VideoTag);
}

}  // namespace ProjectApp

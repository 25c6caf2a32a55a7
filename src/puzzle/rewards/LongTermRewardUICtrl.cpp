/*
 * Turns a tap on a reward row into a rewarded video, and an earned video into coins or cash that
 * arrive through a flying reward. A tap is checked against the button's pages, and the answer is
 * checked again against the preferences, since both may have changed while the video ran. Day
 * tasks are marked as collected before their flight starts, and a level goal is marked as in
 * flight; the money and the saving follow in the flight's callback. The window is looked up anew
 * each time, so a payment does not depend on its being open.
 */
#include "puzzle/rewards/LongTermRewardUICtrl.h"

#include <cmath>
#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/BaseDayRewardVO.h"
#include "data/tables/rewards/LongTermRewardVOModel.h"
#include "native/ChannelMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "puzzle/rewards/LongTermRewardUI.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G503_longTermReward/btn_getReward.h"
#include "puzzle/screens/binders/G503_longTermReward/com_taskItem.h"
#include "toolkit/Controller.h"
#include "toolkit/Transition.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

using QuorelCore::Payload;
using Util = PuzzleScreenUtil;

// The entry can be written through this pointer, which changes the stored list in place;
// SaveDayTasks is still needed to save the change.
Data::DayTaskDate* DayTaskAt(int32_t index) {
    const auto& list = Util::Prefs().Get(PreferencesField::dayTaskDateList);
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(index)];
}

void SaveDayTasks() {
    Util::Prefs().Save(PreferencesField::dayTaskDateList);
}

}  // namespace

LongTermRewardUI* LongTermRewardUICtrl::ui() const {
    // The static cast relies on MakeUI, which creates only this window type. A window that is held
    // but already closed counts as none.
    auto* window = static_cast<LongTermRewardUI*>(HeldUI());
    return window != nullptr && !window->isClose ? window : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> LongTermRewardUICtrl::MakeUI() {
    return CreateUI<LongTermRewardUI>();
}

void LongTermRewardUICtrl::OnInit() {
    model = moduleMgr != nullptr
                ? dynamic_cast<LongTermRewardModel*>(moduleMgr->GetModel("LongTermRewardModel"))
                : nullptr;
}

void LongTermRewardUICtrl::OnDispose() {
    model = nullptr;
}

void LongTermRewardUICtrl::AddListener() {
    using Self = LongTermRewardUICtrl;
    listeners.Add<&Self::OnOpenRequest>(uiCtrlDispatcher, UICtrlMsg::LongTermRewardUI_Open, this);
    listeners.Add<&Self::OnCloseRequest>(uiCtrlDispatcher, UICtrlMsg::LongTermRewardUI_Close, this);
    // The switch decides whether cash rows stay in the list, so a change of it rebuilds an open
    // window.
    listeners.Add<&Self::RefreshDayReward>(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, this);
}

void LongTermRewardUICtrl::OpenUI(const Payload& payload) {
    if (ui() != nullptr) {
        return;
    }
    BaseUICtrl::OpenUI(payload);
}

void LongTermRewardUICtrl::CloseUI(const Payload& payload) {
    // Without this test a close request with no open window would still run the sign-in check and
    // ask for an advert.
    if (ui() == nullptr) {
        return;
    }
    BaseUICtrl::CloseUI(payload);
    WorldMoneyGate::CheckSignIn();
    if (ChannelMgr* channel = Util::Channel()) {
        channel->ShowMMGameBackInterstitialAd(nullptr);
    }
}

void LongTermRewardUICtrl::RefreshDayReward(const Payload& /*payload*/) {
    if (LongTermRewardUI* window = ui()) {
        window->RefreshList();
    }
}

void LongTermRewardUICtrl::Collect(UI::G503_longTermReward::com_taskItem& row, int32_t dayTask) {
    UI::G503_longTermReward::btn_getReward& button = *row.btn_getReward;
    // The test uses the page the row was drawn with: 0 stands for an unfinished task, and also for
    // a goal whose cash is in flight.
    if (button.rewardFinish->SelectedIndex() == 0) {
        Util::Toast(Util::Translate("The current task is not complete!"));
        return;
    }
    if (button.getReward->SelectedIndex() == 1) {
        Util::Toast(Util::Translate("The current quest reward has been received!"));
        return;
    }
    // The row may be rebuilt or gone when the video answers: only what it stands for is kept.
    const int32_t goalIndex = Util::Prefs().longTermGpCardCurrentIndex();
    // The position is taken at the tap because the pooled button may stand elsewhere, or for
    // another row, when the answer comes.
    const Engine::Vector2 start = QuorelCore::UiKitExtension::GetUIPos(button);
    Util::ShowVideo(
        [this, dayTask, goalIndex, start](bool isEarned) {
            if (isEarned) {
                CollectEarned(dayTask, goalIndex, start);
            }
        },
        VideoTag);
}

void LongTermRewardUICtrl::CollectEarned(int32_t dayTask, int32_t goalIndex,
                                         Engine::Vector2 start) {
    // If goal 2 was tapped and the stored index has reached 3 by the time of the answer, the
    // comparison fails and the new goal is not paid by the old video.
    if (dayTask == LongTermRewardUI::LevelGoal) {
        // A late second answer, or a goal already paid, pays nothing.
        if (goalIndex != Util::Prefs().longTermGpCardCurrentIndex() || mGoalInFlight == goalIndex ||
            !LongTermRewardModel::CheckHaveRewardToCollect()) {
            return;
        }
        // Set before the flight starts, because its callback resets the mark to -1; the refresh
        // below then already draws the goal as not collectable.
        mGoalInFlight = goalIndex;
        GetGpCard(start, true, 0);
    } else {
        Data::DayTaskDate* task = DayTaskAt(dayTask);
        if (task == nullptr || task->finishState != 1 || task->getreward == 1) {
            return;
        }
        // Marked before the payment starts, so a second answer for this task stops at the test
        // above.
        task->getreward = 1;
        if (task->daytaskRewardType != 0) {
            GetGpCard(start, false, task->dayreward);
        } else {
            // Coins are whole numbers and the fraction is dropped: 12.9 pays 12.
            GetCoin(start, static_cast<int32_t>(std::trunc(task->dayreward)));
        }
    }
    if (LongTermRewardUI* window = ui()) {
        window->RefreshList();
    }
}

void LongTermRewardUICtrl::GetCoin(Engine::Vector2 start, int32_t amount) {
    WorldMoneyGate::FlyReward(false, static_cast<float>(amount), start, [this, amount] {
        // The row is looked up on landing. Without a model or a chosen row the first day-task row
        // stands in, and if there is none either, no coins are credited.
        const Data::BaseDayRewardVO* row = model != nullptr ? model->mCurVo : nullptr;
        if (row == nullptr) {
            row = LongTermRewardModel::GetVo(0);
        }
        if (row != nullptr) {
            Util::Prefs().UnsafeSaveCredit(amount, *row);
        } else {
            LogUtil::LogError("[LongTermRewardUICtrl] no day-task row to justify the coins");
        }
        SaveDayTasks();
    });
    Util::ToScreens(UICtrlMsg::TopBarUI_CheckShowGift);
}

void LongTermRewardUICtrl::GetGpCard(Engine::Vector2 start, bool isLongReward, float dayReward) {
    float amount = dayReward;
    if (isLongReward) {
        const Data::LongTermRewardVO* goal = LongTermRewardModel::GetCurLongTermRewardVO();
        // For a goal this amount only feeds the flight; on landing FetchGpCardReward reads the
        // goal again and pays that row's reward.
        amount = goal != nullptr ? goal->reward : 0.0f;
    }
    WorldMoneyGate::FlyReward(true, amount, start, [this, isLongReward, amount] {
        if (isLongReward) {
            LongTermRewardModel::FetchGpCardReward();
            // The mark is lifted after the index has moved on, so the paid goal is covered by one
            // or the other throughout.
            mGoalInFlight = -1;
            if (ChannelMgr* channel = Util::Channel()) {
                // The index is read after the payment, so paying goal 0 reports "1".
                channel->SendStatisticEventWithParam(
                    "google_card_ad_click",
                    std::to_string(Util::Prefs().longTermGpCardCurrentIndex()));
                channel->SendStatisticEventWithParam("video_ad_play", "pp_longterm");
            }
            if (LongTermRewardUI* window = ui()) {
                window->RefreshList();
            }
        } else {
            // A day task pays the captured amount alone, leaving the goal index and the running
            // total untouched.
            LongTermRewardModel::FetchGpCardReward(amount);
        }
        SaveDayTasks();
    });
    Util::ToScreens(UICtrlMsg::TopBarUI_CheckShowGift);
}

}  // namespace ProjectApp

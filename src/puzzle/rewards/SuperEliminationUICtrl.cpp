/*
 * Runs one coin chest at a time, from the flow's request to the completion of its step. OpenUI
 * prices the chest from the band of the current count and hands it to ShowReward, whose two
 * buttons both end in GetCoin, the one place that pays. The button, flight and cash callbacks hold
 * their own chest and compare it with mChest, so an answer for a finished chest cannot pay or
 * close a later one. Normal endings meet in CloseUI, which drops the chest and releases the step;
 * a refusal before any window opens completes the step directly.
 */
#include "puzzle/rewards/SuperEliminationUICtrl.h"

#include <any>
#include <cmath>
#include <string>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TaskProcedure.h"
#include "core/timer/TimerTask.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/SuperNewVariants.h"
#include "native/ChannelMgr.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/rewards/SuperEliminationModel.h"
#include "puzzle/screens/HandedStep.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "toolkit/Button.h"
#include "tween/Tween.h"
#include "util/log/LogUtil.h"
#include "util/text/StrExt.h"

namespace ProjectApp {

namespace {

using QuorelCore::Payload;
using Util = PuzzleScreenUtil;

constexpr const char* OpenedChestUrl = "ui://A000_common/icon_box_o";

std::string WholeNumber(int32_t value) {
    return QuorelCore::StrExt::Format("{0}", value);
}

// The range is two ordered bounds, low then high. Equal bounds pass, so {5, 5} is a valid band,
// while {8, 3} or a single number is refused. OpenUI checks this before it calls DrawCoin.
bool HasCoinRange(const Data::BaseSuperNewVO& band) {
    return band.coin.size() >= 2 && band.coin[0] <= band.coin[1];
}

}  // namespace

// One chest on show: the band that priced it, the single amount, and whether it has been paid.
struct SuperEliminationUICtrl::Chest {
    // Kept for the whole life of the chest, because paying raises superCount and the lookup may
    // then find no band.
    const Data::BaseSuperNewVO* band = nullptr;
    // The undoubled draw. The window first shows twice this amount, and only the video button pays
    // twice.
    int32_t single = 0;
    // Set before any credit is saved, so the second of two button answers finds it true and
    // returns.
    bool paid = false;
    bool countedDown = false;
    // The reward window showing this chest, to know its close.
    const QuorelCore::BaseUI* window = nullptr;
};

SuperEliminationUICtrl::~SuperEliminationUICtrl() = default;

void SuperEliminationUICtrl::OnInit() {
    // Without a module manager, or with a model of another type, this stays null. OpenUI and
    // OnNewDayStart both test it, and the chest still works, only without moving or resetting the
    // cursor.
    model = moduleMgr != nullptr
                ? dynamic_cast<SuperEliminationModel*>(moduleMgr->GetModel("SuperEliminationModel"))
                : nullptr;
}

void SuperEliminationUICtrl::OnDispose() {
    model = nullptr;
    // With mChest empty, a late video or interstitial answer that reaches GetCoin returns without
    // paying.
    mChest.reset();
    mTask.reset();
}

void SuperEliminationUICtrl::AddListener() {
    using Self = SuperEliminationUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::SuperEliminationUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::SuperEliminationUI_Close, this);
    listeners.Add<&Self::OnNewDayStart>(ctrlDispatcher, CtrlMsg::MM_NewDayStart, this);
    listeners.Add<&Self::OnUIClose>(QuorelCore::AppDispatcher::Instance(),
                                    QuorelCore::AppMsg::UIEvent_UIClose, this);
}

std::vector<const Data::BaseSuperNewVO*> SuperEliminationUICtrl::GetVoList() {
    return Data::SuperNewVariants::Rows(PreferencesMgr::Instance()->configFlag());
}

// Called twice per paid chest: once to price it and once after the count has gone up. The result
// is null when no band covers the count, and both callers handle that.
const Data::BaseSuperNewVO* SuperEliminationUICtrl::GetNewSuperRewardVO() {
    const PreferencesMgr& prefs = *PreferencesMgr::Instance();
    return Data::SuperNewVariants::GetBand(prefs.configFlag(), prefs.superCount());
}

void SuperEliminationUICtrl::OpenUI(const Payload& payload) {
    // A second request while a chest is pending must not take over the held step.
    if (mChest != nullptr || mTask != nullptr) {
        LogUtil::LogWarning("[SuperEliminationUICtrl] a chest is already pending");
        CompleteHandedStep(payload);
        return;
    }
    const Data::BaseSuperNewVO* band = GetNewSuperRewardVO();
    if (band == nullptr || !HasCoinRange(*band)) {
        // No chest today (or a band without coins): the clear's later steps go on.
        if (band != nullptr) {
            LogUtil::LogWarning("[SuperEliminationUICtrl] the band has no coin range");
        }
        CompleteHandedStep(payload);
        return;
    }
    const auto* step = std::any_cast<std::shared_ptr<QuorelCore::TaskProcedure>>(&payload);
    // The cast matches only a payload holding exactly this shared_ptr type. With any other payload
    // the chest is still shown and paid, but no step waits for it.
    mTask = step != nullptr ? *step : nullptr;
    if (model != nullptr) {
        // Called only to advance the cursor; the returned row is not used, since the coins come
        // from the band.
        model->GetSuperRewardVO();
    }
    auto chest = std::make_shared<Chest>();
    chest->band = band;
    chest->single = band->DrawCoin();
    mChest = chest;
    ShowReward(chest);
}

// May run more than once for a chest, for example from a close event and again from the flight's
// end. The second call finds neither chest nor step and does nothing.
void SuperEliminationUICtrl::CloseUI(const Payload& /*payload*/) {
    mChest.reset();
    FinishTask();
}

void SuperEliminationUICtrl::FinishTask() {
    // Moving the pointer out empties mTask before the delay starts, so the step cannot be
    // completed twice and OpenUI can accept a new chest during the 0.3 s.
    if (std::shared_ptr<QuorelCore::TaskProcedure> task = std::move(mTask)) {
        task->DelayInvokeComplete(CompleteDelay);
    }
}

void SuperEliminationUICtrl::OnNewDayStart(const Payload& /*payload*/) {
    if (model != nullptr) {
        model->ResetSuperRewardId();
    }
}

void SuperEliminationUICtrl::OnUIClose(const Payload& payload) {
    const auto* closed = std::any_cast<QuorelCore::BaseUI*>(&payload);
    // The event arrives for other windows too, so the window is recognised by its address. Until
    // openCb has stored that address, no close event can match the chest.
    if (closed == nullptr || mChest == nullptr || mChest->window != *closed) {
        return;
    }
    // The window went before its flight ended (or before any button): nothing more will come.
    if (!mChest->paid) {
        LogUtil::LogWarning("[SuperEliminationUICtrl] the reward window closed unpaid");
    }
    CloseUI({});
}

// Builds the window's data first and decides afterwards where it goes: nowhere if a reward window
// is already open, to the cash offer if the money module takes it, otherwise to the shared reward
// window.
void SuperEliminationUICtrl::ShowReward(const std::shared_ptr<Chest>& chest) {
    auto data = std::make_shared<CommonCongratulateData>();
    // The doubled amount is what the player sees first: a draw of 30 shows 60. The video pays
    // those 60, while COLLECT pays 30 and counts the text down to match.
    data->rewardNumber = WholeNumber(2 * chest->single);
    data->firstBtnData = CommonCongratulateData::Btn::VideoBtn(
        [this, chest](CommonCongratulationUICtrl& window) { GetCoin(chest, window, true); },
        Util::Translate("DOUBLE COLLECT"), std::string("INGAME_SUPER"));
    data->secondBtnData = CommonCongratulateData::Btn::NormalBtn(
        [this, chest](CommonCongratulationUICtrl& window) { Collect(chest, window); }, "COLLECT");
    data->openCb = [chest](CommonCongratulationUICtrl& window) {
        CommonCongratulationUI* shown = window.ui();
        chest->window = shown;
        if (shown == nullptr || shown->btn_second == nullptr) {
            return;
        }
        shown->btn_second->SetVisible(false);
        // The timer outlives this callback, so it holds the window weakly: a window destroyed or
        // closed within the delay is left alone instead of being kept alive or touched.
        std::weak_ptr<QuorelCore::BaseUI> weak = shown->weak_from_this();
        QuorelCore::TimerUtil::General()->AddTimer(
            GameSettingConst::BtnDuration, [weak](QuorelCore::TimerTask&) {
                const std::shared_ptr<QuorelCore::BaseUI> held = weak.lock();
                auto* open = static_cast<CommonCongratulationUI*>(held.get());
                if (open != nullptr && !open->isClose && open->btn_second != nullptr) {
                    open->btn_second->SetVisible(true);
                }
            });
    };
    if (RewardWindowOpen()) {
        // Another reward window is open and would refuse this one: nothing to wait for.
        LogUtil::LogWarning("[SuperEliminationUICtrl] the reward window is busy");
        mChest.reset();
        if (std::shared_ptr<QuorelCore::TaskProcedure> task = std::move(mTask)) {
            // Completed at once, without the 0.3 s delay, as no window of this chest has to close
            // first. Nothing is paid and superCount stays as it was.
            task->InvokeComplete();
        }
        return;
    }
    // The money module may offer cash in place of the coins. Taken or declined, the cash offer
    // ends the chest with no coins paid and no chest counted.
    const bool viaMoney =
        WorldMoneyGate::TryShowCongratulation(data, [this, chest](bool /*taken*/) {
            // The offer may be answered after its chest has ended; the comparison keeps such an
            // answer from closing a newer chest.
            if (mChest == chest) {
                CloseUI({});
            }
        });
    if (!viaMoney) {
        Util::ToScreens(UICtrlMsg::CongratulationUI_Open, Payload(data));
    }
}

bool SuperEliminationUICtrl::RewardWindowOpen() const {
    const auto* window =
        moduleMgr != nullptr
            ? moduleMgr->GetUICtrl<CommonCongratulationUICtrl>("CommonCongratulationUICtrl")
            : nullptr;
    const CommonCongratulationUI* shown = window != nullptr ? window->ui() : nullptr;
    return shown != nullptr && !shown->isClose;
}

// The single payment behind the interstitial. The ad's result is ignored, so the coins are paid
// whether or not an ad was shown, and at once when there is no channel.
void SuperEliminationUICtrl::Collect(const std::shared_ptr<Chest>& chest,
                                     CommonCongratulationUICtrl& window) {
    CommonCongratulationUICtrl* target = &window;
    auto pay = [this, chest, target](bool /*shown*/) {
        // Read before GetCoin, which sets paid. Without it, an answer arriving after the chest was
        // paid by video would start a countdown over the doubled amount.
        const bool first = !chest->paid;
        GetCoin(chest, *target, false);
        if (first && !chest->countedDown) {
            chest->countedDown = true;
            CommonCongratulationUI* shown = target->ui();
            if (shown == nullptr || shown != chest->window) {
                return;
            }
            std::weak_ptr<QuorelCore::BaseUI> weak = shown->weak_from_this();
            // The tween reads and writes this shared number, which both lambdas keep alive after
            // Collect returns. With a draw of 30 it runs from 60 down to 30 in half a second, and
            // floor keeps the text whole on the way.
            auto value = std::make_shared<float>(static_cast<float>(2 * chest->single));
            Tween::To(
                [value] { return *value; },
                [value, weak](float now) {
                    *value = now;
                    const std::shared_ptr<QuorelCore::BaseUI> held = weak.lock();
                    auto* open = static_cast<CommonCongratulationUI*>(held.get());
                    if (open != nullptr && !open->isClose) {
                        open->SetRewardText(WholeNumber(static_cast<int32_t>(std::floor(now))));
                    }
                },
                static_cast<float>(chest->single), CountDownSeconds);
        }
    };
    if (ChannelMgr* channel = Util::Channel()) {
        channel->ShowMMGameBackInterstitialAd(pay);
    } else {
        pay(false);
    }
}

void SuperEliminationUICtrl::GetCoin(const std::shared_ptr<Chest>& chest,
                                     CommonCongratulationUICtrl& window, bool isDouble) {
    // Whichever button acts first pays; a late video or interstitial answer does nothing.
    if (chest->paid || mChest != chest) {
        return;
    }
    chest->paid = true;
    const int32_t amount = isDouble ? 2 * chest->single : chest->single;
    // The controller is shared by all reward windows, so the text and clicks are changed only if
    // its current window is the one that showed this chest.
    if (CommonCongratulationUI* shown = window.ui(); shown != nullptr && shown == chest->window) {
        shown->SetRewardText(WholeNumber(amount));
        shown->SetRewardUrl(OpenedChestUrl);
        shown->EnableClick(false);
    }
    // Sent with false before the credit changes and with true once the coins land, so the two
    // messages bracket the flight.
    Util::ToCtrl(CtrlMsg::MM_AutoUpdateCredit, Payload(false));
    PreferencesMgr& prefs = Util::Prefs();
    // The count rises before the band is looked up again, so a chest that used up its band is
    // booked against the next one.
    prefs.Set(PreferencesField::superCount, prefs.superCount() + 1);
    prefs.ImmediateSendSave();
    // The raised count may have left the last band; the band that priced the chest then
    // justifies the coins.
    const Data::BaseSuperNewVO* row = GetNewSuperRewardVO();
    const Data::BaseSuperNewVO& justified = row != nullptr ? *row : *chest->band;
    // A double is booked as two equal credits of the drawn amount, not one of twice its size: a
    // draw of 30 gives 30 + 30, the same 60 that fly.
    prefs.SaveCredit(chest->single, justified, "coin");
    if (isDouble) {
        prefs.SaveCredit(chest->single, justified, "coin");
    }
    CommonCongratulationUICtrl* target = &window;
    WorldMoneyGate::FlyCoins(amount, [this, chest, target] {
        if (mChest == chest) {
            if (CommonCongratulationUI* shown = target->ui(); shown == chest->window) {
                target->CloseUI({});
            }
            CloseUI({});
        }
        // Outside the chest test on purpose: even if the window was closed during the flight, the
        // message with false must be followed by its counterpart.
        Util::ToCtrl(CtrlMsg::MM_AutoUpdateCredit, Payload(true));
    });
    Util::Statistic(isDouble ? "super_chest_ad_click" : "super_chest_collect_times");
}

}  // namespace ProjectApp

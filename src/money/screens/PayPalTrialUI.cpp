/*
 * Draws the trial screen from the model held by its controller and runs two one-second repeat
 * timers, one for the online-time countdown and one for the advert cooldown. OnInit has to fetch
 * the model and OnBind the component before OnOpenBefore fills the screen through RefreshDisplay,
 * which writes the texts, picks the button page and restarts both timers. A countdown that reaches
 * its stamp cancels its timer and calls RefreshDisplay again, so the page follows the model. The
 * timer callbacks hold a raw pointer to the screen, so both OnClose and the destructor end them.
 */
#include "money/screens/PayPalTrialUI.h"

#include <functional>
#include <stdexcept>

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "money/binders/CS610_paypalTrial/btn_cutTime.h"
#include "money/binders/CS610_paypalTrial/com_paypalTrial.h"
#include "money/roads/PayPalTrialModel.h"
#include "money/screens/PayPalTrialUICtrl.h"
#include "native/ChannelMgr.h"
#include "native/common/CommonGlobal.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"
#include "util/time/DateUtils.h"

namespace ProjectApp {
namespace {

using UI::CS610_paypalTrial::com_paypalTrial;

void OnClick(Toolkit::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [action = std::move(action)](Toolkit::EventContext&) { action(); }));
    }
}

void SetText(Toolkit::TextField* field, const std::string& text) {
    if (field != nullptr) {
        field->SetText(text);
    }
}

void SendStatistic(std::string_view name) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEvent(name);
    }
}

}  // namespace

PayPalTrialUI::PayPalTrialUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PayPalTrialUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// The component may already be gone here, so only the tasks are ended.
PayPalTrialUI::~PayPalTrialUI() {
    // Both tasks call back through a captured this, so neither may outlive the object. The Cancel
    // methods are not used here because they also write to the component.
    for (QuorelCore::TimerTaskPtr* task : {&paypalTickTimer, &adTickTimer}) {
        if (*task) {
            (*task)->Dispose();
        }
    }
}

void PayPalTrialUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS610_paypalTrial";
    info.assetName = "com_paypalTrial";
    info.layerType = QuorelCore::UILayerType::Normal;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isTickUpdate = false;
}

void PayPalTrialUI::OnInit() {
    // The model stays null when the controller is of another type or has none; RefreshDisplay then
    // returns at once and no timer is started.
    model = ctrl != nullptr ? ctrl->model : nullptr;
}

void PayPalTrialUI::OnBind() {
    com_paypalTrial = dynamic_cast<UI::CS610_paypalTrial::com_paypalTrial*>(baseUI);
    // Throwing here is what lets OnOpenBefore use the component without a null check of its own.
    if (com_paypalTrial == nullptr) {
        throw std::runtime_error("[PayPalTrialUI]The bound component is not a com_paypalTrial");
    }
    OnClick(com_paypalTrial->btn_close, [this] {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    });
    OnClick(com_paypalTrial->btn_get, [] { SendStatistic("paypaltrial_redeem"); });
    OnClick(com_paypalTrial->btn_watchAdCooling, [] { SendStatistic("paypaltrial_ad_click"); });
    OnClick(com_paypalTrial->btn_whatsapp, [] {
        if (ChannelMgr* channel = ChannelMgr::Instance()) {
            channel->PayPalTrialShare();
        }
    });
    OnClick(com_paypalTrial->btn_friendList, [this] { OnFriendListClick(); });
}

void PayPalTrialUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    // The locked look is set first because RefreshDisplay changes nothing without a model; the
    // advert button then stays grey and untouchable.
    if (com_paypalTrial->cont_button != nullptr) {
        com_paypalTrial->cont_button->SetSelectedIndex(com_paypalTrial::Cont_button_2hTimeGray);
    }
    SetAdButtonEnabled(false);
    RefreshDisplay();
}

void PayPalTrialUI::OnClose() {
    CancelPayPalTickTimer();
    CancelAdTickTimer();
}

void PayPalTrialUI::OnFriendListClick() {
    // A null list (no friends reply stored) and an empty one (a reply without friends) both lead
    // to the tip instead of an empty friends screen.
    if (model != nullptr && model->FriendInfos && !model->FriendInfos->empty()) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PayPalTrialFriendsUI_Open);
        return;
    }
    if (CommonGlobal* global = CommonGlobal::Instance()) {
        global->ShowTips(std::string(NoFriendsTip));
    }
}

void PayPalTrialUI::RefreshDisplay() {
    if (com_paypalTrial == nullptr || model == nullptr) {
        return;
    }
    if (com_paypalTrial->btn_watchAdCooling != nullptr) {
        SetText(com_paypalTrial->btn_watchAdCooling->text_buttonReduce,
                "-" + QuorelCore::TextFormat::FloatText(model->AdReduceHour) + "H Time");
    }
    // Without CommonGlobal the payout stays in unconverted dollars with no symbol: 5 is shown as "
    // 5.00", while a rate of 2 gives 10.00 after the symbol.
    const CommonGlobal* global = CommonGlobal::Instance();
    const double rate = global != nullptr ? global->UseRate() : 1.0;
    const std::string symbol = global != nullptr ? global->Symol() : std::string();
    SetText(com_paypalTrial->text_redeemUSD,
            symbol + " " + QuorelCore::TextFormat::Of("{0:F2}", rate * model->PayPalTrialUSD));
    SetText(com_paypalTrial->text_requireCoolingTime,
            QuorelCore::TextFormat::Of("( {0}/{1} )", model->CurrentCoolingCount(),
                                       model->RequireCoolingCount()));
    SetText(com_paypalTrial->text_requireFriendsCount,
            QuorelCore::TextFormat::Of("( {0}/{1} )", model->CurrentFriendsCount(),
                                       model->RequireFriendsCount));
    // Both Start methods cancel their old timer first, so repeated refreshes do not stack timers.
    // Cancelling the advert timer calls RefreshButtonState and not RefreshDisplay, which keeps
    // this chain from looping.
    RefreshButtonState();
    StartPayPalTickTimer();
    StartAdTickTimer();
}

// Tests the cases in order of priority: online time done, advert ready, advert cooling down, and
// last no advert to offer. The advert button's touch state is set in the last three only.
void PayPalTrialUI::RefreshButtonState() {
    if (com_paypalTrial == nullptr || model == nullptr || com_paypalTrial->cont_button == nullptr) {
        return;
    }
    Toolkit::Controller& page = *com_paypalTrial->cont_button;
    const int64_t now = PayPalTrialModel::ServerNow();
    const bool onlineDone = model->CurrentCoolingCount() >= 1;
    // Uses the online time stored in the model, not the running countdown. With 7200 seconds
    // required and 5400 played, 1800 remain, and adverts are offered only if that is above the
    // threshold.
    const int64_t remaining =
        static_cast<int64_t>(model->RequireOnlineTime) - model->PlayerValidOnlineTime;
    const bool timeLeft = remaining > model->AdCanReduceTimeThreshold;
    const bool advertsLeft = model->TodayWatchAdCount < model->AdDailyLimitCount;
    if (onlineDone) {
        page.SetSelectedIndex(model->CurrentFriendsCount() >= model->RequireFriendsCount
                                  ? com_paypalTrial::Cont_button_get
                                  : com_paypalTrial::Cont_button_noReached);
    } else if (timeLeft && advertsLeft && model->AdCoolingTimeStamp - now < 0) {
        // Reached only when the cooldown stamp lies strictly in the past: with a stamp of 1300 the
        // button unlocks at 1301, and 1300 itself still counts as cooling down.
        page.SetSelectedIndex(com_paypalTrial::Cont_button_2hTime);
        SetAdButtonEnabled(true);
    } else if (timeLeft && advertsLeft) {
        page.SetSelectedIndex(com_paypalTrial::Cont_button_2hTimeGray);
        SetAdButtonEnabled(false);
    } else {
        // Either today's adverts are used up or the time left is at or below the threshold, so no
        // cooldown page is shown but the button stays locked.
        page.SetSelectedIndex(com_paypalTrial::Cont_button_2hTime);
        SetAdButtonEnabled(false);
    }
}

void PayPalTrialUI::StartPayPalTickTimer() {
    CancelPayPalTickTimer();
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    if (model == nullptr || timer == nullptr ||
        model->PayPalCoolingTimeStamp - PayPalTrialModel::ServerNow() <= 0) {
        return;
    }
    // Fills the texts now, since the cancel above has just set them to zeros and the timer would
    // leave them so until its first tick.
    RefreshPayPalCountDown();
    paypalTickTimer =
        timer->AddRepeatTimer(QuorelCore::Timer::INFINITE_LOOP, 1.0f,
                              [this](QuorelCore::TimerTask&) { RefreshPayPalCountDown(); });
}

void PayPalTrialUI::RefreshPayPalCountDown() {
    if (model == nullptr || com_paypalTrial == nullptr) {
        return;
    }
    const int64_t diff = model->PayPalCoolingTimeStamp - PayPalTrialModel::ServerNow();
    if (diff <= 0) {
        CancelPayPalTickTimer();
        // This does not loop: StartPayPalTickTimer returns when the difference is zero or less,
        // leaving the zeros in place.
        RefreshDisplay();
        return;
    }
    const std::string text = GetTimeDiffHour(diff);
    // The text is split at its colons, not at fixed places, because the hours can grow past two
    // digits: "100:02:05" has them at 3 and 6, giving "100", "02" and "05".
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    SetText(com_paypalTrial->text_hour, text.substr(0, first));
    SetText(com_paypalTrial->text_minute, text.substr(first + 1, second - first - 1));
    SetText(com_paypalTrial->text_second, text.substr(second + 1));
}

void PayPalTrialUI::CancelPayPalTickTimer() {
    if (paypalTickTimer) {
        paypalTickTimer->Dispose();
        paypalTickTimer.reset();
    }
    // The zeros are written even when no timer was running, so a finished countdown does not keep
    // its last value on screen.
    if (com_paypalTrial != nullptr) {
        SetText(com_paypalTrial->text_hour, "000");
        SetText(com_paypalTrial->text_minute, "00");
        SetText(com_paypalTrial->text_second, "00");
    }
}

void PayPalTrialUI::StartAdTickTimer() {
    CancelAdTickTimer();
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    // A difference of exactly zero still starts the timer, matching RefreshButtonState, which
    // unlocks the button only below zero. The next tick then finds the stamp in the past and
    // refreshes once more; with "<= 0" here the button could stay locked.
    if (model == nullptr || timer == nullptr ||
        model->AdCoolingTimeStamp - PayPalTrialModel::ServerNow() < 0) {
        return;
    }
    adTickTimer = timer->AddRepeatTimer(QuorelCore::Timer::INFINITE_LOOP, 1.0f,
                                        [this](QuorelCore::TimerTask&) { RefreshAdCountDown(); });
}

void PayPalTrialUI::RefreshAdCountDown() {
    if (model == nullptr || com_paypalTrial == nullptr) {
        return;
    }
    const int64_t diff = model->AdCoolingTimeStamp - PayPalTrialModel::ServerNow();
    if (diff <= 0) {
        CancelAdTickTimer();
        RefreshDisplay();
        return;
    }
    SetText(com_paypalTrial->text_adCoolingTime,
            QuorelCore::DateUtils::GetTimeDiffMinuteAndSecond(diff));
}

void PayPalTrialUI::CancelAdTickTimer() {
    if (adTickTimer) {
        adTickTimer->Dispose();
        adTickTimer.reset();
    }
    // The page is worked out again on every cancel, including the one at the start of
    // StartAdTickTimer and the one in OnClose.
    RefreshButtonState();
}

std::string PayPalTrialUI::GetTimeDiffHour(int64_t diff) {
    if (diff < 0) {
        return "00:00:00";
    }
    using QuorelCore::DateUtils;
    // 3725 seconds gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, so "01:02:05". Hours are not
    // wrapped into days. RefreshPayPalCountDown depends on the two colons.
    return DateUtils::FixZero(diff / 3600) + ":" + DateUtils::FixZero(diff % 3600 / 60) + ":" +
           DateUtils::FixZero(diff % 60);
}

void PayPalTrialUI::SetAdButtonEnabled(bool enabled) {
    if (com_paypalTrial != nullptr && com_paypalTrial->btn_watchAdCooling != nullptr) {
        com_paypalTrial->btn_watchAdCooling->SetTouchable(enabled);
        com_paypalTrial->btn_watchAdCooling->SetGrayed(!enabled);
    }
}

}  // namespace ProjectApp

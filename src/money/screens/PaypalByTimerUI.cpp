/*
 * Shows the timed-cash popup, taking its texts from the language table, the balance from
 * GpCardCtrl and the bound account from the preferences. OnBind must run before OnOpenBefore,
 * which registers the screen with MMCtrl and then fills the description and the state. After that,
 * countdown texts arrive through UpdateTimer, while the controller calls UpdateState and
 * UpdatePPKValue when the account or balance has to be shown again.
 */
#include "money/screens/PaypalByTimerUI.h"

#include <functional>
#include <stdexcept>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "money/binders/MM511_PaypalByTimer/btn_enterInput.h"
#include "money/binders/MM511_PaypalByTimer/btn_payple.h"
#include "money/binders/MM511_PaypalByTimer/com_paypal.h"
#include "money/binders/MM511_PaypalByTimer/com_paypalByTimer.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/screens/PaypalByTimerUICtrl.h"
#include "presentation/media/AudioMgr.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "util/text/StringUtil.h"

namespace ProjectApp {
namespace {

// The keys are the English sentences themselves, so without LanguageCtrl the screen still shows
// readable text.
std::string Text(std::string_view key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

void OnClick(Toolkit::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [action = std::move(action)](Toolkit::EventContext&) { action(); }));
    }
}

}  // namespace

PaypalByTimerUI::PaypalByTimerUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PaypalByTimerUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

PaypalByTimerUI::~PaypalByTimerUI() = default;

void PaypalByTimerUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM511_PaypalByTimer";
    info.assetName = "com_paypalByTimer";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
}

void PaypalByTimerUI::OnBind() {
    ui = dynamic_cast<UI::MM511_PaypalByTimer::com_paypalByTimer*>(baseUI);
    // Later code relies on this check: OnOpenBefore reads the component's fields without testing
    // the pointer.
    if (ui == nullptr) {
        throw std::runtime_error("[PaypalByTimerUI]The bound component is not a com_paypalByTimer");
    }
    OnClick(ui->btn_close, [this] {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    });
    OnClick(ui->btn_enterInput, [] {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PaypalinputEmailUI_Open);
    });
}

void PaypalByTimerUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->PlayDynamicEffect(PopupSound, 0.0f, true);
    }
    // Registering runs one step of the timed period, which fills the countdown.
    if (MMCtrl* money = MMCtrl::Instance()) {
        // Has to come after OnBind: a countdown text that arrives without a component is only
        // stored, and UpdateTimer would skip the same text when it came again.
        money->InitUI(nullptr, nullptr, this);
    }
    if (ui->descInfo != nullptr) {
        // The active time replaces {0} in the translated sentence, so a value of 7 reads "in the
        // next 7 days". A translation has to keep that placeholder.
        ui->descInfo->SetText(
            QuorelCore::StringUtil::Format(Text(DescKey), Data::MMPaypalConstVOStatic::ActiveTime));
    }
    UpdateState();
}

void PaypalByTimerUI::UpdateTimer(std::string_view text) {
    // An unchanged text is dropped before it reaches the text field, so frequent calls with the
    // same countdown cost only a comparison. An empty first text is dropped too, since timerText
    // starts empty.
    if (timerText == text) {
        return;
    }
    // Copied because the view may not outlive the call; the field is then set from the stored
    // string.
    timerText = text;
    if (ui != nullptr && ui->inputTimerText != nullptr) {
        ui->inputTimerText->SetText(timerText);
    }
}

void PaypalByTimerUI::UpdateState() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Without preferences nothing is touched, not even the balance, so the texts keep what they
    // showed before.
    if (ui == nullptr || prefs == nullptr) {
        return;
    }
    if (ui->IsInputEmail != nullptr) {
        ui->IsInputEmail->SetSelectedIndex(
            prefs->isInputEmail() ? UI::MM511_PaypalByTimer::com_paypalByTimer::IsInputEmail_1
                                  : UI::MM511_PaypalByTimer::com_paypalByTimer::IsInputEmail_);
    }
    UpdatePPKValue();
}

// Kept apart from UpdateState so that the controller can refresh the balance later without
// touching the page. It reads the current reward on each call, so a second call picks up a balance
// that has changed since.
void PaypalByTimerUI::UpdatePPKValue() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (ui == nullptr || prefs == nullptr) {
        return;
    }
    // Each level of the nested button is checked, and a missing part skips the balance only; the
    // account line below is still written.
    if (ui->btn_playple != nullptr && ui->btn_playple->com_payple != nullptr &&
        ui->btn_playple->com_payple->paypalValue != nullptr) {
        ui->btn_playple->com_payple->paypalValue->SetText(
            MMCtrl::GetString(GpCardCtrl::CurReward()));
    }
    if (ui->emaiShow != nullptr) {
        // Joins the translated label and the stored account, for example "Bind account: abc".
        ui->emaiShow->SetText(
            QuorelCore::StringUtil::Format("{0}: {1}", Text(BindKey), prefs->paypalEmail()));
    }
}

}  // namespace ProjectApp

#include "money/screens/PaypalinputEmailUI.h"

#include <functional>
#include <stdexcept>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "money/binders/MM511_PaypalByTimer/com_paypalinputEmail.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/CommonWindowBuilder.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/screens/PaypalinputEmailUICtrl.h"
#include "net/CheckMgr.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextInput.h"

namespace ProjectApp {
namespace {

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

std::string EntryText(const Toolkit::TextInput* entry) {
    return entry != nullptr ? entry->Text() : std::string();
}

}  // namespace

PaypalinputEmailUI::PaypalinputEmailUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PaypalinputEmailUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

PaypalinputEmailUI::~PaypalinputEmailUI() = default;

void PaypalinputEmailUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM511_PaypalByTimer";
    info.assetName = "com_paypalinputEmail";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
}

void PaypalinputEmailUI::OnBind() {
    ui = dynamic_cast<UI::MM511_PaypalByTimer::com_paypalinputEmail*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error(
            "[PaypalinputEmailUI]The bound component is not a com_paypalinputEmail");
    }
    OnClick(ui->btn_ok, [this] { OnOk(); });
    OnClick(ui->btn_close, [this] { OnCloseBtn(); });
    if (m_isTips) {
        SetTips();
    }
}

void PaypalinputEmailUI::OnOpenBefore(const QuorelCore::Payload& arg) {
    if (const bool* isOver = std::any_cast<bool>(&arg)) {
        isOver3day = *isOver;
    }
}

void PaypalinputEmailUI::SetTips() {
    m_isTips = true;
    if (ui != nullptr && ui->isAuto != nullptr) {
        ui->isAuto->SetSelectedIndex(UI::MM511_PaypalByTimer::com_paypalinputEmail::IsAuto_1);
    }
}

// One entry failing the check while the other passes lands on "not equal": a number is taken
// only when both entries are valid and the same.
std::string_view PaypalinputEmailUI::CheckEntries(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) {
        return BlankKey;
    }
    if (!CheckMgr::CheckPhone(first) && !CheckMgr::CheckPhone(second)) {
        return NotRightKey;
    }
    if (first != second) {
        return NotEqualKey;
    }
    return {};
}

void PaypalinputEmailUI::OnOk() {
    if (ui == nullptr) {
        return;
    }
    const std::string first = EntryText(ui->intputEmailText);
    const std::string second = EntryText(ui->intputEmailTextAgain);
    if (const std::string_view refusal = CheckEntries(first, second); !refusal.empty()) {
        MMGlobal::ShowToast(Text(refusal));
        return;
    }
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr) {
        return;
    }
    prefs->Set(PreferencesField::paypalEmail, first);
    prefs->Set(PreferencesField::isInputEmail, true);
    prefs->ImmediateSendSave();
    MMCtrl* money = MMCtrl::Instance();
    if (money != nullptr) {
        money->redeemType = MMCtrl::RedeemType::paypal;
    }
    // The screen is let go by the close below; nothing of it is used after.
    PaypalinputEmailUICtrl* owner = ctrl;
    if (isOver3day) {
        if (money != nullptr) {
            money->RedeemPaypal();
        }
    } else {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::EmailDescUI_Open);
    }
    if (owner != nullptr) {
        owner->CloseUI({});
    }
}

void PaypalinputEmailUI::OnCloseBtn() {
    if (!isOver3day) {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
        return;
    }
    MMGlobal::BuildCommonWindow(Text(ForfeitTitleKey), Text(ForfeitContentKey))
        .AddNegativeBtn(Text(YesKey), std::nullopt,
                        [](CommonWindowUICtrl& window) {
                            Forfeit();
                            window.CloseUI({});
                        })
        .AddPositiveBtn(Text(NoKey), std::nullopt,
                        [](CommonWindowUICtrl& window) { window.CloseUI({}); })
        .WithClose(false)
        .Show();
}

void PaypalinputEmailUI::Forfeit() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr) {
        return;
    }
    if (GpCardCtrl* cash = GpCardCtrl::Instance()) {
        cash->SpecifiedFetchReward(-static_cast<float>(GpCardCtrl::CurReward()), "", false);
    }
    QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance();
    bus->Dispatch(UICtrlMsg::PaypalinputEmailUI_Close);
    bus->Dispatch(UICtrlMsg::PaypalByTimerUI_Close);
    prefs->Set(PreferencesField::isGetPaypal, true);
    prefs->Set(PreferencesField::isOverModel, true);
    prefs->Set(PreferencesField::finishTaskByVideo, true);
    prefs->ImmediateSendSave();
    bus->Dispatch(UICtrlMsg::SetLayer);
    bus->Dispatch(UICtrlMsg::PlayTitleAnim);
}

}  // namespace ProjectApp

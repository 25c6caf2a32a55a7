#include "money/screens/PaypleInputEmailUI.h"

#include <functional>
#include <stdexcept>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "money/binders/MM512_PaypleRedeem/com_paypleInputEmail.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/screens/PaypleInputEmailUICtrl.h"
#include "money/screens/PaypleRedeemUI.h"
#include "net/CheckMgr.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

PaypleInputEmailUI::PaypleInputEmailUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PaypleInputEmailUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void PaypleInputEmailUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM512_PaypleRedeem";
    info.assetName = "com_paypleInputEmail";
    info.layerType = QuorelCore::UILayerType::Tips;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
}

void PaypleInputEmailUI::OnBind() {
    ui = dynamic_cast<UI::MM512_PaypleRedeem::com_paypleInputEmail*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error(
            "[PaypleInputEmailUI]The bound component is not a com_paypleInputEmail");
    }
    if (ui->btn_close != nullptr) {
        ui->btn_close->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
    if (ui->btn_ok != nullptr) {
        ui->btn_ok->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this](Toolkit::EventContext&) { DoRedeemToServer(); }));
    }
}

void PaypleInputEmailUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    const Data::PaypalRedeemData* order = ctrl != nullptr ? ctrl->redeemData() : nullptr;
    if (order != nullptr) {
        reward = order->reward;
        if (ui->paypalValue != nullptr) {
            ui->paypalValue->SetText("Rp" + MMCtrl::GetString(reward));
        }
    }
    m_sent = false;
    SetBtnActive(true);
}

void PaypleInputEmailUI::SetBtnActive(bool active) {
    if (ui != nullptr && ui->btn_ok != nullptr) {
        ui->btn_ok->SetOpaque(active);
    }
}

void PaypleInputEmailUI::Refuse(std::string_view key) {
    MMGlobal::ShowToast(PaypleRedeemUI::Lang(key));
    SetBtnActive(true);
}

void PaypleInputEmailUI::DoRedeemToServer() {
    // A button that does not catch taps does not send: one request per accepted number.
    if (ui == nullptr || ui->btn_ok == nullptr || !ui->btn_ok->Opaque()) {
        return;
    }
    SetBtnActive(false);
    const std::string first = ui->emailInput != nullptr ? ui->emailInput->Text() : std::string();
    const std::string second =
        ui->emailInputAgain != nullptr ? ui->emailInputAgain->Text() : std::string();
    if (first.empty() || second.empty()) {
        Refuse("PHONE IS BLANK");
        return;
    }
    if (!CheckMgr::CheckPhone(first) && !CheckMgr::CheckPhone(second)) {
        Refuse("PHONE NOT RIGHT");
        return;
    }
    if (first != second || !CheckMgr::CheckPhone(first)) {
        Refuse("PHONE NOT EQUAL");
        return;
    }
    if (PreferencesMgr* prefs = PreferencesMgr::Instance();
        prefs != nullptr && prefs->GetPreferences() != nullptr) {
        prefs->Set(PreferencesField::isRedeem, true);
        prefs->ImmediateSendSave();
    }
    email = first;
    const Data::PaypalRedeemData* order = ctrl != nullptr ? ctrl->redeemData() : nullptr;
    MMCtrl* money = MMCtrl::Instance();
    if (order == nullptr || money == nullptr) {
        return;
    }
    m_sent = money->RedeemOrder(order->id, email);
    if (!m_sent) {
        LogUtil::LogWarningFormat("[PaypleInputEmailUI]The order of row {0} was not sent",
                                  order->id);
        SetBtnActive(true);
    }
}

void PaypleInputEmailUI::OnOrderAnswered() {
    Data::PaypalRedeemData* order = ctrl != nullptr ? ctrl->redeemData() : nullptr;
    MMCtrl* money = MMCtrl::Instance();
    if (!m_sent || order == nullptr ||
        (money != nullptr && money->IsCashOutWaiting(MMCtrl::CashOutKind::Order, order->id))) {
        return;
    }
    m_sent = false;
    if (order->iconType == 0) {
        // Refused: the order stays unplaced and the number may be sent again.
        SetBtnActive(true);
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypleCongratulationsUI_Open, QuorelCore::Payload(order));
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
    if (prefs != nullptr && prefs->GetPreferences() != nullptr && !prefs->hasRedeemPaypal()) {
        prefs->Set(PreferencesField::hasRedeemPaypal, true);
        prefs->ImmediateSendSave();
    }
}

}  // namespace ProjectApp

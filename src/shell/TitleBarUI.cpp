/*
 * Binds the title bar's component, fills its counters from the player's stored balances, and turns
 * button clicks into dispatcher messages or a call on the controller. OnBind has to run first: it
 * sets ui, which Info() reads, and the setters and counter updates do nothing while Info() is
 * null. The isGameScene flag is cleared at binding and set later by the controller, and it decides
 * where the back button leads.
 */
#include "shell/TitleBarUI.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "native/common/CommonGlobal.h"
#include "presentation/screens/UIMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "shell/ShellSeams.h"
#include "shell/TitleBarModel.h"
#include "shell/TitleBarUICtrl.h"
#include "shell/binders/MM101_basicInfo/com_basicInfo.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

TitleBarUI::TitleBarUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // ctrl becomes null if the controller passed in is of another type.
    ctrl = dynamic_cast<TitleBarUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void TitleBarUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM101_basicInfo";
    info.assetName = "com_basicInfo";
    info.layerType = QuorelCore::UILayerType::Top;
}

void TitleBarUI::OnInit() {
    // model stays null when there is no module manager or when the model found is of another type.
    if (moduleMgr != nullptr) {
        model = dynamic_cast<TitleBarModel*>(moduleMgr->GetModel("TitleBarModel"));
    }
}

UI::MM101_basicInfo::com_propertyInfo* TitleBarUI::Info() const {
    return ui != nullptr ? ui->com_Info : nullptr;
}

void TitleBarUI::OnBind() {
    ui = dynamic_cast<UI::MM101_basicInfo::com_basicInfo*>(baseUI);
    // A wrong component stops the binding here, before any button is wired, because every later
    // step reads through ui.
    if (ui == nullptr) {
        throw std::runtime_error("[TitleBarUI]The bound component is not a com_basicInfo");
    }
    UI::MM101_basicInfo::com_propertyInfo* info = ui->com_Info;
    // The four buttons are of different classes, so they are cast to their common base to fit in
    // one list. OnBtnClick later compares against these same objects.
    for (Toolkit::Object* button : {static_cast<Toolkit::Object*>(info->btn_back),
                                    static_cast<Toolkit::Object*>(info->btn_pause),
                                    static_cast<Toolkit::Object*>(info->com_gpCard),
                                    static_cast<Toolkit::Object*>(info->com_coins->btn_coin)}) {
        BindButton(button);
    }
    WriteRewardAnchors();
    // The counters are filled at once from the current values, since the controller drops change
    // messages while the bar is not open.
    UpdateCredit();
    UpdatePhone();
    UpdateGpCard();
    SetIpone(0);
    isGameScene = false;
}

void TitleBarUI::BindButton(Toolkit::Object* button) {
    // The handler keeps the raw this and button pointers, so both have to live as long as the
    // click can fire.
    button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this, button](Toolkit::EventContext&) { OnBtnClick(button); }));
}

void TitleBarUI::WriteRewardAnchors() {
    // The seam is a callable that may be unset, and then there is nobody to hand the anchors to.
    if (!ShellSeams::storeRewardAnchors) {
        return;
    }
    const UI::MM101_basicInfo::com_propertyInfo* info = ui->com_Info;
    TitleBarAnchors anchors;
    // The positions are measured once, at binding time; the remaining fields refer to the text
    // fields and components themselves.
    anchors.creditsPos = QuorelCore::UiKitExtension::GetUIPos(*info->com_coins->img_icon);
    anchors.phonePos = QuorelCore::UiKitExtension::GetUIPos(*info->com_phone->endPos);
    anchors.gpCardPos = QuorelCore::UiKitExtension::GetUIPos(*info->com_gpCard->img_icon);
    anchors.creditsText = info->com_coins->text_coin;
    anchors.phoneText = info->com_phone->iphoneValue;
    anchors.gpCardText = info->com_gpCard->text_coin;
    anchors.credits = info->com_coins;
    anchors.phone = info->com_phone;
    anchors.gpCard = info->com_gpCard;
    ShellSeams::storeRewardAnchors(anchors);
}

void TitleBarUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    // An opening starts on page 0, whatever mode was set before.
    SetStatus(0);
}

void TitleBarUI::SetStatus(int mode) {
    if (Info() != nullptr) {
        Info()->cont_uiStatus->SetSelectedIndex(mode);
    }
}

void TitleBarUI::SetIpone(int page) {
    if (Info() != nullptr) {
        Info()->ipone->SetSelectedIndex(page);
    }
}

void TitleBarUI::UpdateCredit() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (Info() != nullptr) {
        // Without preferences the counter reads 0 instead of keeping its old text.
        Info()->com_coins->text_coin->SetText(std::to_string(prefs != nullptr ? prefs->credit : 0));
    }
}

void TitleBarUI::UpdatePhone() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (Info() != nullptr) {
        Info()->com_phone->iphoneValue->SetText(
            QuorelCore::TextFormat::FloatText(prefs != nullptr ? prefs->iphoneValue() : 0.0f));
    }
}

void TitleBarUI::UpdateGpCard() {
    if (Info() == nullptr) {
        return;
    }
    // The amount is written even when the switch hides the card, so the text does not depend on
    // its visibility.
    Info()->com_gpCard->SetVisible(CommonGlobal::Instance()->GiftSwitch());
    Info()->com_gpCard->text_coin->SetText(ShellSeams::CashText());
}

// Tells the buttons apart by address. Handlers are added only in OnBind, so ui is already set when
// a click arrives, and an object that matches none of the four is ignored.
void TitleBarUI::OnBtnClick(const Toolkit::Object* button) {
    const UI::MM101_basicInfo::com_propertyInfo* info = Info();
    if (button == info->btn_back) {
        OnBack();
    } else if (button == info->btn_pause) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::GameSettingUI_Open);
    } else if (button == info->com_gpCard) {
        ctrl->ShowGpCardWindow();
    } else if (button == info->com_coins->btn_coin) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_MainUI_Close);
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRedeemUI);
    }
}

// From a full screen opened in play the bar returns to play; otherwise every full screen goes
// back to the lobby.
void TitleBarUI::OnBack() {
    SetIpone(0);
    if (isGameScene) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::EncourageUI_ActivePassAni, QuorelCore::Payload(true));
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_CloseRedeemUI);
        // This message comes back to the bar through TitleBarUICtrl::OnSetStatus, which accepts
        // only an int32_t payload, and ends in SetStatus(2) if the bar is open.
        uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, QuorelCore::Payload(2));
    } else {
        ctrlDispatcher->Dispatch(CtrlMsg::MM_BackToMain);
    }
    // The last two steps run on both ways out, after the messages that change the screen.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::ChristmasActivityUI_Close);
    ShellSeams::SignCheck();
}

void TitleBarUI::LiftGpCard() {
    if (Info() != nullptr && uiMgr != nullptr) {
        // Moves only the cash card to the System layer and leaves the rest of the bar where it is;
        // ResetGpCard gives the card back.
        uiMgr->SetGObjectUILayer(static_cast<int32_t>(QuorelCore::UILayerType::System),
                                 {Info()->com_gpCard});
    }
}

void TitleBarUI::ResetGpCard() {
    if (Info() == nullptr) {
        return;
    }
    // The zero stays until the next UpdateGpCard writes the current amount. It is written even
    // when there is no screen manager to reset the layer.
    Info()->com_gpCard->text_coin->SetText("Rp0");
    if (uiMgr != nullptr) {
        uiMgr->ResetGObjectUILayer({Info()->com_gpCard});
    }
}

}  // namespace ProjectApp

/*
 * Shows one of two pages and decides how far its close button reaches. UpdateState, run from
 * OnOpenBefore, picks the page from the preferences and the time check. OnCloseBtn closes just
 * this screen or, once isGetPaypal holds, tells the timer screen to close first. The deciding
 * state lives in PreferencesMgr, not here, so the choice is made afresh on each call.
 */
#include "money/screens/EmailDescUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "money/binders/MM511_PaypalByTimer/com_emailDesc.h"
#include "money/model/MMGlobal.h"
#include "money/screens/EmailDescUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

EmailDescUI::EmailDescUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<EmailDescUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

EmailDescUI::~EmailDescUI() = default;

void EmailDescUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM511_PaypalByTimer";
    info.assetName = "com_emailDesc";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
}

void EmailDescUI::OnBind() {
    ui = dynamic_cast<UI::MM511_PaypalByTimer::com_emailDesc*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[EmailDescUI]The bound component is not a com_emailDesc");
    }
    if (ui->btn_close != nullptr) {
        ui->btn_close->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this](Toolkit::EventContext&) { OnCloseBtn(); }));
    }
}

void EmailDescUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    UpdateState();
}

void EmailDescUI::UpdateState() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (ui == nullptr || prefs == nullptr) {
        return;
    }
    using Page = UI::MM511_PaypalByTimer::com_emailDesc;
    // Both tests must hold; if the time check fails or isOpenThisModel is not 1, the code below
    // picks the other page.
    if (MMGlobal::IsLessTargetTime() && prefs->isOpenThisModel() == 1) {
        if (ui->isInputEmail != nullptr) {
            ui->isInputEmail->SetSelectedIndex(Page::IsInputEmail_);
        }
        if (ui->emailValue != nullptr) {
            ui->emailValue->SetText(prefs->paypalEmail());
        }
        // Leaves before the SetLayer message, which belongs to the other page alone.
        return;
    }
    if (ui->isInputEmail != nullptr) {
        ui->isInputEmail->SetSelectedIndex(Page::IsInputEmail_1);
    }
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::SetLayer);
}

void EmailDescUI::OnCloseBtn() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Without preferences the payout branch is skipped, and the button still closes this screen.
    if (prefs != nullptr && prefs->isGetPaypal()) {
        if (ui != nullptr && ui->btn_close != nullptr) {
            // Blocks a second tap, which would send both messages below again.
            ui->btn_close->SetTouchable(false);
        }
        QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance();
        bus->Dispatch(UICtrlMsg::PlayTitleAnim);
        bus->Dispatch(UICtrlMsg::PaypalByTimerUI_Close);
    }
    // Runs in both cases, and last, so nothing here touches the screen once its controller has
    // closed it.
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

}  // namespace ProjectApp

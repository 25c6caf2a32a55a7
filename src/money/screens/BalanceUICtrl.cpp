/*
 * Opens and closes the coin history and feeds it from the server. Opening creates the screen and
 * then asks for the credits field; the answer comes back as an S2C_info, goes into the model and
 * then onto the screen. Bus messages and direct calls end in the same OpenUI and CloseUI, which
 * ignore a second open and a close without an open screen.
 */
#include "money/screens/BalanceUICtrl.h"

#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "money/model/BalanceModel.h"
#include "money/model/MMGlobal.h"
#include "money/screens/BalanceUI.h"
#include "net/protocol/S2C_info.h"

namespace ProjectApp {

BalanceUI* BalanceUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    // A screen already marked closed counts as none. The static cast relies on MakeUI creating
    // nothing but a BalanceUI.
    return held != nullptr && !held->isClose ? static_cast<BalanceUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> BalanceUICtrl::MakeUI() {
    return CreateUI<BalanceUI>();
}

void BalanceUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<BalanceModel*>(moduleMgr->GetModel("BalanceModel"));
    }
}

void BalanceUICtrl::AddListener() {
    listeners.Add<&BalanceUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_BalanceUI_Open, this);
    listeners.Add<&BalanceUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_BalanceUI_Close, this);
    listeners.Add<&BalanceUICtrl::OnBackToMain>(ctrlDispatcher, CtrlMsg::MM_BackToMain, this);
}

void BalanceUICtrl::AddServerListener() {
    listeners.Add<&BalanceUICtrl::OnS2CInfo>(QuorelCore::WSNetDispatcher::Instance(), "S2C_info",
                                             this);
}

void BalanceUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() != nullptr) {
        return;
    }
    m_ui = MakeUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, QuorelCore::Payload(1));
    // A second owner, so the screen survives Open even if m_ui is cleared during it.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
    MMGlobal::RequestInfo(std::vector<std::string>{"credits"});
}

void BalanceUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    // Empties m_ui before Close runs, while the local pointer keeps the screen alive until this
    // method ends.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
}

// Any user info replaces the list, also one without coin records.
void BalanceUICtrl::OnS2CInfo(const QuorelCore::BaseS2CJsonProto& message) {
    BalanceUI* screen = ui();
    const auto* reply = dynamic_cast<const Protocol::S2C_info*>(&message);
    if (screen == nullptr || reply == nullptr || !reply->data || model == nullptr) {
        return;
    }
    // The model goes first, because the screen takes its row count from it.
    model->credits = reply->data->credits;
    screen->UpdateCreditsList();
}

void BalanceUICtrl::OnBackToMain(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    // Taken before closing so that the last dispatch does not depend on the member afterwards.
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    CloseUI({});
    uiBus->Dispatch(UICtrlMsg::MM_ProfileUI_Open);
}

}  // namespace ProjectApp

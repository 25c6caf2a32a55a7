/*
 * Keeps at most one email description screen, opened and closed by two messages on the UI bus. A
 * screen counts as open while it is held and not marked closed, so a repeated open or close does
 * nothing.
 */
#include "money/screens/EmailDescUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/screens/EmailDescUI.h"

namespace ProjectApp {

EmailDescUI* EmailDescUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<EmailDescUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> EmailDescUICtrl::MakeUI() {
    return CreateUI<EmailDescUI>();
}

void EmailDescUICtrl::AddListener() {
    listeners.Add<&EmailDescUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::EmailDescUI_Open, this);
    listeners.Add<&EmailDescUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::EmailDescUI_Close,
                                               this);
}

void EmailDescUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() != nullptr) {
        return;
    }
    m_ui = MakeUI();
    // The local copy keeps the screen alive should Open() lead to a close that empties m_ui.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void EmailDescUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    // The screen must outlive its removal from m_ui, so this local owns it through Close().
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalinputEmailUI_Close);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalinputUpdateState);
}

}  // namespace ProjectApp

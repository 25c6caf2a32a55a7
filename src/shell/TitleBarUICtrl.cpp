/*
 * Listens on three dispatchers and passes what it hears to the title bar, which it also creates
 * and opens. Handlers that change the bar get it from OpenBar(), so a message that arrives while
 * the bar is closed leaves it untouched. Payloads are read by exact type, and one of an unexpected
 * type is ignored. The autoUpdateCredit flag lives here and not in the bar, so it outlasts a bar
 * that is closed and made anew.
 */
#include "shell/TitleBarUICtrl.h"

#include <any>
#include <cstdint>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/ModelMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "shell/ShellSeams.h"
#include "shell/TitleBarUI.h"

namespace ProjectApp {

namespace {

// The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
// exact, so a bool is not read as an int32_t. The result points into arg and is valid only as long
// as arg is.
template <class T>
const T* Unbox(const QuorelCore::Payload& arg) {
    return std::any_cast<T>(&arg);
}

}  // namespace

TitleBarUI* TitleBarUICtrl::ui() const {
    // The unchecked cast relies on MakeUI, which creates nothing but a TitleBarUI.
    return static_cast<TitleBarUI*>(HeldUI());
}

TitleBarUI* TitleBarUICtrl::OpenBar() const {
    TitleBarUI* bar = ui();
    return bar != nullptr && bar->isOpen && !bar->isClose ? bar : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> TitleBarUICtrl::MakeUI() {
    return CreateUI<TitleBarUI>();
}

void TitleBarUICtrl::AddListener() {
    using Self = TitleBarUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_TitleBarUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_TitleBarUI_Close, this);
    listeners.Add<&Self::OnSetStatus>(uiCtrlDispatcher, UICtrlMsg::MM_TitleBarUI_SetStatus, this);
    // Game start shares the handler of the open request, so the bar appears without a screen
    // asking for it.
    listeners.Add<&Self::OnOpenUI>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&Self::OnAutoUpdateCredit>(ctrlDispatcher, CtrlMsg::MM_AutoUpdateCredit, this);
    // Three messages lead to OnUpdateGpCard. It can ignore their payloads because the bar reads
    // both the switch and the amount afresh.
    listeners.Add<&Self::OnUpdateGpCard>(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, this);
    listeners.Add<&Self::OnUpdatePhone>(ctrlDispatcher, CtrlMsg::MM_UpdatePhone, this);
    listeners.Add<&Self::OnIphoneState>(ctrlDispatcher, CtrlMsg::MM_AutoUpdateIphoneState, this);
    listeners.Add<&Self::OnBackBtn>(ctrlDispatcher, CtrlMsg::MM_BackBtn, this);
    listeners.Add<&Self::OnUpdateGpCard>(ctrlDispatcher, CtrlMsg::Module_UpdatePPK, this);
    listeners.Add<&Self::OnRedeemToOpen>(uiCtrlDispatcher, UICtrlMsg::PaypalRedeemToOpen, this);
    listeners.Add<&Self::OnPlayTitleAnim>(uiCtrlDispatcher, UICtrlMsg::PlayTitleAnim, this);
    listeners.Add<&Self::OnSetLayer>(uiCtrlDispatcher, UICtrlMsg::SetLayer, this);
    listeners.Add<&Self::OnUpdateGpCard>(ctrlDispatcher, CtrlMsg::BeInvited, this);
    listeners.Add<&Self::OnUpdateCredit>(modelDispatcher, ModelMsg::Database_UpdateCredit, this);
}

void TitleBarUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A bar that has been closed is not opened again; a new one takes its place. A bar that is
    // still open is kept and gets another Open call.
    if (m_ui == nullptr || m_ui->isClose) {
        m_ui = MakeUI();
    }
    // This second owner keeps the bar alive until the method ends, even if something run by Open
    // replaces m_ui.
    std::shared_ptr<QuorelCore::BaseUI> bar = m_ui;
    bar->Open(arg);
    // The held screen is asked for again after Open instead of being assumed to be the same one.
    if (TitleBarUI* opened = ui()) {
        opened->SetIpone(0);
    }
}

void TitleBarUICtrl::OnSetStatus(const QuorelCore::Payload& arg) {
    const int32_t* mode = Unbox<int32_t>(arg);
    if (TitleBarUI* bar = OpenBar(); bar != nullptr && mode != nullptr) {
        bar->SetStatus(*mode);
    }
}

void TitleBarUICtrl::OnAutoUpdateCredit(const QuorelCore::Payload& arg) {
    const bool* flag = Unbox<bool>(arg);
    if (flag == nullptr) {
        return;
    }
    // The flag is stored even when no bar is open, so a bar opened later follows it too.
    autoUpdateCredit = *flag;
    // The balance that arrived while a count-up held the counter shows once it lets go.
    if (TitleBarUI* bar = OpenBar(); bar != nullptr && autoUpdateCredit) {
        bar->UpdateCredit();
    }
}

void TitleBarUICtrl::OnUpdateGpCard(const QuorelCore::Payload& /*arg*/) {
    if (TitleBarUI* bar = OpenBar()) {
        bar->UpdateGpCard();
    }
}

void TitleBarUICtrl::OnUpdatePhone(const QuorelCore::Payload& /*arg*/) {
    if (TitleBarUI* bar = OpenBar()) {
        bar->UpdatePhone();
    }
}

void TitleBarUICtrl::OnIphoneState(const QuorelCore::Payload& arg) {
    const int32_t* page = Unbox<int32_t>(arg);
    if (TitleBarUI* bar = OpenBar(); bar != nullptr && page != nullptr) {
        bar->SetIpone(*page);
    }
}

void TitleBarUICtrl::OnBackBtn(const QuorelCore::Payload& arg) {
    const bool* isGameScene = Unbox<bool>(arg);
    if (TitleBarUI* bar = OpenBar(); bar != nullptr && isGameScene != nullptr) {
        // Only remembers the origin; TitleBarUI::OnBack reads it at the next back click. Binding a
        // new bar sets it to false again.
        bar->isGameScene = *isGameScene;
    }
}

void TitleBarUICtrl::OnRedeemToOpen(const QuorelCore::Payload& /*arg*/) {
    ShowGpCardWindow();
}

void TitleBarUICtrl::ShowGpCardWindow() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // modelOn is false when prefs is null, so the second branch never reads through a null
    // pointer.
    const bool modelOn = prefs != nullptr && prefs->isOpenThisModel() == 1;
    // The order of the tests sets the priority. With modelOn true, IsLessTargetTime() false and
    // finishTaskByVideo() false, the video screen opens; once finishTaskByVideo() is true, the
    // choice falls through to the gift switch. With modelOn false, only the gift switch counts.
    if (modelOn && ShellSeams::IsLessTargetTime()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalByTimerUI_Open);
    } else if (modelOn && !prefs->finishTaskByVideo()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::VideoByRedeemUI_Open);
    } else if (ShellSeams::GiftSwitch()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypleRedeemUI_Open);
    }
}

void TitleBarUICtrl::OnPlayTitleAnim(const QuorelCore::Payload& /*arg*/) {
    if (TitleBarUI* bar = OpenBar()) {
        // Undoes the layer change made by OnSetLayer and sets the card's text to zero.
        bar->ResetGpCard();
    }
}

void TitleBarUICtrl::OnSetLayer(const QuorelCore::Payload& /*arg*/) {
    if (TitleBarUI* bar = OpenBar()) {
        bar->LiftGpCard();
    }
}

void TitleBarUICtrl::OnUpdateCredit(const QuorelCore::Payload& /*arg*/) {
    // If the credit goes from 100 to 150 while the flag is false, the counter stays at 100, and
    // OnAutoUpdateCredit with true then brings it to 150.
    if (TitleBarUI* bar = OpenBar(); bar != nullptr && autoUpdateCredit) {
        bar->UpdateCredit();
    }
}

}  // namespace ProjectApp

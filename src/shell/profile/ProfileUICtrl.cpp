/*
 * Opens, refreshes and closes the account page in answer to messages. Open and close requests
 * arrive on the UI dispatcher, while information updates, gift-switch changes and the return to
 * the main screen arrive on the control dispatcher. The last three go through OpenProfile first,
 * so they do nothing when no page is held or the held one is already closing.
 */
#include "shell/profile/ProfileUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "net/session/LoginModel.h"
#include "shell/profile/ProfileModel.h"
#include "shell/profile/ProfileUI.h"

namespace ProjectApp {

// The cast is unchecked and relies on MakeUI, which creates nothing but a ProfileUI. The page
// returned may already be closing; OpenProfile filters that case out.
ProfileUI* ProfileUICtrl::ui() const {
    return static_cast<ProfileUI*>(HeldUI());
}

ProfileUI* ProfileUICtrl::OpenProfile() const {
    ProfileUI* profile = ui();
    return profile != nullptr && !profile->isClose ? profile : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> ProfileUICtrl::MakeUI() {
    return CreateUI<ProfileUI>();
}

void ProfileUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<ProfileModel*>(moduleMgr->GetModel("ProfileModel"));
        userModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    }
}

void ProfileUICtrl::AddListener() {
    listeners.Add<&ProfileUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_ProfileUI_Open, this);
    listeners.Add<&ProfileUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_ProfileUI_Close, this);
    listeners.Add<&ProfileUICtrl::OnInfoUpdated>(ctrlDispatcher, CtrlMsg::Info_Updated, this);
    listeners.Add<&ProfileUICtrl::OnGiftSwitchChange>(ctrlDispatcher,
                                                      CtrlMsg::Module_GiftSwitchChange, this);
    listeners.AddPriority<&ProfileUICtrl::OnBackToMain>(ctrlDispatcher, CtrlMsg::MM_BackToMain,
                                                        this);
}

void ProfileUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A second open while the page is up is dropped together with its argument. A page that is
    // held but already closing does not block, and a new one takes its place.
    if (m_ui != nullptr && !m_ui->isClose) {
        return;
    }
    m_ui = MakeUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, QuorelCore::Payload(1));
    uiCtrlDispatcher->Dispatch(UICtrlMsg::WaterMaskUI_Open);
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void ProfileUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (m_ui == nullptr || m_ui->isClose) {
        return;
    }
    // Moving the pointer out empties m_ui before Close runs, so a nested CloseUI returns at the
    // check above. The local keeps the page alive until the end of this function.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::WaterMaskUI_Close);
}

void ProfileUICtrl::OnInfoUpdated(const QuorelCore::Payload& /*arg*/) {
    if (ProfileUI* profile = OpenProfile()) {
        profile->UpdateInfo();
    }
}

void ProfileUICtrl::OnGiftSwitchChange(const QuorelCore::Payload& /*arg*/) {
    if (ProfileUI* profile = OpenProfile()) {
        profile->SetActive();
    }
}

void ProfileUICtrl::OnBackToMain(const QuorelCore::Payload& /*arg*/) {
    if (OpenProfile() == nullptr) {
        return;
    }
    // The dispatcher is read before CloseUI, so nothing after the close depends on the member. The
    // main screen is asked for last, once the page has been told to close.
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    CloseUI({});
    uiBus->Dispatch(UICtrlMsg::MM_MainUI_Open);
}

}  // namespace ProjectApp

#include "net/account/LoginUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/CommonConfig.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/NetModuleFactories.h"
#include "net/account/LoginUIRealize.h"

namespace ProjectApp {

LoginUIRealize* LoginUICtrl::ui() const {
    return dynamic_cast<LoginUIRealize*>(HeldUI());
}

void LoginUICtrl::Init() {
    if (CommonConfig::LoginUI) {
        BaseUICtrl::Init();
    }
}

void LoginUICtrl::Dispose() {
    if (CommonConfig::LoginUI) {
        BaseUICtrl::Dispose();
    }
}

std::shared_ptr<QuorelCore::BaseUI> LoginUICtrl::MakeUI() {
    return CreateUI<LoginUIRealize>();
}

void LoginUICtrl::AddListener() {
    listeners.Add<&LoginUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenLoginUI, this);
    listeners.Add<&LoginUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseLoginUI, this);
    listeners.Add<&LoginUICtrl::OnCloseUI>(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, this);
}

void LoginUICtrl::OnFaceBooKLogin() {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->facebookLogin();
    }
}

void LoginUICtrl::OnGoogleLogin() {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->googleLogin();
    }
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeLoginUICtrl() {
    return std::make_unique<LoginUICtrl>();
}

}  // namespace ProjectApp

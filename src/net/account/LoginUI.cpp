#include "net/account/LoginUI.h"

#include "net/NetModuleFactories.h"
#include "net/account/LoginUICtrl.h"
#include "toolkit/Component.h"

namespace ProjectApp {

using Handler = Toolkit::EventListener::Handler;

LoginUI::LoginUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<LoginUICtrl*>(&uiCtrl);
    uiName = "LoginUI";
}

void LoginUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.assetName = "com_login";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
}

void LoginUI::OnBind() {
    if (baseUI == nullptr) {
        return;
    }
    // By name: the screen mask is put in front of the component's own children.
    btn_facebookLogin = baseUI->GetChild("btn_facebookLogin");
    btn_googleLogin = baseUI->GetChild("btn_googleLogin");
    btn_close = baseUI->GetChild("btn_close");
}

void LoginUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    InitUICom();
}

void LoginUI::InitUICom() {
    if (btn_facebookLogin != nullptr) {
        btn_facebookLogin->OnClick().Add(Handler::Of<&LoginUI::OnFacebookClick>(this));
    }
    if (btn_googleLogin != nullptr) {
        btn_googleLogin->OnClick().Add(Handler::Of<&LoginUI::OnGoogleClick>(this));
    }
    if (btn_close != nullptr) {
        btn_close->OnClick().Add(Handler::Of<&LoginUI::OnCloseClick>(this));
    }
}

void LoginUI::CloseEvent() {
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

void LoginUI::OnFacebookClick(Toolkit::EventContext& /*context*/) {
    if (ctrl != nullptr) {
        ctrl->OnFaceBooKLogin();
    }
}

void LoginUI::OnGoogleClick(Toolkit::EventContext& /*context*/) {
    if (ctrl != nullptr) {
        ctrl->OnGoogleLogin();
    }
}

void LoginUI::OnCloseClick(Toolkit::EventContext& /*context*/) {
    CloseEvent();
}

std::unique_ptr<QuorelCore::BaseUI> MakeLoginUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<LoginUI>(uiCtrl);
}

}  // namespace ProjectApp

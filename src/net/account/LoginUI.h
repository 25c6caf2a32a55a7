#pragma once

#include "presentation/BaseUI.h"
#include "toolkit/EventContext.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace ProjectApp {

class LoginUICtrl;

// The account-binding screen ("com_login" of "CS603_gameWindows") on the top layer, masked: the
// Facebook and Google sign-ins through the native host, and a close button. The screen closes
// once the host's sign-in has been bound to the player.
class LoginUI : public QuorelCore::BaseUI {
  public:
    explicit LoginUI(QuorelCore::BaseUICtrl& uiCtrl);

    LoginUICtrl* ctrl = nullptr;
    Toolkit::Object* btn_facebookLogin = nullptr;
    Toolkit::Object* btn_googleLogin = nullptr;
    Toolkit::Object* btn_close = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    // Wires the buttons; runs before each opening.
    void InitUICom();
    void CloseEvent();

  private:
    void OnFacebookClick(Toolkit::EventContext& context);
    void OnGoogleClick(Toolkit::EventContext& context);
    void OnCloseClick(Toolkit::EventContext& context);
};

}  // namespace ProjectApp

#pragma once

#include "net/account/LoginUI.h"

namespace ProjectApp {

// The account-binding screen the controller opens: the common screen with nothing of its own
// to bind beyond it.
class LoginUIRealize : public LoginUI {
  public:
    using LoginUI::LoginUI;

  protected:
    void OnBind() override { LoginUI::OnBind(); }
};

}  // namespace ProjectApp

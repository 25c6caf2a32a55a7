#pragma once

#include <memory>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class LoginUIRealize;

// The account-binding screen's controller, live only while the screen is switched on: it opens
// and closes the screen on its messages, asks the native host for the two sign-ins and closes
// the screen once a sign-in has been bound to the player.
class LoginUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open screen, or null.
    LoginUIRealize* ui() const;

    void Init() override;
    void Dispose() override;
    void OnFaceBooKLogin();
    void OnGoogleLogin();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp

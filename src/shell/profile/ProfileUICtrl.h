#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class LoginModel;
class ProfileModel;
class ProfileUI;

// Opens the player's account page from the lobby, with the title bar's back button and the
// invite-code watermark, and takes the back button first so that back on the profile ends on
// the lobby.
class ProfileUICtrl : public QuorelCore::BaseUICtrl {
  public:
    ProfileModel* model = nullptr;
    LoginModel* userModel = nullptr;

    // The open profile, or null.
    ProfileUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;

  private:
    // The profile held and not closing, or null.
    ProfileUI* OpenProfile() const;
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnInfoUpdated(const QuorelCore::Payload& arg);
    void OnGiftSwitchChange(const QuorelCore::Payload& arg);
    void OnBackToMain(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
class BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class InfoModel;
class InviteUI;
class LoginModel;

// Opens the invitation screen from the lobby and keeps it fresh while open, sends a friend's code
// with the coin counter held, and shows an accepted code's coins with the reward window and a
// coin flight; when the flight lands the player's status turns to invited.
class InviteUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* CodeErrorToast = "InvInvitation code error...";
    static constexpr const char* BeInvitedStatistic = "invite_ui_invite_link_input_btn_click";
    static constexpr const char* SuccessStatistic = "invite_ui_invite_link_input_success";
    static constexpr const char* OpenBoxUrl = "ui://A000_common/icon_box_o";
    static constexpr int32_t TitleBarLobbyLook = 1;

    LoginModel* userModel = nullptr;
    InfoModel* infoModel = nullptr;
    // The coin balance when the code was sent: where the flight counts from.
    int32_t lastCredit = 0;

    // The open screen, or null.
    InviteUI* ui() const;
    bool IsOpen() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    // Sends a friend's code, taken as typed; an empty one is refused here.
    void OnInvitedGoEvent(const std::string& code);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnInfoUpdated(const QuorelCore::Payload& arg);
    void OnBackToMain(const QuorelCore::Payload& arg);
    void OnS2C_invited(const QuorelCore::BaseS2CJsonProto& message);
    void ShowReward(int32_t credit, int32_t invited);
    // The flight has landed: the login copy of the flag, the status page, the message.
    void FinishReward(int32_t invited);
};

}  // namespace ProjectApp

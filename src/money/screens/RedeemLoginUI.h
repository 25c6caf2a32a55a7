#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
class TextInput;
}  // namespace Toolkit

namespace UI::MM502_redeem {
class com_cardImg;
class com_login;
}  // namespace UI::MM502_redeem

namespace ProjectApp {

class CardImgGCtrl;
class RedeemLoginUICtrl;

// The account screen: the chosen card with its price and the two phone entries. The children
// are fetched by RedeemLoginUIRealize; the Google, Facebook and error children are not.
class RedeemLoginUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "RedeemLoginUI";

    explicit RedeemLoginUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~RedeemLoginUI() override;

    RedeemLoginUICtrl* ctrl = nullptr;
    UI::MM502_redeem::com_login* ui = nullptr;
    std::unique_ptr<CardImgGCtrl> cardCtrl;
    Toolkit::TextInput* textp_email = nullptr;
    Toolkit::TextInput* textp_retype = nullptr;
    Toolkit::Button* btn_redeem = nullptr;
    UI::MM502_redeem::com_cardImg* com_card = nullptr;
    Toolkit::Controller* cont_showStatus = nullptr;
    Toolkit::Button* btn_facebook = nullptr;
    Toolkit::Button* btn_google = nullptr;
    Toolkit::TextField* text_errCode = nullptr;

    // The entries as typed ("" when not cached).
    std::string Email() const;
    std::string RetypeEmail() const;
    void EnableRedeemBtn(bool enable);
    void SetCashRedeemInfo();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;

  private:
    void InitUICom();
};

}  // namespace ProjectApp

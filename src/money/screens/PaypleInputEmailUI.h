#pragma once

#include <string>
#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM512_PaypleRedeem {
class com_paypleInputEmail;
}  // namespace UI::MM512_PaypleRedeem

namespace ProjectApp {

class PaypleInputEmailUICtrl;

// The order's phone screen: the number typed twice. An accepted number sends the order's
// cash-out; the order is placed on the server's acceptance.
class PaypleInputEmailUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PaypleInputEmailUI";

    explicit PaypleInputEmailUI(QuorelCore::BaseUICtrl& uiCtrl);

    PaypleInputEmailUICtrl* ctrl = nullptr;
    UI::MM512_PaypleRedeem::com_paypleInputEmail* ui = nullptr;
    // The order's amount and the accepted number.
    float reward = 0.0f;
    std::string email;

    void DoRedeemToServer();
    // The order's answer has come (MMCtrl redraws the order screens on both answers).
    void OnOrderAnswered();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;

  private:
    void SetBtnActive(bool active);
    void Refuse(std::string_view key);

    // Set while the order's cash-out waits for its answer.
    bool m_sent = false;
};

}  // namespace ProjectApp

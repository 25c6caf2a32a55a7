#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM512_PaypleRedeem {
class com_congratulations;
}  // namespace UI::MM512_PaypleRedeem

namespace ProjectApp {

class PaypleCongratulationsUICtrl;

// The order confirmation: the amount and, every frame, the countdown of the order's state.
class PaypleCongratulationsUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PaypleCongratulationsUI";

    explicit PaypleCongratulationsUI(QuorelCore::BaseUICtrl& uiCtrl);

    PaypleCongratulationsUICtrl* ctrl = nullptr;
    UI::MM512_PaypleRedeem::com_congratulations* ui = nullptr;

    void UpdateTimer();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnUpdate() override { UpdateTimer(); }
};

}  // namespace ProjectApp

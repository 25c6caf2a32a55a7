#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM512_PaypleRedeem {
class com_help;
}  // namespace UI::MM512_PaypleRedeem

namespace ProjectApp {

class PaypleHelpUICtrl;

// The e-wallet help: always on its non-iOS page.
class PaypleHelpUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PaypleHelpUI";

    explicit PaypleHelpUI(QuorelCore::BaseUICtrl& uiCtrl);

    PaypleHelpUICtrl* ctrl = nullptr;
    UI::MM512_PaypleRedeem::com_help* ui = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp

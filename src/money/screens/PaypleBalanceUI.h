#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM512_PaypleRedeem {
class com_balance;
}  // namespace UI::MM512_PaypleRedeem

namespace ProjectApp {

class PaypleBalanceUICtrl;

// The e-wallet history: every placed order, then the timed payout's line, each with its state.
class PaypleBalanceUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PaypleBalanceUI";

    explicit PaypleBalanceUI(QuorelCore::BaseUICtrl& uiCtrl);

    PaypleBalanceUICtrl* ctrl = nullptr;
    UI::MM512_PaypleRedeem::com_balance* ui = nullptr;

    void RefreshUI();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& /*arg*/) override { RefreshUI(); }

  private:
    void AddLine(const std::string& time, const std::string& gift, std::string_view state);
};

}  // namespace ProjectApp

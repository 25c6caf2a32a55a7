#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace UI::MM503_profile {
class com_balance;
}  // namespace UI::MM503_profile

namespace ProjectApp {

class BalanceModel;
class BalanceUICtrl;

// The coin history: one row per coin record of the model, in server order.
class BalanceUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "BalanceUI";

    explicit BalanceUI(QuorelCore::BaseUICtrl& uiCtrl);

    BalanceUICtrl* ctrl = nullptr;
    BalanceModel* model = nullptr;
    UI::MM503_profile::com_balance* ui = nullptr;

    void UpdateCreditsList();
    void ItemRenderer(int index, Toolkit::Object& cell);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp

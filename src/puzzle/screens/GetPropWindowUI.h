#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::G002_getPropWindow {
class com_getPropWindow;
}  // namespace UI::G002_getPropWindow

namespace ProjectApp {

class GetPropWindowUICtrl;

// One prop for coins at the table's price or for a rewarded video; the prop is added and
// started at once.
class GetPropWindowUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "GetPropWindowUI";
    static constexpr const char* NoMoneyToast = "You got not enough money";

    explicit GetPropWindowUI(QuorelCore::BaseUICtrl& uiCtrl);

    GetPropWindowUICtrl* ctrl = nullptr;
    UI::G002_getPropWindow::com_getPropWindow* ui = nullptr;

    void GetPropByCoins();
    void GetPropByVideo();
    void AddPropAndUse();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    int32_t PropIndex() const;
};

}  // namespace ProjectApp

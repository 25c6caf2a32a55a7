#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

class GPCardExchangeUICtrl;

// The Google Play card total: the value collected, a close button and an exchange button that
// does nothing. Its realize form fetches the children.
class GPCardExchangeUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "GPCardExchangeUI";

    explicit GPCardExchangeUI(QuorelCore::BaseUICtrl& uiCtrl);

    GPCardExchangeUICtrl* ctrl = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::TextField* text_value = nullptr;
    Toolkit::Button* btn_exchange = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp

#pragma once

#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

class ConsumeCoinUICtrl;

// The floating coin text: its controller fills and moves it when it opens.
class ConsumeCoinUI : public QuorelCore::BaseUI {
  public:
    explicit ConsumeCoinUI(QuorelCore::BaseUICtrl& uiCtrl);

    ConsumeCoinUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::TextField* text_coin = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnClose() override;
};

}  // namespace ProjectApp

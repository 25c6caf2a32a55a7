#pragma once

#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class TextField;
}  // namespace Toolkit

namespace QuorelCore {

class WaterMaskUICtrl;

// The watermark: the player's invite code on the system layer from game start.
class WaterMaskUI : public BaseUI {
  public:
    explicit WaterMaskUI(BaseUICtrl& uiCtrl);

    WaterMaskUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::TextField* text_code = nullptr;

    // "TestServer_" + the invite code on the local debug channel, the code alone otherwise.
    void SetCode();

  protected:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const Payload& arg) override;
};

}  // namespace QuorelCore

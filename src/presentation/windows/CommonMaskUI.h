#pragma once

#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
}  // namespace Toolkit

namespace ProjectApp {

class CommonMaskUICtrl;

// The input mask: one full-screen button with nothing bound to its tap, so while it is open it
// takes every tap meant for the screens below it, and taps on world objects are off.
class CommonMaskUI : public QuorelCore::BaseUI {
  public:
    // Read when a mask is made: a caller sets it before dispatching the open id.
    static inline QuorelCore::UILayerType UILayer = QuorelCore::UILayerType::Top;

    explicit CommonMaskUI(QuorelCore::BaseUICtrl& uiCtrl);

    CommonMaskUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override { ui = baseUI; }
};

}  // namespace ProjectApp

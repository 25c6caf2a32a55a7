#pragma once

#include <cstdint>

#include "core/timer/Action.h"
#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class ProgressBar;
class TextField;
}  // namespace Toolkit

namespace QuorelCore {

class LoadingUICtrl;

// The start-up loading screen: a progress bar the start-up steps move forward, never back.
class LoadingUI : public BaseUI {
  public:
    explicit LoadingUI(BaseUICtrl& uiCtrl);

    LoadingUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::TextField* text_severStatus = nullptr;
    Toolkit::ProgressBar* pb_loading = nullptr;
    // The last value the bar was sent to.
    int32_t currValue = 0;

    // Nothing (the completion neither) without a bar or for a value not above the last one;
    // otherwise the bar moves from where it stands to the value over `duration` seconds.
    void SetLoadingValue(int32_t value, float duration, const Action& onComplete);
    // "TestServer" on the local debug channel, empty otherwise.
    void SetSeverStatus();

  protected:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
};

}  // namespace QuorelCore

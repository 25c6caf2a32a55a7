#pragma once

#include "core/timer/WaitTimeActionClass.h"
#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class Object;
class Transition;
}  // namespace Toolkit

namespace QuorelCore {

class GameLoadingUICtrl;

// The wait screen: a mask at once, the spinner after half a second, and a close of its own five
// seconds after that, so a pending operation never holds the player for good.
class GameLoadingUI : public BaseUI {
  public:
    explicit GameLoadingUI(BaseUICtrl& uiCtrl);

    static constexpr float ShowLoadingDelay = 0.5f;
    static constexpr float AutoCloseDelay = 5;
    static constexpr float DefaultWaitTime = 5;

    GameLoadingUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::Object* img_loading = nullptr;
    Toolkit::Transition* tra_loading = nullptr;
    WaitTimeActionClass waitTime;

  protected:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const Payload& arg) override;
    void OnOpen(const Payload& arg) override;
    void OnClose() override;

  private:
    void ShowLoadingEvent();
    void OnCloseEvent();
};

}  // namespace QuorelCore

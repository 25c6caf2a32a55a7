#pragma once

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Component;
class Object;
}  // namespace Toolkit

namespace ProjectApp {

class NetworkErrorModel;
class NetworkErrorUICtrl;

// The network-error screen ("com_networkError" of "CS603_gameWindows"), modal on the system
// layer. Its four controls are found by name: close, reconnect (strong choice), carry on
// (weak choice) and the "do not ask again" toggle; each choice closes the screen.
class NetworkErrorUI : public QuorelCore::BaseUI {
  public:
    explicit NetworkErrorUI(QuorelCore::BaseUICtrl& uiCtrl);

    NetworkErrorUICtrl* ctrl = nullptr;
    NetworkErrorModel* model = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::Object* btn_close = nullptr;
    Toolkit::Object* btn_reconnect = nullptr;
    Toolkit::Object* btn_noReconnect = nullptr;
    Toolkit::Button* btn_noLongerPrompt = nullptr;
    float checkTime = 1;
    float curTime = 0;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;

  private:
    void Attach(Toolkit::Object* button);
    void OnBtnClick(const Toolkit::Object* button);
    void OnNoLongerPromptClick();
};

}  // namespace ProjectApp

#pragma once

#include "presentation/BaseUI.h"
#include "toolkit/EventContext.h"

namespace Toolkit {
class Component;
class Object;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

class UpdataUICtrl;

// The update prompt ("com_gameUpdate" of "CS603_gameWindows") on the system layer, masked and
// animated in. Its two buttons hand the offer to the store and dismiss the prompt; what they do
// belongs to the controller, which holds the offer.
class UpdataUI : public QuorelCore::BaseUI {
  public:
    explicit UpdataUI(QuorelCore::BaseUICtrl& uiCtrl);

    UpdataUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::TextField* desc = nullptr;
    Toolkit::Object* btn_update = nullptr;
    Toolkit::Object* btn_close = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    // Attaching again is harmless: a delegate is kept once per button.
    void AttachButtons();
    void OnBtnClick(Toolkit::EventContext& context);
};

}  // namespace ProjectApp

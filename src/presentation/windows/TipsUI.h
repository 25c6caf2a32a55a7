#pragma once

#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class Controller;
class TextField;
class Transition;
}  // namespace Toolkit

namespace ProjectApp {

class TipsUICtrl;

// The tip: its text rises and fades with the package's rise transition, and the tip closes when
// the rise ends.
class TipsUI : public QuorelCore::BaseUI {
  public:
    explicit TipsUI(QuorelCore::BaseUICtrl& uiCtrl);

    Toolkit::TextField* text_content = nullptr;
    Toolkit::Transition* tra_rise = nullptr;
    // The icon pages of the tip's body.
    Toolkit::Controller* iconCtrl = nullptr;
    TipsUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;

    // Shows the icon page; nothing for a page the tip does not have.
    void SetIconIndex(int index);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp

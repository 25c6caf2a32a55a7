#pragma once

#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class TextField;
class Transition;
}  // namespace Toolkit

namespace ProjectApp {

class BroadcastUICtrl;

// The winners' ticker: a strip on the highest layer whose two text lines scroll announcements
// from right to left. Its controller runs the lines; the screen ticks them every frame.
class BroadcastUI : public QuorelCore::BaseUI {
  public:
    explicit BroadcastUI(QuorelCore::BaseUICtrl& uiCtrl);

    BroadcastUICtrl* ctrl = nullptr;
    Toolkit::Component* ui = nullptr;
    Toolkit::TextField* text_broadcast1 = nullptr;
    Toolkit::TextField* text_broadcast2 = nullptr;
    Toolkit::Transition* tra_broadcastOpen = nullptr;
    Toolkit::Transition* tra_broadcastClose = nullptr;

    // True while the strip's closing plays.
    bool IsClosing() const;
    // Plays the closing; its end closes the screen.
    void PlayClose();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;
};

}  // namespace ProjectApp

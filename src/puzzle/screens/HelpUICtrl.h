#pragma once

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/BaseUICtrl.h"
#include "puzzle/screens/HandedStep.h"

namespace ProjectApp {

// Filed with the module registry under its class name. Until its screen comes with the in-level
// screens, an open request completes the step it hands over at once, so the level flow goes on.
class HelpUICtrl : public QuorelCore::BaseUICtrl {
  protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override {
        listeners.Add<&HelpUICtrl::OnOpenRequest>(uiCtrlDispatcher, UICtrlMsg::HelpUI_Open, this);
    }

  private:
    void OnOpenRequest(const QuorelCore::Payload& payload) { CompleteHandedStep(payload); }
};

}  // namespace ProjectApp

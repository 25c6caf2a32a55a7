#pragma once

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/BaseUICtrl.h"
#include "puzzle/screens/HandedStep.h"

namespace ProjectApp {

// Filed with the module registry under its class name. Until its screen comes with the rewards
// reached from play, an open request completes the step it hands over at once, so the level flow
// goes on.
class SuperEliminationUICtrl : public QuorelCore::BaseUICtrl {
  protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override {
        listeners.Add<&SuperEliminationUICtrl::OnOpenRequest>(
            uiCtrlDispatcher, UICtrlMsg::SuperEliminationUI_Open, this);
    }

  private:
    void OnOpenRequest(const QuorelCore::Payload& payload) { CompleteHandedStep(payload); }
};

}  // namespace ProjectApp

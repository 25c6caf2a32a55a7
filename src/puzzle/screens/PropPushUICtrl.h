#pragma once

#include <any>
#include <memory>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/BaseUICtrl.h"
#include "puzzle/board/GamePlayWorld.h"

namespace ProjectApp {

// Filed with the module registry under its class name. Until its screen comes with the in-level
// screens, an offer closes at once without the prop (its callback told false), so the level flow
// goes on as when the player declines.
class PropPushUICtrl : public QuorelCore::BaseUICtrl {
  protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override {
        listeners.Add<&PropPushUICtrl::OnOpenRequest>(uiCtrlDispatcher, UICtrlMsg::PropPushUI_Open,
                                                      this);
    }

  private:
    void OnOpenRequest(const QuorelCore::Payload& payload) {
        const auto* data = std::any_cast<std::shared_ptr<PropPushData>>(&payload);
        if (data != nullptr && *data != nullptr && (*data)->cb) {
            (*data)->cb(false);
        }
    }
};

}  // namespace ProjectApp

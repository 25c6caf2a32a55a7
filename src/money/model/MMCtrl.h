#pragma once

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// The money module's controller. Here: the puzzle's world, made on the first play request
// ("[GamePlay]" with its GamePlayWorld, kept in AppObjConst.GamePlayGo), re-activated on later
// ones and deactivated when the player leaves the puzzle. Its other duties come with the money
// module.
class MMCtrl : public QuorelCore::BaseCtrl {
  public:
    void OnEnterCoreGame(const QuorelCore::Payload& payload);
    void OnExitCoreGame(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
};

}  // namespace ProjectApp

#pragma once

#include "core/module/BaseModel.h"

namespace ProjectApp {

// Filed with the module registry under its class name; the rest of its state and phases come
// with the rewards reached from play.
class LongTermRewardModel : public QuorelCore::BaseModel {
  public:
    // Every day task of the player's list is finished; true for an empty list, so no progress
    // is reported before the list exists.
    static bool CheckDayTaskFnish();

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp

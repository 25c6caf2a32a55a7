#pragma once

#include "core/module/BaseModel.h"

namespace ProjectApp {

// Filed with the module registry under its class name; its state and phases come with
// the reward activities.
class RaffleModel : public QuorelCore::BaseModel {
  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp

#pragma once

#include <cstdint>

#include "core/module/BaseModel.h"

namespace ProjectApp {

// Filed with the module registry under its class name; its state and phases come with
// the reward activities.
class SpinModel : public QuorelCore::BaseModel {
  public:
    // Seconds the player was last away, as the chest controller's offline catch-up heard it.
    static inline int64_t offlineTime = 0;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp

#pragma once

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Filed with the module registry under its class name; so far the cash balance the title bar
// shows. Its listeners and phases come with the money module.
class GpCardCtrl : public QuorelCore::BaseCtrl {
  public:
    // The cash balance in dollars: the e-wallet balance of the latest user info, 0 without one.
    static double CurReward();

  protected:
    void OnInit() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp

#pragma once

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Filed with the module registry under its class name; so far the cash balance the title bar
// shows and the advert counters of the server's new day. The rest of its listeners and phases
// come with the money module.
class GpCardCtrl : public QuorelCore::BaseCtrl {
  public:
    // The cash balance in dollars: the e-wallet balance of the latest user info, 0 without one.
    static double CurReward();

    // The server's new day clears the day's interstitial and rewarded-video counts; with an
    // active-day threshold of 0 the new day counts as active at once.
    void OnServerNewDays(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
};

}  // namespace ProjectApp

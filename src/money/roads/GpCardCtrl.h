#pragma once

#include <string_view>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace QuorelCore::Data {
struct BaseVO;
}  // namespace QuorelCore::Data

namespace ProjectApp {

// Filed with the module registry under its class name; so far the cash balance the title bar
// shows, the advert counters of the server's new day and the payment of a fixed cash amount. Its
// draws, daily limits and the rest of its listeners come with the money module.
class GpCardCtrl : public QuorelCore::BaseCtrl {
  public:
    // The cash engine, null before it is made and after it is disposed.
    static GpCardCtrl* Instance() { return s_instance; }

    static constexpr std::string_view OutOfRewardWarning = "[GpCardCtrl: mm out of reward]";

    // The cash balance in dollars: the e-wallet balance of the latest user info, 0 without one.
    static double CurReward();
    // Cash rewards may still be given today: the gift switch is on, the balance is below the
    // maximum and today's count is below the day's limit.
    static bool TodayIsCanFetchReward();
    // As above, and the amount would keep the balance below the maximum.
    static bool IsCanRewardCardOfCustomReward(float amount);

    // Set after a card reward earned with a video; the world clears it on every activation.
    bool IsCanGetFreeReward = false;

    // Pays a fixed cash amount as a request justified by the MMGpCardConst row "rewardRange"
    // (field "staticValue"); the balance changes only when the server answers. A positive
    // amount that is not a flight's own cash counts as one more cash reward today and in total.
    // A payment beyond today's limits is sent all the same, with a warning.
    void SpecifiedFetchReward(float amount, std::string_view from, bool isFlyPayple);
    // Sends C2S_update_spec_coin: the row's position as conf_pos, `from` lower-cased when given
    // (else the position joined by "_"), `detail` lower-cased when given.
    static void SavePPSpecCoin(float change, const QuorelCore::Data::BaseVO& row,
                               std::string_view field, std::string_view from,
                               std::string_view detail);

    // The server's new day clears the day's interstitial and rewarded-video counts and the day's
    // big-clear chests; with an active-day threshold of 0 the new day counts as active at once.
    void OnServerNewDays(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    static inline GpCardCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp

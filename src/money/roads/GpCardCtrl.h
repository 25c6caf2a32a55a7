#pragma once

#include <string_view>

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// The cash engine, filed with the module registry under its class name. So far the cash balance
// and the payment of a fixed cash amount; the drawn rewards, its listeners and its day reset come
// with the money module.
class GpCardCtrl : public QuorelCore::BaseCtrl {
  public:
    static constexpr std::string_view OutOfRewardWarning = "[GpCardCtrl: mm out of reward]";
    static constexpr std::string_view RewardRangeKey = "rewardRange";

    // Null outside its Init to Dispose life.
    static GpCardCtrl* Instance() { return s_instance; }

    // The cash balance in dollars: the e-wallet balance of the latest user info, 0 without one.
    static double CurReward();
    // Cash rewards may still be given today: the gift switch is on, the balance is below the
    // maximum and today's count is below the day's limit.
    static bool TodayIsCanFetchReward();
    // As above, and the amount would keep the balance below the maximum.
    static bool IsCanRewardCardOfCustomReward(float amount);

    // Asks the server to pay a fixed cash amount, justified by the "rewardRange" constant; the
    // balance changes only when the server answers. A payment beyond today's limits is sent all
    // the same, with a warning. A positive amount that is not a coin flight's cash counts as one
    // more cash reward today and in total. `from` (lower-cased) names the source when given.
    void SpecifiedFetchReward(float amount, std::string_view from, bool isFlyPayple);

  protected:
    void OnInit() override { s_instance = this; }
    void OnDispose() override;

  private:
    static inline GpCardCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp

#pragma once

#include <string_view>

#include "core/bind/ChangeValue.h"
#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

class InfoModel;

// The game's statistics of the gift switch and of coin spending, and the reward events other
// modules report. Main thread only.
class StatisticCtrl : public QuorelCore::BaseCtrl {
  public:
    static StatisticCtrl* Instance() { return s_instance; }

    // Gift switch reports, at game start and at every change of the switch.
    void DoStatistic(const QuorelCore::Payload& payload = {});
    // A fall of the coin amount is reported as spent credits.
    void OnCoinChange(const QuorelCore::ChangeValue<double>& change);

    void PayPal_impression();
    void PayPal_click();
    void PayPal_reward_success();
    void Redeem_State(std::string_view eventName);

    // The gift switch of the latest user info; false without one.
    bool giftsSwitch();

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    // The user-status statistics of this build go to the attribution SDK.
    static void UserStatisticEvent(std::string_view key);
    static void UserStatisticState(std::string_view key, std::string_view value);
    void SendBoth(std::string_view eventName);

    InfoModel* infoModel = nullptr;
    static inline StatisticCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "core/module/BaseModel.h"
#include "money/roads/PayPalTrialFriendInfo.h"

namespace ProjectApp {

namespace Protocol {
struct PayPalTrialConf;
}  // namespace Protocol

// The PayPal trial's numbers, all owned by the server: the settings of the login reply, the
// player's trial state of the last info and the invited friends of the last friends reply.
// Stamps are server seconds. Its settings are read at every game start, whatever the build
// switch says.
class PayPalTrialModel : public QuorelCore::BaseModel {
  public:
    static constexpr std::string_view TypeName = "ProjectApp.PayPalTrialModel";

    bool IsPayPalTrialRedeemed = false;
    double PayPalTrialUSD = 0;
    int32_t RequireFriendsCount = 0;
    // Seconds.
    int32_t RequireOnlineTime = 0;
    // Seconds counted by the server so far.
    int32_t PlayerValidOnlineTime = 0;
    // When the online time will be complete.
    int64_t PayPalCoolingTimeStamp = 0;
    int32_t TodayWatchAdCount = 0;
    // When the next advert may be watched.
    int64_t AdCoolingTimeStamp = 0;
    int32_t AdCoolingSeconds = 0;
    int32_t AdDailyLimitCount = 0;
    // Hours.
    float AdReduceHour = 0;
    // Seconds of remaining online time at or below which no advert is offered.
    int32_t AdCanReduceTimeThreshold = 0;
    std::shared_ptr<std::vector<PayPalTrialFriendInfo>> FriendInfos;

    int32_t CurrentCoolingCount() const;
    int32_t RequireCoolingCount() const { return 1; }
    int32_t CurrentFriendsCount() const;
    bool hasReachMinAdCoolingTime() const;
    bool IsPayPalTrialFuctionOpen() const;
    bool CanPayPalTrialShowInRedeemUI() const;

    // Takes the settings in; `conf` as the login reply carries it.
    void ApplyConf(const Protocol::PayPalTrialConf& conf);
    // Hours of a setting in whole seconds, reckoned in single precision as the client always has.
    static int32_t HoursToSeconds(float hours);
    static int64_t ServerNow();

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnGameStart(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp

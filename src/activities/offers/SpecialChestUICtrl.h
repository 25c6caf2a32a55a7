#pragma once

#include <cstdint>
#include <memory>

#include "activities/offers/SpecialChestRules.h"
#include "core/timer/TimerTask.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class SpecialChestModel;
class SpecialChestUI;

// The free chest and the video chest: their counts and refill clocks for the whole run, whether
// the offers panel is open or not, their openings and payments. It owns no screen: the panel
// lends it the two chest buttons while it is open (a SpecialChestUI). Main thread only.
class SpecialChestUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* VideoParam = "SpecialChestVedioReward";
    static constexpr const char* NotEnoughKey = "The number is not enough!";
    static constexpr const char* OpenedChestUrl = "ui://A000_common/icon_box_o";
    static constexpr const char* ChestRangeKey = "specialChestRange";

    SpecialChestModel* model = nullptr;
    // The panel's chest buttons while the panel is open.
    std::unique_ptr<SpecialChestUI> ui;
    // The coin balance when the last coin chest window opened.
    int32_t lastCredit = 0;

    SpecialChestUICtrl();
    ~SpecialChestUICtrl() override;

    // No screen of its own.
    void OpenUI(const QuorelCore::Payload& /*arg*/) override {}
    void CloseUI(const QuorelCore::Payload& /*arg*/) override {}

    void OpenFreeChest();
    void OpenVideoChest();
    void PlayRewardAnim(double amount, bool isCash);
    // One second of both refill clocks.
    void RefreshTime();
    // `seconds` away, as a boxed 64-bit integer.
    void OfflineTime(const QuorelCore::Payload& seconds);
    // The day's reset: both chests full.
    void InitFreeData();

    // The checked table constants the clocks and draws use.
    const SpecialChestRules& Rules() const { return rules; }
    // Reads and checks the table constants again (after the tables have loaded).
    void ReadRules();
    // A cash draw's hundredfold to whole cents, halves to the even cent.
    static float WholeCents(float hundredfold);
    // The running clock, or null before the game has started.
    const QuorelCore::TimerTaskPtr& RefreshTask() const { return refreshTask; }

  protected:
    void OnInit() override;
    void OnReadData() override { ReadRules(); }
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnBind(const QuorelCore::Payload& payload);
    void OnUnBind(const QuorelCore::Payload& payload);
    void OnGameStart(const QuorelCore::Payload& payload);
    void OnServerNewDays(const QuorelCore::Payload& payload);
    void OnVideoChestEarned();
    void PayCash(float dollars);
    void PayCoins(int32_t coins);
    // Stored counts and clocks outside their ranges are brought back, with a log line.
    void ClampStored();
    void StepFreeClock(bool& countChanged);
    void StepVideoClock(bool& countChanged);
    void UpdateView();

    SpecialChestRules rules;
    QuorelCore::TimerTaskPtr refreshTask;
};

}  // namespace ProjectApp

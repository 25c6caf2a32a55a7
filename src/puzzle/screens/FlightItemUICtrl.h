#pragma once

#include <memory>

#include "core/timer/TimerTask.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class FlightItemUI;

// Keeps the flying gift's screen open while the player is in the puzzle and sends the gift
// across it on a repeating timer of the shared scaled-time timer: every bigGiftTime1 seconds,
// or every bigGiftTime2 seconds in the second timing, which each rewarded video restarts. A
// tick that finds the gift already flying, a blocking screen open or the player out of the
// puzzle is skipped, not postponed.
class FlightItemUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* RedeemUIName = "RedeemUI";
    static constexpr const char* ChristmasActivityUIName = "ChristmasActivityUI";

    QuorelCore::TimerTaskPtr bigGiftTimeRefresh;

    // The open screen, or null.
    FlightItemUI* ui() const;

    // A second open while the screen is open changes nothing (the timer is not restarted).
    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void RefreshTask(const QuorelCore::Payload& arg = {});

    void AddBigGift();
    void AddBigGiftTaskByConfigOne();
    void AddBigGiftTaskByConfigTwo();
    bool IsCanGetReward() const;
    // Shows a gift when one may come now.
    void SetDate();
    // A gift card, by the weights, only while the gift switch is on; coins otherwise.
    static bool IsPPk();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override { DisposeTask(); }
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void RefreshbigGiftTask1();
    void DisposeTask();
};

}  // namespace ProjectApp

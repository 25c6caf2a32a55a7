#pragma once

#include <memory>
#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM307_FlightReward {
class com_FlightItem;
class com_Item;
}  // namespace UI::MM307_FlightReward

namespace ProjectApp {

class FlightItemUICtrl;

// The flying gift's screen, open for the whole visit to the puzzle without blocking play: the
// gift is hidden until its controller's timer sends it across the screen once; a tap on it opens
// the surprise window.
class FlightItemUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "FlightItemUI";
    static constexpr std::string_view TapSound = "openPanel";

    explicit FlightItemUI(QuorelCore::BaseUICtrl& uiCtrl);

    FlightItemUICtrl* ctrl = nullptr;
    UI::MM307_FlightReward::com_FlightItem* ui = nullptr;
    UI::MM307_FlightReward::com_Item* flightAnim = nullptr;

    // The gift is showing (flying).
    bool IsHasReward() const;
    // Shows the kind on the gift: a gift card or coins.
    void SetRewardDate(bool isPpk);
    // Shows the gift and flies it across once; it hides when the flight ends.
    void PlayAnim();
    void StopAnim();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;

  private:
    void OnTap();
};

}  // namespace ProjectApp

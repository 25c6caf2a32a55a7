#pragma once

#include "activities/raffle/RaffleRewardPopUI.h"

namespace ProjectApp {

// The result popup its controller makes: fetches the package's children into the popup.
class RaffleRewardPopUIRealize : public RaffleRewardPopUI {
  public:
    using RaffleRewardPopUI::RaffleRewardPopUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp

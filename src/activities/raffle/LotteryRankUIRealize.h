#pragma once

#include "activities/raffle/LotteryRankUI.h"

namespace ProjectApp {

// The winners list its controller makes: fetches the package's children into the screen.
class LotteryRankUIRealize : public LotteryRankUI {
  public:
    using LotteryRankUI::LotteryRankUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp

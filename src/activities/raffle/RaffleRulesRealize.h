#pragma once

#include "activities/raffle/RaffleRulesUI.h"

namespace ProjectApp {

// The rules screen its controller makes: fetches the package's children into the screen.
class RaffleRulesRealize : public RaffleRulesUI {
  public:
    using RaffleRulesUI::RaffleRulesUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp

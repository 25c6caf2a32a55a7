#pragma once

#include "activities/raffle/RaffleUI.h"

namespace ProjectApp {

// The raffle screen its controller makes: fetches the package's children into the screen.
class RaffleUIRealize : public RaffleUI {
  public:
    using RaffleUI::RaffleUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp

#pragma once

#include "money/screens/GPCardCongratulationUI.h"

namespace ProjectApp {

// The congratulation its controller makes: takes its children from the package binding and
// flies the cards.
class GPCardCongratulationUIRealize : public GPCardCongratulationUI {
  public:
    using GPCardCongratulationUI::GPCardCongratulationUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp

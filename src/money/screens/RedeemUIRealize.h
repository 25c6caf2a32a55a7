#pragma once

#include "money/screens/RedeemUI.h"

namespace ProjectApp {

// The shop its controller makes: fetches the package's list and country box and shows the
// gift-card page.
class RedeemUIRealize : public RedeemUI {
  public:
    using RedeemUI::RedeemUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp

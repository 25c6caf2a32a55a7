#pragma once

#include "money/screens/RedeemLoginUI.h"

namespace ProjectApp {

// The account screen its controller makes: fetches the entries, the redeem button, the card
// picture and the page controller; the redeem button shows no icon.
class RedeemLoginUIRealize : public RedeemLoginUI {
  public:
    using RedeemLoginUI::RedeemLoginUI;

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp

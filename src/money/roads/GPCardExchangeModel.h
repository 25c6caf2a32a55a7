#pragma once

#include "core/module/BaseModel.h"

namespace ProjectApp {

// Filed with the module registry under its class name. The card value collected lives in the
// player's preferences; the rest of its state and phases come with the money module.
class GPCardExchangeModel : public QuorelCore::BaseModel {
  public:
    // The value collected, in dollars; 0 before the preferences are taken in.
    float TotalGooglePlayCard() const;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
